/*
 * Checks the "Помощь..." entry of the "Справка" menu and the F1 key: with the manual at manualPath
 * and a handler for file addresses, the manual's address goes to the desktop, and otherwise an
 * error message with one beep says why not. Browser takes the place of the desktop's handler for
 * the "file" scheme, and ScriptedDialogService::Scope records the messages the editor shows.
 */
#include "editor/editorfixture.h"
#include "editor/window/mainactions.h"
#include "platform/gui/scripteddialogservice.h"
#include "shell/helpcommand.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

const QString kMissing = QStringLiteral("Файл справки не найден!");

// Stands in for the desktop's browser: records the pages it is asked to show.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Puts the manual's first page where the editor looks for it.
QString installManual(const MainWindow& form) {
    // The page goes where HelpCommand::manualPath points for the program folder; an empty result
    // on failure makes the caller's comparison with that path fail.
    const QString manual = HelpCommand::manualPath(form.folders().program);
    // mkpath creates any missing folders above the page first.
    QDir().mkpath(QFileInfo(manual).path());
    QFile page(manual);
    if (!page.open(QIODevice::WriteOnly) || page.write("<html></html>") < 0)
        return QString();
    return manual;
}

// Finds the entry by its visible texts, menu first and then item; nullptr if either is missing,
// which the test's QVERIFY catches.
QAction* helpMenuEntry(MainWindow& form) {
    for (QAction* top : form.menuBar()->actions()) {
        if (top->text() != QStringLiteral("Справка"))
            continue;
        for (QAction* entry : top->menu()->actions()) {
            if (entry->text() == QStringLiteral("Помощь..."))
                return entry;
        }
    }
    return nullptr;
}

} // namespace

class TestHelpCommand : public QObject {
    Q_OBJECT

private slots:
    void theMenuEntryOpensTheManualOrSaysWhyNot_data() {
        QTest::addColumn<bool>("manualThere");
        QTest::addColumn<bool>("browserThere");
        QTest::addColumn<QString>("message"); // %1: the manual's path
        QTest::newRow("manual and browser") << true << true << QString();
        QTest::newRow("no manual") << false << true << kMissing;
        QTest::newRow("no manual, no browser") << false << false << kMissing;
        // A missing manual gives the same message whether or not a browser is there; only an
        // opening that fails names the manual's path, put in for %1.
        QTest::newRow("no browser")
            << true << false << QStringLiteral("Не удалось открыть файл справки %1");
    }
    void theMenuEntryOpensTheManualOrSaysWhyNot() {
        QFETCH(bool, manualThere);
        QFETCH(bool, browserThere);
        QFETCH(QString, message);
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        const QString manual = HelpCommand::manualPath(form->folders().program);
        if (manualThere)
            QCOMPARE(installManual(*form), manual);
        Browser browser;
        if (browserThere)
            QDesktopServices::setUrlHandler("file", &browser, "open");
        QAction* entry = helpMenuEntry(*form);
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        // The handler is removed right after the trigger, so later rows start without it.
        QDesktopServices::unsetUrlHandler("file");

        // An empty expected message means the manual is expected to open, with no dialog shown.
        const bool opened = message.isEmpty();
        QCOMPARE(browser.opened, opened ? QList<QUrl>{QUrl::fromLocalFile(manual)} : QList<QUrl>());
        QCOMPARE(dialogs->texts(),
                 opened ? QStringList() : QStringList{QString(message).replace("%1", manual)});
        if (!opened) {
            QCOMPARE(dialogs->messages.first().icon, MessageIcon::Error);
            // Besides the text, a failure shows the error icon and beeps exactly once.
            QCOMPARE(dialogs->beeps, 1);
        }
    }

    void f1OpensTheManual() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        const QString manual = installManual(*form);
        QVERIFY(!manual.isEmpty());
        Browser browser;
        QDesktopServices::setUrlHandler("file", &browser, "open");
        form->show();
        // The key reaches the window only once it is exposed, so the test waits for that first.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form->windowHandle(), Qt::Key_F1);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QVERIFY(dialogs->texts().isEmpty());
        QCOMPARE(form->actions().help->shortcut(), QKeySequence(Qt::Key_F1));
    }
};

QTEST_MAIN(TestHelpCommand)
#include "test_helpcommand.moc"
