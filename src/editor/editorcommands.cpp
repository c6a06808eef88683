/*
 * Maps each editor command to a handler; run calls the handler registered for a command and
 * returns false when there is none.
 */
#include "editor/editorcommands.h"

namespace zl {

void EditorCommands::add(EditorCommand command, Handler handler) {
    m_handlers.insert(command, std::move(handler));
}

bool EditorCommands::run(EditorCommand command) const {
    const auto handler = m_handlers.constFind(command);
    if (handler == m_handlers.constEnd())
        return false;
    (*handler)();
    return true;
}

} // namespace zl
