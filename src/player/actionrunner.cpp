/*
 * Runs an action list's entries in order until the first navigation or until the shown position
 * changes. Play resolves a sound in the project's Sounds folder. Run_ tries startProgram, then the
 * desktop opener, and notes a failure. m_depth counts nested runs, so a cancel lasts until the
 * outermost run starts again.
 */
#include "player/actionrunner.h"

#include "player/playeroptions.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace zl {
namespace {

// Caps the text of Run_ and Show entries.
constexpr int kMaxParameter = 255;

QString keyword(const QString& action) {
    // The first four characters choose the action and the rest is its parameter: "Showhello" gives
    // "Show" and "hello".
    return action.left(4);
}

} // namespace

ActionRunner::ActionRunner(ActionHost& host, const PlayerOptions& options,
                           const QString& projectFolder)
    : m_host(host), m_options(options), m_folder(projectFolder) {}

Outcome ActionRunner::run(const ActionList& list, bool closesOnLeave) {
    const int position = m_host.shownPosition();
    ++m_depth;
    // Only the outermost run resets the cancel, so a cancel made during a nested run still stops
    // the list around it.
    if (m_depth == 1)
        m_cancelled = false;
    Outcome outcome = Outcome::None;
    // Only the first kSlots entries are ever run.
    for (const QString& action : list.actions.mid(0, ActionList::kSlots)) {
        const int now = m_host.shownPosition();
        // Stops once the attempt has ended (-1) or the position moved since the list began, for
        // example through a nested list's navigation.
        if (m_cancelled || now < 0 || now != position)
            break;
        const QString word = keyword(action);
        const QString parameter = action.mid(4);
        // Next and Back must match the whole entry; Goto matches only its keyword and goes to
        // list.tag, ignoring its parameter.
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
    // Nothing happens while sound is limited or no player is given.
    if (m_options.settings.soundLimit || !m_options.play)
        return;
    QString file = name;
    // Keeps only what follows the last slash or backslash, so "..\\a/b.wav" becomes "b.wav" and is
    // looked up only in the project's Sounds folder.
    file = file.mid(
        std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\'))) + 1);
    const QString path = QDir(m_folder).filePath(QStringLiteral("Sounds/") + file);
    if (file.isEmpty() || !QFile::exists(path)) {
        m_host.note(QStringLiteral("Play %1: no such sound").arg(name));
        return;
    }
    m_options.play(path);
}

void ActionRunner::runCommand(const QString& commandLine) {
    // splitCommand honours quotes; the first part is the program and the rest its arguments.
    const QStringList parts = QProcess::splitCommand(commandLine);
    if (!parts.isEmpty() && m_options.startProgram &&
        m_options.startProgram(parts.first(), parts.mid(1), m_folder))
        return;
    // Falls back to the desktop opener with the whole line when the line is empty, no starter is
    // given, or it failed.
    if (m_options.openWithDesktop && m_options.openWithDesktop(commandLine, m_folder))
        return;
    m_host.note(QStringLiteral("Run_ %1 failed").arg(commandLine));
}

} // namespace zl
