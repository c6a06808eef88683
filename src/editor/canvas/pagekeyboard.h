#pragma once

#include "editor/canvas/editorcommands.h"

#include <optional>

class QKeyEvent;
class QWheelEvent;

namespace zl {

class Component;
class PageEditor;

// The canvas keys, typed into the off-screen key field `Edit1`, and the mouse
// wheel: commands on the selection, moving and resizing it, the value box
// and the font size.
class PageKeyboard {
public:
    explicit PageKeyboard(PageEditor& editor);

    // Returns whether the key was one of the canvas keys.
    bool keyDown(const QKeyEvent* event);
    void wheel(const QWheelEvent* event);

private:
    bool commandKey(int key, Qt::KeyboardModifiers modifiers);
    bool editingKey(int key, Qt::KeyboardModifiers modifiers, bool keypad);
    void moveSelection(int key, bool byGrid);
    void resizeSelection(int key);
    void stepValueBox(int by);
    void stepFontSize(int by, int largest);
    void runOnCurrent(std::optional<EditorCommand> (*commandFor)(const Component&));

    PageEditor& m_editor;
};

} // namespace zl
