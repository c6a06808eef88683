/*
 * Builds what an attempt leaves behind from the attempt state, its clocks, the facts on screen and
 * the run options, and writes it at most once. endAttempt stops the test clock and the timers
 * before writing, while finalPageReached writes without stopping them. Writing goes to a chosen
 * folder, then to the default folder when that differs, and only when both fail sets
 * kExitResultsLost and shows the error. placeholderValues reads the same sources for the texts on
 * the pages.
 */
#include "player/attempt/attemptresults.h"

#include "player/attempt/attemptclocks.h"
#include "player/attempt/attemptstate.h"
#include "player/attempt/attemptwindow.h"
#include "player/attempt/playerclock.h"
#include "player/run/playeroptions.h"
#include "player/run/projectsource.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace zl {
namespace {

// The user the environment names, else the account this runs as, from the
// system's user database: a session started without a login shell may
// name none.
QString loginName() {
    // USER wins when set; the account lookup runs only when it is missing or empty.
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty())
        return user;
    // A null entry from getpwuid gives an empty name rather than failing.
    const passwd* account = ::getpwuid(::geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

// `time` unless it is 0, else the first of the facts' timer times that is not.
int timerTimeOr(int time, const PlayerPageFacts& facts) {
    // Once time is non-zero it never changes, so the first non-zero value wins; time 0 with timers
    // of 0, 30 and 45 gives 30.
    for (const ListOwnerFact& timer : facts.timers)
        time = time ? time : timer.time;
    return time;
}

} // namespace

AttemptResults::AttemptResults(const ProjectSource& source, const PlayerOptions& options,
                               const AttemptState& attempt, AttemptClocks& clocks,
                               const ShownFacts& shown, AttemptWindow& window)
    : m_source(source), m_options(options), m_attempt(attempt), m_clocks(clocks), m_shown(shown),
      m_window(window) {}

// The wall-clock start that resultOf records as started.
void AttemptResults::markStarted() {
    m_started = m_options.clock->wallNow();
}

qint64 AttemptResults::total() const {
    return m_attempt.total(m_source.project);
}

qint64 AttemptResults::maximum() const {
    return m_attempt.testMaximum(m_source.project);
}

int AttemptResults::percent() const {
    return m_attempt.percent(m_source.project);
}

PlaceholderValues AttemptResults::placeholderValues() const {
    PlaceholderValues values;
    const Project& project = m_source.project;
    values.now = m_options.clock->wallNow();
    values.questionNumber = m_attempt.questionNumber(project);
    values.questionCount = m_attempt.questionCount(project);
    values.maxBalls = maximum();
    values.nowBalls = total();
    const TestParameters& parameters = project.Parameters;
    values.testLimitSeconds = int(m_clocks.testLimitSeconds());
    values.testSpentSeconds = m_clocks.testSpentSeconds();
    int questionTime = 0;
    // Position is -1 before any page shows; the question time then stays 0 and
    // questionSpentSeconds is not set.
    if (m_attempt.position >= 0) {
        questionTime = timerTimeOr(questionTime, m_attempt.currentFacts());
        values.questionSpentSeconds = m_clocks.visitMs() / 1000;
    }
    // The page's own timer gives the question's limit; the band's timers count only when the page
    // has none, so no page timer and a band timer of 60 give 60.
    values.questionLimitSeconds = timerTimeOr(questionTime, m_shown.bandFacts());
    values.testName = parameters.NameOfTest;
    values.testComment = parameters.CommentOfTest;
    values.fields = m_shown.placeholderFields();
    return values;
}

void AttemptResults::note(const QString& event) {
    // The stamp comes from secondsSinceTestStart, so events before the test clock starts read as
    // 0.
    m_events.append(clockText(m_clocks.secondsSinceTestStart()) + QLatin1Char(' ') + event);
}

void AttemptResults::endAttempt(const QString& status, bool tellCompleted) {
    // The test clock stops first so the written test time freezes, and the timers stop so no list
    // runs after the end.
    m_clocks.stopTestClock();
    m_finished = m_options.clock->wallNow();
    m_clocks.stopTimers();
    writeResults(status);
    if (tellCompleted) {
        m_window.tell(QStringLiteral("Тестирование завершено!"));
        // m_exitCode is read after writeResults, which may have set it to kExitResultsLost.
        m_window.finish(m_exitCode);
    }
}

void AttemptResults::finalPageReached() {
    m_finished = m_options.clock->wallNow();
    // A status given through setStatus before the final page wins over completed.
    if (m_status.isEmpty())
        m_status = QStringLiteral("completed");
    writeResults(m_status);
}

void AttemptResults::writeResults(const QString& status) {
    // The flag is set before writing, so a failed write is never tried again; a preview never
    // writes and leaves the flag false.
    if (m_resultsWritten || m_source.preview)
        return;
    m_resultsWritten = true;
    m_status = status;
    const AttemptResult result = resultOf(status);
    QString folder = m_options.resultsFolder;
    // The folder is the results folder option, else dataBaseDir under the home folder, else the
    // default folder.
    if (folder.isEmpty() && !m_options.settings.dataBaseDir.isEmpty())
        folder = QDir(QDir::homePath()).filePath(m_options.settings.dataBaseDir);
    if (folder.isEmpty())
        folder = ResultsWriter::defaultFolder();
    QString error;
    // A non-empty return counts as written and ends here.
    if (!ResultsWriter::write(result, folder, m_options.settings.saveIni, &error).isEmpty())
        return;
    const QString fallback = ResultsWriter::defaultFolder();
    // The second try runs only when the default folder is not the one that just failed.
    if (QDir(fallback) != QDir(folder)) {
        if (!ResultsWriter::write(result, fallback, m_options.settings.saveIni, &error).isEmpty()) {
            m_window.tell(QStringLiteral("Результаты сохранены в каталог \"%1\".").arg(fallback));
            return;
        }
    }
    // Both tries failed; error holds the text of the last failure.
    m_exitCode = kExitResultsLost;
    m_window.tell(QStringLiteral("Не удалось сохранить результаты тестирования: ") + error,
                  MessageIcon::Error);
}

AttemptResult AttemptResults::resultOf(const QString& status) const {
    const Project& project = m_source.project;
    AttemptResult r;
    r.status = status;
    r.mode = m_source.compiled ? QStringLiteral("compiled") : QStringLiteral("project");
    r.projectFile = m_source.projectFile;
    QFile file(m_source.projectFile);
    // The SHA-256 of the project file is recorded only when the file is named and opens; otherwise
    // projectSha256 is left unset.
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
    // When neither end path has set m_finished, the time of writing stands in.
    r.finished = m_finished.isValid() ? m_finished : m_options.clock->wallNow();
    r.testSeconds = m_clocks.testSpentSeconds();
    r.timeLimitSeconds = m_clocks.testLimitSeconds();
    r.seed = m_options.seed;
    r.total = total();
    r.maximum = maximum();
    r.percent = percent();
    r.grade = m_shown.grade();
    r.fullScreen = project.Parameters.TestFullScreen;
    r.keyboardLock = m_keyboardLock;
    const QMap<QString, QString>& fields = m_shown.fields();
    // Fields go in the order the respondent met them; a name with no value gives an empty string.
    for (const QString& name : m_shown.fieldOrder())
        r.respondent.append({name, fields.value(name)});
    // positionResults increments r.questions and r.answered as it walks the positions.
    r.positions = m_attempt.positionResults(project, &r.questions, &r.answered);
    r.events = m_events;
    return r;
}

} // namespace zl
