/*
 * Ends an attempt. interrupt asks before giving up an attempt in progress; endInterrupted and
 * endAttempt stop the clocks and timers and write results, and writeResults runs at most once.
 * finish marks the window ended, emits finished with the exit code that runPlayer's loop waits
 * for, and hides the window. Results go to the invocation's folder, else dataBaseDir under home,
 * else the writer's default folder, which is tried once more when another folder fails. Losing the
 * results sets kExitResultsLost, and a preview writes no results.
 */
#include "player/window/playerwindow.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/barcomponent.h"
#include "components/core/component.h"
#include "components/core/iconcomponent.h"
#include "components/labels/animatedlabel.h"
#include "components/labels/textlabel.h"
#include "components/parts/markpart.h"
#include "components/roles/input.h"
#include "components/roles/universalbutton.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "platform/progresstext.h"
#include "player/attempt/attemptrandom.h"
#include "player/attempt/playerclock.h"
#include "player/run/projectsource.h"
#include "player/window/inputfilter.h"
#include "player/window/playercanvas.h"
#include "player/window/playerwindowshown.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWindow>
#include <pwd.h>
#include <unistd.h>

// The end of an attempt: interrupting it, writing its results and closing the window.

namespace zl {
namespace {

// The user the environment names, else the account this runs as, from the
// system's user database: a session started without a login shell may
// name none.
QString loginName() {
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty())
        return user;
    const passwd* account = ::getpwuid(::geteuid());
    // No user variable and no account in the database give an empty name.
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

} // namespace

// ---- the end ----

qint64 PlayerWindow::total() const {
    return m_attempt.total(m_source.project);
}

int PlayerWindow::percent() const {
    return m_attempt.percent(m_source.project);
}

void PlayerWindow::interrupt() {
    if (m_ended)
        return;
    // A preview or the final page has nothing to lose, so it ends without asking.
    if (m_source.preview || m_attempt.onFinal()) {
        endInterrupted();
        return;
    }
    const Answer answer =
        tell(QStringLiteral("Прервать тестирование? Результаты будут сохранены как незавершённые."),
             MessageIcon::Question, MessageButtons::YesNo);
    // Any answer but Yes keeps the attempt going, including the No of the unattended service.
    if (answer != Answer::Yes)
        return;
    endInterrupted();
}

void PlayerWindow::endInterrupted() {
    if (m_ended)
        return;
    // The page in progress is left before the position becomes -1. The results are then written as
    // interrupted, with no completion message, since finish follows here.
    if (!m_source.preview && !m_attempt.onFinal()) {
        leaveCurrent(true);
        m_attempt.position = -1;
        endAttempt(QStringLiteral("interrupted"), false);
    }
    // Outside a preview this is m_exitCode, which writeResults sets to kExitResultsLost when it
    // could not save.
    finish(m_source.preview ? kExitNormal : m_exitCode);
}

void PlayerWindow::endAttempt(const QString& status, bool tellCompleted) {
    stopTestClock();
    // The finish time is taken before writing, so the results carry it.
    m_finished = m_clock->wallNow();
    stopTimers();
    writeResults(status);
    // Without the completion message, the caller must call finish itself.
    if (tellCompleted) {
        tell(QStringLiteral("Тестирование завершено!"));
        finish(m_exitCode);
    }
}

void PlayerWindow::writeResults(const QString& status) {
    // A second end of the same attempt writes nothing, even with another status.
    if (m_resultsWritten || m_source.preview)
        return;
    m_resultsWritten = true;
    m_status = status;
    const AttemptResult result = resultOf(status);
    QString folder = m_options.resultsFolder;
    if (folder.isEmpty() && !m_options.settings.dataBaseDir.isEmpty())
        folder = QDir(QDir::homePath()).filePath(m_options.settings.dataBaseDir);
    if (folder.isEmpty())
        folder = ResultsWriter::defaultFolder();
    QString error;
    m_resultFiles = ResultsWriter::write(result, folder, m_options.settings.saveIni, &error);
    // A non-empty list of files means the write succeeded.
    if (!m_resultFiles.isEmpty())
        return;
    const QString fallback = ResultsWriter::defaultFolder();
    // The default folder is tried again only when it differs; for example, an unwritable
    // invocation folder falls back to it, and the respondent is told where the results went.
    if (QDir(fallback) != QDir(folder)) {
        m_resultFiles = ResultsWriter::write(result, fallback, m_options.settings.saveIni, &error);
        if (!m_resultFiles.isEmpty()) {
            tell(QStringLiteral("Результаты сохранены в каталог \"%1\".").arg(fallback));
            return;
        }
    }
    m_exitCode = kExitResultsLost;
    // error holds the failure of the last write tried.
    tell(QStringLiteral("Не удалось сохранить результаты тестирования: ") + error,
         MessageIcon::Error);
}

AttemptResult PlayerWindow::resultOf(const QString& status) const {
    const Project& project = m_source.project;
    AttemptResult r;
    r.status = status;
    r.mode = m_source.compiled ? QStringLiteral("compiled") : QStringLiteral("project");
    r.projectFile = m_source.projectFile;
    QFile file(m_source.projectFile);
    // Only a file that was opened is hashed; a preview has no project file and so no hash.
    if (!m_source.projectFile.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        r.projectSha256 = QString::fromLatin1(hash.result().toHex());
    }
    r.testName = project.Parameters.NameOfTest;
    r.compName = m_options.settings.compName;
    r.user = loginName();
    r.host = QSysInfo::machineHostName();
    r.started = m_started;
    // When results are taken before endAttempt sets the finish time, the current time stands in.
    r.finished = m_finished.isValid() ? m_finished : m_clock->wallNow();
    r.testSeconds = testSpentSeconds();
    r.timeLimitSeconds = testLimitSeconds();
    const TestParameters& parameters = project.Parameters;
    r.seed = m_options.seed;
    r.total = total();
    r.maximum = m_attempt.maximum;
    r.percent = percent();
    r.grade = m_grade;
    r.fullScreen = parameters.TestFullScreen;
    r.keyboardLock = m_keyboardLock;
    // Respondent fields keep the order in which they were asked.
    for (const QString& name : m_fieldOrder)
        r.respondent.append({name, m_fields.value(name)});
    r.positions = m_attempt.positionResults(project, &r.questions, &r.answered);
    r.events = m_events;
    return r;
}

void PlayerWindow::note(const QString& event) {
    // Whole seconds since the test clock started, or 0 before it starts; 125500 ms gives 125.
    const qint64 seconds = m_testStartMs >= 0 ? (m_clock->monotonicMs() - m_testStartMs) / 1000 : 0;
    m_events.append(clockText(seconds) + QLatin1Char(' ') + event);
}

void PlayerWindow::finish(int code) {
    // A repeated finish with the same code after the window is hidden is ignored; a different code
    // is emitted again.
    if (m_ended && m_exitCode == code && !isVisible())
        return;
    m_ended = true;
    m_exitCode = code;
    stopTimers();
    if (m_options.play)
        m_options.play(QString());
    // The keyboard grab is released only when it was granted.
    if (windowHandle() && m_keyboardLock == u"granted")
        windowHandle()->setKeyboardGrabEnabled(false);
    // Emitted before hiding, so runPlayer's loop gets the code and quits.
    emit finished(code);
    hide();
}

} // namespace zl
