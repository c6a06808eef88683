/*
 * Drives QtDialogService::message with a notice that carries OK and open-folder buttons, answering
 * the modal box from a zero-delay timer that fires inside its event loop. It then checks the
 * Answer each way of closing returns and the exact set of buttons shown.
 */
#include "platform/gui/dialogservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace zl;

// Registering Answer lets it serve as a QTest data column and be compared by QCOMPARE.
Q_DECLARE_METATYPE(zl::Answer)

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    // A notice about a file: its two buttons, and what each way of closing
    // the box gives.
    void aNoticeOffersToOpenTheFolder_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("ОК") << "ОК" << Answer::Ok;
        QTest::newRow("Открыть папку") << "Открыть папку" << Answer::OpenFolder;
        QTest::newRow("Escape") << "Escape" << Answer::Ok;
    }
    void aNoticeOffersToOpenTheFolder() {
        QFETCH(QString, how);
        QFETCH(Answer, answer);
        QStringList buttons;
        QTimer::singleShot(0, [&buttons, how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
                if (button->text() == how)
                    button->click();
            }
            // The Escape row matches no button text, so nothing was clicked above and the key
            // closes the box, which the data expects to give Ok.
            if (how == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QtDialogService service;
        QCOMPARE(service.message(nullptr, MessageIcon::Information, "Тест скомпилирован: /tmp/т",
                                 MessageButtons::OkOpenFolder),
                 answer);
        // Sorting makes the check independent of the order the box lays its buttons out in.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"ОК", "Открыть папку"}));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
