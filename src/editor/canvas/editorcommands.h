#pragma once

#include <QMap>
#include <functional>

namespace zl {

// The commands that the canvas keys, the double click and the component and
// canvas menus reach; "Действия" and "Условие" act on the page while the
// canvas is the current object. Each feature registers the commands it
// brings; a command nobody has registered is offered disabled and does
// nothing.
enum class EditorCommand {
    Text,
    Font,
    Load,
    FillColor,
    Settings,
    Actions,
    Condition,
    Copy,
    Cut,
    Paste,
    Delete,
    DeleteAll,
    SelectAll,
    ClearPage,
    BringForward,
    SendBack,
    Transparent,
    WordWrap,
    AutoSize,
    Bold,
    Italic,
    Underline,
    AlignTopLeft,
    AlignTopCenter,
    AlignTopRight,
    AlignCenterLeft,
    AlignCenter,
    AlignCenterRight,
    AlignBottomLeft,
    AlignBottomCenter,
    AlignBottomRight,
};

class EditorCommands {
public:
    using Handler = std::function<void()>;

    void add(EditorCommand command, Handler handler);
    bool isAvailable(EditorCommand command) const { return m_handlers.contains(command); }
    // Runs the command when it is registered; returns whether it ran.
    bool run(EditorCommand command) const;

    // Called before and after every command that may change the page, all
    // but those that only read it. After as well, since a command may save
    // the page half way and change it again.
    void setEditListener(Handler listener) { m_editListener = std::move(listener); }
    static bool onlyReads(EditorCommand command);
    // Told of every command once it has run.
    using RunListener = std::function<void(EditorCommand)>;
    void setRunListener(RunListener listener) { m_runListener = std::move(listener); }

private:
    void tellEdit(EditorCommand command) const;

    QMap<EditorCommand, Handler> m_handlers;
    Handler m_editListener;
    RunListener m_runListener;
};

} // namespace zl
