#include "platform/gui/dialogservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace zl;

// The real message box, answered as soon as it shows.
class TestDialogService : public QObject {
    Q_OBJECT

private slots:
    // The editor's boxes carry its name; a program that sets its own title
    // (the player, with the test's name) gets that one instead.
    void messageBoxesCarryTheTitle_data() {
        QTest::addColumn<QString>("title"); // empty: none set
        QTest::addColumn<QString>("shown");
        QTest::newRow("the editor's") << QString() << "Редактор тестов";
        QTest::newRow("a test's") << "Контрольная по физике"
                                  << "Контрольная по физике";
    }
    void messageBoxesCarryTheTitle() {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QtDialogService service;
        if (!title.isEmpty())
            service.setMessageTitle(title);
        QString seen;
        QTimer::singleShot(0, [&seen] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    seen = box->windowTitle();
                    box->buttons().first()->click();
                }
            }
        });
        const Answer answer = service.message(nullptr, MessageIcon::Information,
                                              QStringLiteral("Текст"), MessageButtons::Ok);
        QCOMPARE(answer, Answer::Ok);
        QCOMPARE(seen, shown);
    }
};

QTEST_MAIN(TestDialogService)
#include "test_dialogservice.moc"
