#include "platform/gui/dialogservice.h"
#include "platform/gui/textquerydialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace zl;

namespace {

// What the box showed when it opened.
struct Shown {
    QString title;
    QString prompt;
    QString text;
    QString selected;
    QString ok;
    QString cancel;
};

// Answers the box once it is shown: types `typed` over the selected text,
// then closes it the way `how` names.
void answerBox(Shown& shown, const QString& typed, const QString& how) {
    QTimer::singleShot(0, [&shown, typed, how] {
        auto* box = qobject_cast<TextQueryDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = {box->windowTitle(),      box->promptLabel()->text(),
                 box->field()->text(),    box->field()->selectedText(),
                 box->okButton()->text(), box->cancelButton()->text()};
        QTest::keyClicks(box->field(), typed);
        if (how == "OK")
            box->okButton()->click();
        else if (how == "Отмена")
            box->cancelButton()->click();
        else if (how == "Enter")
            QTest::keyClick(box->field(), Qt::Key_Return);
        else if (how == "Escape")
            QTest::keyClick(box->field(), Qt::Key_Escape);
        else
            box->close();
    });
}

} // namespace

class TestTextQueryDialog : public QObject {
    Q_OBJECT

private slots:
    // The editor's real box: its title, prompt and proposed text, selected
    // so that typing replaces it; what each way of closing gives.
    void asksForOneLine_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("OK") << "OK" << std::optional<QString>("Quiz");
        QTest::newRow("Enter") << "Enter" << std::optional<QString>("Quiz");
        QTest::newRow("Отмена") << "Отмена" << std::optional<QString>();
        QTest::newRow("Escape") << "Escape" << std::optional<QString>();
        QTest::newRow("the window's close button") << "close" << std::optional<QString>();
    }
    void asksForOneLine() {
        QFETCH(QString, how);
        QFETCH(std::optional<QString>, answer);
        QtDialogService service;
        Shown shown;
        answerBox(shown, "Quiz", how);
        const std::optional<QString> given = service.inputText(
            nullptr, "Создание новой группы", "Введите название группы:", "Группа 1");
        QCOMPARE(shown.title, QString("Создание новой группы"));
        QCOMPARE(shown.prompt, QString("Введите название группы:"));
        QCOMPARE(shown.text, QString("Группа 1"));
        QCOMPARE(shown.selected, QString("Группа 1"));
        QCOMPARE(shown.ok, QString("OK"));
        QCOMPARE(shown.cancel, QString("Отмена"));
        QCOMPARE(given, answer);
    }

    // An emptied field gives an empty text, which is not a cancel: the
    // caller decides what an empty name means.
    void anEmptiedFieldIsAnAnswer() {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<TextQueryDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->field()->clear();
            box->okButton()->click();
        });
        QCOMPARE(TextQueryDialog::ask(nullptr, "Переименование группы",
                                      "Введите новое название группы:", "A"),
                 std::optional<QString>(QString()));
    }
};

QTEST_MAIN(TestTextQueryDialog)
#include "test_textquerydialog.moc"
