/*
 * Runs one player session from start to end: it puts up a termination watch, opens the project as
 * a preview, a named file or a chosen file, and checks the password. It then builds the window's
 * options and waits in a local event loop until the window reports its exit code. Locals are
 * destroyed in reverse order, so the window goes first and then the source, which deletes its
 * unpacked folder. The watch goes last, so it still catches signals while that folder is removed.
 */
#include "player/run/playerrun.h"

#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/passworddialog.h"
#include "platform/packagelayout.h"
#include "player/attempt/attemptrandom.h"
#include "player/attempt/playerclock.h"
#include "player/run/playersettings.h"
#include "player/run/terminationwatch.h"
#include "player/window/mediaplayer.h"
#include "player/window/playerwindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace zl {
namespace {

// A plain function that fits PlayerOptions::startProgram. The program starts detached, so it
// outlives the player; false means it could not be started.
bool startDetached(const QString& program, const QStringList& arguments, const QString& folder) {
    return QProcess::startDetached(program, arguments, folder);
}

// The file to run when none is named: the program directory's test, or
// the one the respondent picks.
QString chooseFile(const QString& programDirectory) {
    // A compiled test lies beside the player under the package's project name and is taken before
    // any dialog is shown.
    const QString own = QDir(programDirectory).filePath(QString::fromLatin1(package::kProject));
    if (QFileInfo(own).isFile())
        return own;
    // An empty answer, from a cancelled dialog or the unattended service, makes runPlayer exit
    // normally with no error.
    return DialogService::instance().openFileName(nullptr, QStringLiteral("Открыть тест"),
                                                  QDir::homePath(),
                                                  QStringLiteral("Файлы \"Зеланто 2.0\" (*.zlt)"));
}

} // namespace

int runPlayer(const Invocation& invocation, const PlayerRunHooks& hooks) {
    // Before the working folder exists, so no signal finds it unwatched.
    TerminationWatch termination;
    // Open prompts and message boxes give way at once: no one will answer.
    QObject::connect(&termination, &TerminationWatch::requested,
                     [] { QCoreApplication::exit(kExitNormal); });
    const QString programDir = programDirectory();
    ProjectSource source;
    // A respondent's messages are the test's, never the editor's.
    DialogService& dialogs = DialogService::instance();
    // Until a project is read, this gives the default title, so errors while opening are titled
    // "Тестирование".
    dialogs.setMessageTitle(source.title());
    bool opened = false;
    if (invocation.mode == Invocation::Mode::Preview) {
        opened = source.openPreview(invocation.path);
    } else {
        const QString file = invocation.mode == Invocation::Mode::ProjectFile
                                 ? invocation.path
                                 : chooseFile(programDir);
        if (file.isEmpty())
            return kExitNormal;
        opened = source.openFile(file, programDir);
    }
    if (!opened) {
        dialogs.error(nullptr, source.error);
        // fail() has set this to kExitCannotStart.
        return source.exitCode;
    }
    // Now the test's own name, if it has one, titles every later message.
    dialogs.setMessageTitle(source.title());
    // A preview belongs to the editor, so no password is asked for it.
    if (!source.preview) {
        // The hook's prompt when one is given, else the real password dialog.
        const ProjectSource::PasswordPrompt prompt = hooks.askPassword ? hooks.askPassword : [] {
            return PasswordDialog::ask(nullptr, PasswordDialog::TestPassword);
        };
        if (!source.checkPassword(prompt))
            return kExitPasswordRefused;
    }
    // A signal that came while opening or prompting is caught here even if the event loop has not
    // reported it yet, so no attempt starts.
    if (TerminationWatch::received())
        return kExitNormal;

    SystemClock systemClock;
    MediaPlayer media;
    PlayerOptions options;
    options.clock = hooks.clock ? hooks.clock : &systemClock;
    // The same seed is later written into the results.
    options.seed = invocation.seed ? *invocation.seed : AttemptRandom::freshSeed();
    options.settings = PlayerSettings::read(programDir);
    options.resultsFolder = invocation.resultsFolder;
    options.cursors = PlayerCursors::load(
        QDir(programDir).filePath(QString::fromLatin1(package::kCursorsFolder)));
    // The lambda holds media by reference; media is declared before the window and so outlives it.
    options.play = [&media](const QString& file) { media.play(file); };
    options.startProgram = startDetached;
    options.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    PlayerWindow window(source, options);
    // The video screen belongs to the window, so it can only be handed over once the window
    // exists.
    media.setVideoScreen(window.videoScreen());
    QEventLoop loop;
    int code = kExitNormal;
    // Stores the window's code for the return below and leaves the loop.
    QObject::connect(&window, &PlayerWindow::finished, &loop, [&](int exitCode) {
        code = exitCode;
        loop.quit();
    });
    // With the window as context, this connection ends when the window is destroyed; until then a
    // signal ends the attempt in order instead of only leaving the loop.
    QObject::connect(&termination, &TerminationWatch::requested, &window,
                     &PlayerWindow::endInterrupted);
    window.show();
    window.start();
    // start() can end the attempt at once. finished is then emitted before the loop runs, and
    // quit() on a loop that is not running has no effect, so exec() would wait forever; the code
    // is read directly instead.
    if (!window.ended())
        loop.exec();
    else
        code = window.exitCode();
    return code;
}

} // namespace zl
