#include "player/attempt/actionrunner.h"

#include "player/run/playeroptions.h"
#include "player/run/runtarget.h"

#include <QDir>
#include <QFile>

namespace zl {
namespace {

constexpr int kMaxParameter = 255;

QString keyword(const QString& action) {
    return action.left(4);
}

} // namespace

ActionRunner::ActionRunner(ActionHost& host, const PlayerOptions& options,
                           const QString& projectFolder)
    : m_host(host), m_options(options), m_folder(projectFolder) {}

Outcome ActionRunner::run(const ActionList& list, bool closesOnLeave) {
    const int position = m_host.shownPosition();
    ++m_depth;
    if (m_depth == 1)
        m_cancelled = false;
    Outcome outcome = Outcome::None;
    for (const QString& action : list.actions.mid(0, ActionList::kSlots)) {
        const int now = m_host.shownPosition();
        if (m_cancelled || now < 0 || now != position)
            break;
        const QString word = keyword(action);
        const QString parameter = action.mid(4);
        if (action == u"Next")
            outcome = m_host.goNext(closesOnLeave);
        else if (action == u"Back")
            outcome = m_host.goBack(closesOnLeave);
        else if (word == u"Goto")
            outcome = m_host.goTo(list.tag, closesOnLeave);
        else if (word == u"Play")
            play(parameter);
        else if (word == u"Run_")
            runCommand(parameter.left(kMaxParameter));
        else if (word == u"Show")
            m_host.showMessage(parameter.left(kMaxParameter));
        if (action == u"Next" || action == u"Back" || word == u"Goto")
            break; // the first navigation ends the list, whether it went or not
    }
    --m_depth;
    return outcome;
}

void ActionRunner::play(const QString& name) {
    if (m_options.settings.soundLimit || !m_options.play)
        return;
    QString file = name;
    file = file.mid(
        std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\'))) + 1);
    const QString path = QDir(m_folder).filePath(QStringLiteral("Sounds/") + file);
    if (file.isEmpty() || !QFile::exists(path)) {
        m_host.note(QStringLiteral("Play %1: no such sound").arg(name));
        return;
    }
    m_options.play(path);
}

// A document goes to the desktop's opener as it is; a program starts only
// when allowed, and one the project carries, which never has an execute
// bit of its own, is then handed to the opener to start as the system would.
void ActionRunner::runCommand(const QString& commandLine) {
    const RunTarget target = runTargetOf(commandLine, m_folder);
    const auto open = [this](const QUrl& url) {
        return url.isValid() && m_options.openUrl && m_options.openUrl(url);
    };
    switch (target.kind) {
    case RunTarget::Kind::Document:
        if (open(target.url))
            return;
        break;
    case RunTarget::Kind::Program:
        if (!mayStart(target.program, commandLine))
            return;
        if (m_options.startProgram &&
            m_options.startProgram(target.executable, target.arguments, m_folder))
            return;
        if (open(target.url))
            return;
        break;
    case RunTarget::Kind::Nothing:
        break;
    }
    m_host.note(QStringLiteral("Run_ %1 failed").arg(commandLine));
}

// Asks the respondent once per program in the attempt; a refusal, the
// respondent's or the settings', is an event of the results.
bool ActionRunner::mayStart(const QString& program, const QString& commandLine) {
    if (m_options.settings.runPrograms == PlayerSettings::RunPrograms::Never) {
        m_host.note(QStringLiteral("Run_ %1: programs may not be started here").arg(commandLine));
        return false;
    }
    if (!m_allowed.contains(program))
        m_allowed.insert(
            program, m_host.confirm(
                         QStringLiteral("Тест запускает программу «%1». Разрешить?").arg(program)));
    if (!m_allowed.value(program))
        m_host.note(QStringLiteral("Run_ %1: the respondent did not allow it").arg(commandLine));
    return m_allowed.value(program);
}

} // namespace zl
