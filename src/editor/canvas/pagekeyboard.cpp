/*
 * Turns canvas key presses and mouse wheel turns into editor actions. keyDown first tries the
 * command keys (delete, select all, clipboard and the Enter variants), which run commands through
 * the editor's command registry. Any other key goes to editingKey, between recomputing the
 * selection box without contours and showing the current rect. Arrows move the whole selection
 * through the box or resize each selected component directly. Keypad plus and minus and the wheel
 * step the toolbar value box, or the font size box, which also rewrites the font of the selected
 * text components. Only Shift, Ctrl and Alt are kept from the modifiers, so exact comparisons are
 * not upset by other flags.
 */
#include "editor/canvas/pagekeyboard.h"

#include "components/core/component.h"
#include "components/core/textcomponent.h"
#include "editor/canvas/gridpainter.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/commands/typesets.h"
#include "editor/window/maintoolbars.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

namespace zl {
namespace {

using T = ComponentType;
using C = EditorCommand;

// The mask lets tests such as modifiers == Qt::ControlModifier ignore the keypad flag, which
// keyDown reads separately from the unmasked modifiers.
constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
// Cap for Ctrl+keypad plus; a current size already above it becomes the cap instead, so stepping
// never lowers a larger size.
constexpr int kLargestTypedFontSize = 300;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Enter alone opens the editor of the current object.
std::optional<EditorCommand> enterCommand(const Component& component) {
    const ComponentType type = component.type();
    if (isOneOf(type, {T::TextLabel, T::ExtTextLabel, T::ScrollTextLabel, T::TextAnswer,
                       T::UniversalButton, T::Formula, T::FormulaAnswer, T::Excel}))
        return C::Text;
    if (type == T::QTimer)
        return C::Actions;
    if (isOneOf(type, {T::Anchor, T::Group, T::Checked, T::Number, T::MyBevel}))
        return C::Settings;
    if (isOneOf(type, {T::ImageLabel, T::ImageAnswer}))
        return C::Load;
    // Other types get no command; commandKey still reports the Enter key as handled.
    return std::nullopt;
}

// Delete, select all and the clipboard keys, in the order they are tested.
std::optional<EditorCommand> clipboardCommand(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Shift+Delete must reach Cut, so plain Delete needs neither Ctrl nor Shift; Alt is not
    // checked, so Alt+Delete also deletes, and Ctrl+Delete matches nothing.
    if (key == Qt::Key_Delete && !ctrl && !shift)
        return C::Delete;
    if (key == Qt::Key_A && ctrl)
        return C::SelectAll;
    if ((key == Qt::Key_X && ctrl) || (key == Qt::Key_Delete && shift))
        return C::Cut;
    // Ctrl+Insert copies and Shift+Insert pastes, next to Ctrl+C and Ctrl+V; Copy is tested first,
    // so Ctrl+Shift+Insert copies.
    if ((key == Qt::Key_C && ctrl) || (key == Qt::Key_Insert && ctrl))
        return C::Copy;
    if ((key == Qt::Key_V && ctrl) || (key == Qt::Key_Insert && shift))
        return C::Paste;
    return std::nullopt;
}

// Formula and Excel open their text by Enter but are left out here, so Ctrl+Enter and the font
// size step skip them.
bool showsFontSize(ComponentType type) {
    return isOneOf(type, {T::TextLabel, T::ExtTextLabel, T::ScrollTextLabel, T::TextAnswer,
                          T::UniversalButton});
}

std::optional<EditorCommand> fontCommand(const Component& component) {
    if (showsFontSize(component.type()))
        return C::Font;
    return std::nullopt;
}

// Alt+Enter; a timer also gets Actions from plain Enter.
std::optional<EditorCommand> actionsCommand(const Component& component) {
    if (isOneOf(component.type(),
                {T::TextAnswer, T::ImageAnswer, T::QTimer, T::FormulaAnswer, T::UniversalButton}))
        return C::Actions;
    return std::nullopt;
}

// Only reached with Ctrl exactly: Ctrl+B, Ctrl+I, Ctrl+U.
std::optional<EditorCommand> styleCommand(int key) {
    switch (key) {
    case Qt::Key_B:
        return C::Bold;
    case Qt::Key_I:
        return C::Italic;
    case Qt::Key_U:
        return C::Underline;
    default:
        return std::nullopt;
    }
}

// ScrollTextLabel is in neither this list nor the width list, so Shift+arrows never resize it.
bool takesKeyboardHeight(ComponentType type) {
    return isOneOf(type,
                   {T::TextLabel, T::ExtTextLabel, T::ImageLabel, T::Formula, T::TextAnswer,
                    T::ImageAnswer, T::FormulaAnswer, T::UniversalButton, T::Excel, T::MyBevel});
}

// EditAnswer and Input change width by Shift+Left/Right but keep their height.
bool takesKeyboardWidth(ComponentType type) {
    return takesKeyboardHeight(type) || isOneOf(type, {T::EditAnswer, T::Input});
}

} // namespace

// Keeps a reference, so the editor has to outlive this object.
PageKeyboard::PageKeyboard(PageEditor& editor) : m_editor(editor) {}

bool PageKeyboard::keyDown(const QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kShiftCtrlAlt;
    // Command keys return before computeBox and showCurrentRect run.
    if (commandKey(key, modifiers))
        return true;

    // Moving by keys shows no contours.
    m_editor.computeBox(false);
    // The keypad flag comes from the unmasked modifiers, since kShiftCtrlAlt drops it.
    const bool handled =
        editingKey(key, modifiers, event->modifiers().testFlag(Qt::KeypadModifier));
    // Runs even when the key was not handled.
    m_editor.showCurrentRect();
    return handled;
}

bool PageKeyboard::commandKey(int key, Qt::KeyboardModifiers modifiers) {
    if (const std::optional<EditorCommand> command = clipboardCommand(key, modifiers)) {
        m_editor.commands().run(*command);
        return true;
    }
    // Every Enter counts as handled, even a mix such as Ctrl+Shift+Enter that runs nothing.
    if (!isEnter(key))
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (modifiers == Qt::NoModifier)
        runOnCurrent(enterCommand);
    else if (ctrl && !shift && !alt)
        runOnCurrent(fontCommand);
    else if (alt && !shift && !ctrl)
        runOnCurrent(actionsCommand);
    return true;
}

// Without a current component nothing runs.
void PageKeyboard::runOnCurrent(std::optional<EditorCommand> (*commandFor)(const Component&)) {
    const Component* component = m_editor.currentComponent();
    if (!component)
        return;
    if (const std::optional<EditorCommand> command = commandFor(*component))
        m_editor.commands().run(*command);
}

bool PageKeyboard::editingKey(int key, Qt::KeyboardModifiers modifiers, bool keypad) {
    // Only keypad plus and minus count; the main keyboard's plus and minus fall through and return
    // false.
    const bool plusMinus = keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus);
    // Computed for every key but used only with plusMinus; keypad minus gives -1.
    const int sign = key == Qt::Key_Plus ? 1 : -1;
    // Ctrl with a key that is neither a style key nor keypad plus/minus falls through, so
    // Ctrl+arrow still moves by one pixel.
    if (modifiers == Qt::ControlModifier) {
        if (const std::optional<EditorCommand> command = styleCommand(key)) {
            m_editor.commands().run(*command);
            return true;
        }
        if (plusMinus) {
            stepFontSize(sign, kLargestTypedFontSize);
            return true;
        }
    }
    if (modifiers == Qt::NoModifier && plusMinus) {
        stepValueBox(sign);
        return true;
    }
    if (!isArrow(key))
        return false;
    // Arrows with Alt or another mix return true and change nothing.
    if (modifiers == Qt::NoModifier)
        moveSelection(key, true);
    else if (modifiers == Qt::ControlModifier)
        moveSelection(key, false);
    else if (modifiers == Qt::ShiftModifier)
        resizeSelection(key);
    return true;
}

// With byGrid each press steps by the grid and snaps the result to the grid; Ctrl moves by one
// pixel without snapping.
void PageKeyboard::moveSelection(int key, bool byGrid) {
    if (m_editor.selection().count() == 0)
        return;
    // keyDown recomputes the box just before calling editingKey, so it matches the current
    // selection.
    const QRect box = m_editor.selection().box();
    const int step = byGrid ? m_editor.gridStep() : 1;
    const auto moved = [&](int value, int by) {
        return byGrid ? GridPainter::snap(value + by, step) : value + by;
    };
    int left = box.left();
    int top = box.top();
    switch (key) {
    case Qt::Key_Up:
        // Up and Left stop at 0; Down and Right keep the box's far edge on the canvas. Example:
        // canvas 800 wide, box 100 wide at left 699, Right by 1 gives min(700, 700) = 700, and the
        // next press stays at 700.
        top = std::max(moved(top, -step), 0);
        break;
    case Qt::Key_Left:
        left = std::max(moved(left, -step), 0);
        break;
    case Qt::Key_Down:
        top = std::min(moved(top, step), m_editor.canvas()->height() - box.height());
        break;
    case Qt::Key_Right:
        left = std::min(moved(left, step), m_editor.canvas()->width() - box.width());
        break;
    default:
        return;
    }
    // moveBoxTo shifts all selected components together, keeping their offsets in the box.
    m_editor.moveBoxTo(QPoint(left, top));
}

void PageKeyboard::resizeSelection(int key) {
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    // Down and Right grow by one pixel, Up and Left shrink by one.
    const int by = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1;
    const QList<Component*>& page = m_editor.components();
    for (const SelectionRecord& record : m_editor.selection().records()) {
        // record.index is a position in the page list, so the selection has to be built against
        // the current page.
        Component* component = page[record.index];
        // A component shrunk to nothing could no longer be pressed.
        if (vertical && takesKeyboardHeight(component->type()))
            component->setHeight(std::max(component->height() + by, 1));
        else if (!vertical && takesKeyboardWidth(component->type()))
            component->setWidth(std::max(component->width() + by, 1));
    }
}

void PageKeyboard::stepValueBox(int by) {
    QSpinBox* valueBox = m_editor.toolBars().valueBox;
    // A disabled value box ignores the key; QSpinBox::setValue keeps the value within the box's
    // range.
    if (valueBox->isEnabled())
        valueBox->setValue(valueBox->value() + by);
}

void PageKeyboard::stepFontSize(int by, int largest) {
    QComboBox* sizes = m_editor.toolBars().fontSizes;
    bool isNumber = false;
    const int current = sizes->currentText().toInt(&isNumber);
    // A size box holding no whole number leaves the fonts alone.
    if (!isNumber)
        return;
    // Example: largest 300, current 300 plus 1 gives 300; current 400 allows up to 400, so plus
    // stays at 400 and minus gives 399; the floor is 1.
    const int size = std::clamp(current + by, 1, std::max(largest, current));
    // Writing the size back into the box lets the next step start from it.
    sizes->setEditText(QString::number(size));
    const QList<Component*>& page = m_editor.components();
    for (const SelectionRecord& record : m_editor.selection().records()) {
        // qobject_cast skips components that are not TextComponents, and showsFontSize narrows
        // them further.
        auto* text = qobject_cast<TextComponent*>(page[record.index]);
        if (!text || !showsFontSize(text->type()))
            continue;
        FontSpec font = text->fontSpec();
        font.size = size;
        text->setFontSpec(font);
    }
}

void PageKeyboard::wheel(const QWheelEvent* event) {
    // One step per event, whatever the size of the delta.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    // Turning towards the user steps up, away from the user down.
    const int towardsUser = delta < 0 ? 1 : -1;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kShiftCtrlAlt;
    // A plain wheel with no button steps the value box; Ctrl or a held left button steps the font
    // with no upper cap; Shift or Alt alone, or another button, does nothing.
    if (modifiers == Qt::NoModifier && event->buttons() == Qt::NoButton)
        stepValueBox(towardsUser);
    else if ((modifiers & Qt::ControlModifier) || (event->buttons() & Qt::LeftButton))
        stepFontSize(towardsUser, INT_MAX);
}

} // namespace zl
