/*
 * Maps each command to its handler and runs it. Calling add again for the same command replaces
 * the earlier handler. run looks the handler up, tells the edit listener before and after it
 * unless the command only reads, then tells the run listener.
 */
#include "editor/canvas/editorcommands.h"

namespace zl {

void EditorCommands::add(EditorCommand command, Handler handler) {
    m_handlers.insert(command, std::move(handler));
}

bool EditorCommands::run(EditorCommand command) const {
    const auto handler = m_handlers.constFind(command);
    // An unregistered command reaches neither listener.
    if (handler == m_handlers.constEnd())
        return false;
    tellEdit(command);
    (*handler)();
    tellEdit(command);
    if (m_runListener)
        m_runListener(command);
    return true;
}

bool EditorCommands::onlyReads(EditorCommand command) {
    // Only Copy and SelectAll leave the page untouched.
    return command == EditorCommand::Copy || command == EditorCommand::SelectAll;
}

void EditorCommands::tellEdit(EditorCommand command) const {
    if (m_editListener && !onlyReads(command))
        m_editListener();
}

} // namespace zl
