/*
 * Drives the formatting commands (alignment, font, font name and size, bold, italic, underline,
 * font and fill colour, and the transparency, word-wrap and autosize switches) from the editing
 * toolbar, the component menu and the editor's key commands. Each command writes through editTexts
 * to the label sample when a TextPart is the current object, otherwise to every selected text
 * component that supports the property, and then, outside sample editing, to formulas, pointers,
 * flashes or pictures where the property applies to them. showCurrentLook runs on selection, edit
 * and current-object changes and mirrors the current text onto toolbar buttons and menu entries.
 * The last chosen font and colour seed the dialogs when several components are selected.
 */
#include "editor/commands/formattingcommands.h"

#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/core/textcomponent.h"
#include "components/embedded/formulaholder.h"
#include "components/labels/exttextlabel.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/parts/textpart.h"
#include "editor/canvas/componentmenu.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace zl {
namespace {

using P = FormatProperty;
using C = EditorCommand;

// Pictures, picture answers and formulas take transparency and autosize alike.
template <class Picture> void setPictureSwitch(Picture& picture, FormatProperty property, bool on) {
    // Any other property is ignored, so word wrap passed here changes nothing.
    if (property == P::Transparency)
        picture.setTransparent(on);
    else if (property == P::AutoSize)
        picture.setAutoSize(on);
}

// Written into a font's charset when a new font name is applied to a type for which
// fontNameResetsCharset holds.
constexpr int kDefaultCharset = 1;

// Drops every typed character of the size box but digits, with a beep, and
// keeps it to two digits.
class FontSizeKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses are filtered; every other event passes to the box.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with no printable text, such as arrows, Backspace, Delete and Enter, pass through,
        // so editing still works.
        if (text.isEmpty() || !text.front().isPrint())
            return false;
        // The filter is installed only on the size box's line edit, so this cast holds.
        const auto* box = static_cast<QLineEdit*>(watched);
        const bool digit = text.size() == 1 && text.front().isDigit();
        // A selection lets a digit through because typing replaces it: with "12" selected, typing
        // 3 is allowed; with "12" and no selection, it beeps.
        const bool full = box->text().size() >= 2 && !box->hasSelectedText();
        if (digit && !full)
            return false;
        // Returning true consumes the key, so the character never reaches the box.
        DialogService::instance().beep();
        return true;
    }
};

void setStyle(FontSpec& font, FormattingCommands::Style style, bool on) {
    switch (style) {
    case FormattingCommands::Style::Bold:
        font.bold = on;
        break;
    case FormattingCommands::Style::Italic:
        font.italic = on;
        break;
    case FormattingCommands::Style::Underline:
        font.underline = on;
        break;
    }
}

void setSwitch(LabelText& text, FormatProperty property, bool on) {
    if (property == P::Transparency)
        text.transparent = on;
    else if (property == P::WordWrap)
        text.wordWrap = on;
    else if (property == P::AutoSize)
        text.autoSize = on;
}

// Any property other than transparency and word wrap reads autosize.
bool switchOf(const LabelText& text, FormatProperty property) {
    if (property == P::Transparency)
        return text.transparent;
    if (property == P::WordWrap)
        return text.wordWrap;
    return text.autoSize;
}

// Iterated wherever all three switches are connected or shown.
const FormatProperty kSwitches[] = {P::Transparency, P::WordWrap, P::AutoSize};

// Only a different value is written, so a size the author is typing into the
// box keeps its cursor when the component takes it.
void showEditText(QComboBox* box, const QString& text) {
    if (box->currentText() != text)
        box->setEditText(text);
}

} // namespace

FormattingCommands::FormattingCommands(MainWindow& form)
    : QObject(&form), m_form(form), m_editor(form.pageEditor()) {
    // Commands and toolbar are wired first; the final showCurrentLook puts the buttons in step
    // with the selection at start.
    registerCommands();
    connectToolBar();
    watchFontSizeKeys();
    connect(&m_editor, &PageEditor::selectionChanged, this, &FormattingCommands::showCurrentLook);
    connect(&m_editor, &PageEditor::currentComponentEdited, this,
            &FormattingCommands::showCurrentLook);
    connect(&form.editorState(), &EditorState::currentObjectChanged, this,
            &FormattingCommands::showCurrentLook);
    showCurrentLook();
}

// Accepts 1 to 99 written without a leading zero: "12" passes, while "0", "07", "100" and "1a"
// fail; toInt clears whole for text that is not a number.
bool FormattingCommands::isUsableFontSize(const QString& text) {
    bool whole = false;
    const int size = text.toInt(&whole);
    return whole && !text.startsWith(QLatin1Char('0')) && size >= 1 && size <= 99;
}

void FormattingCommands::registerCommands() {
    EditorCommands& commands = m_editor.commands();
    for (int entry = 0; entry < kAlignmentEntryCount; ++entry)
        commands.add(alignmentCommand(entry), [this, entry] { applyAlignment(entry); });
    commands.add(C::Font, [this] { chooseFont(); });
    commands.add(C::FillColor, [this] { chooseFillColor(); });
    const MainToolBars& bars = m_form.toolBars();
    // Each style command flips its toolbar button and applies the button's new state.
    const std::tuple<EditorCommand, Style, QAction*> styles[] = {
        {C::Bold, Style::Bold, bars.bold},
        {C::Italic, Style::Italic, bars.italic},
        {C::Underline, Style::Underline, bars.underline}};
    for (const auto& [command, style, button] : styles) {
        commands.add(command, [this, style, button] {
            // The button is captured, so a key press and a toolbar click leave the same checked
            // state behind.
            toggleByKey(button, [this, style](bool on) { applyStyle(style, on); });
        });
    }
    const std::pair<EditorCommand, FormatProperty> switches[] = {
        {C::Transparent, P::Transparency}, {C::WordWrap, P::WordWrap}, {C::AutoSize, P::AutoSize}};
    for (const auto& [command, property] : switches) {
        commands.add(command, [this, property] {
            toggleByKey(toggleButton(property),
                        [this, property](bool on) { applyToggle(property, on); });
        });
    }
}

// A key or a menu entry turns the switch over as a press of its button would.
void FormattingCommands::toggleByKey(QAction* button, const std::function<void(bool)>& apply) {
    // The button is the source of truth: it is flipped first and its new value applied, so
    // unchecked bold becomes checked and the selection is made bold.
    button->setChecked(!button->isChecked());
    apply(button->isChecked());
}

void FormattingCommands::connectToolBar() {
    MainToolBars& bars = m_form.toolBars();
    // For these checkable actions, triggered carries the new checked state as on.
    connect(bars.bold, &QAction::triggered, this, [this](bool on) { applyStyle(Style::Bold, on); });
    connect(bars.italic, &QAction::triggered, this,
            [this](bool on) { applyStyle(Style::Italic, on); });
    connect(bars.underline, &QAction::triggered, this,
            [this](bool on) { applyStyle(Style::Underline, on); });
    for (int entry = 0; entry < kAlignmentEntryCount; ++entry) {
        connect(bars.alignmentEntries[entry], &QAction::triggered, this,
                [this, entry] { applyAlignment(entry); });
    }
    // The alignment list refreshes before it opens, so its checked entry matches the current text.
    connect(bars.alignmentList, &QMenu::aboutToShow, this, &FormattingCommands::showCurrentLook);
    connect(bars.fontColor, &QAction::triggered, this, &FormattingCommands::chooseFontColor);
    connect(bars.fillColor, &QAction::triggered, this, &FormattingCommands::chooseFillColor);
    for (FormatProperty property : kSwitches) {
        connect(toggleButton(property), &QAction::triggered, this,
                [this, property](bool on) { applyToggle(property, on); });
    }
    connect(bars.fontNames, &QComboBox::textActivated, this, &FormattingCommands::applyFontName);
    // Picked entries and typed text both apply the size only when usable; an empty box or "0"
    // changes nothing.
    connect(bars.fontSizes, &QComboBox::textActivated, this, [this](const QString& text) {
        if (isUsableFontSize(text))
            applyFontSize(text.toInt());
    });
    // textEdited fires only on typing, not on showEditText's setEditText, so showing a size does
    // not write it back.
    connect(bars.fontSizes->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (isUsableFontSize(text))
            applyFontSize(text.toInt());
    });
}

void FormattingCommands::watchFontSizeKeys() {
    QLineEdit* box = m_form.toolBars().fontSizes->lineEdit();
    // The filter is parented to the box and is deleted with it.
    box->installEventFilter(new FontSizeKeys(box));
}

// ---- What the commands act on ----

QList<Component*> FormattingCommands::selectedComponents() const {
    return m_editor.targets();
}

TextPart* FormattingCommands::currentLabelSample() const {
    return qobject_cast<TextPart*>(m_form.editorState().currentObject());
}

bool FormattingCommands::canvasIsCurrent() const {
    return m_form.editorState().currentObject() == m_editor.canvas();
}

std::optional<LabelText> FormattingCommands::currentText() const {
    // A label sample comes before the current component.
    if (const TextPart* sample = currentLabelSample())
        return sample->text();
    if (const auto* text = qobject_cast<const TextComponent*>(m_editor.currentComponent()))
        return text->text();
    return std::nullopt;
}

std::optional<int> FormattingCommands::currentFontColor() const {
    // A formula reports its own font colour before any text is consulted.
    if (const auto* formula = dynamic_cast<const FormulaHolder*>(m_editor.currentComponent()))
        return formula->fontColor();
    if (const std::optional<LabelText> current = currentText())
        return current->font.color;
    return std::nullopt;
}

std::optional<int> FormattingCommands::currentFillColor() const {
    const Component* component = m_editor.currentComponent();
    // Pointers and formulas keep their fill outside LabelText, so they are checked before the
    // text.
    if (const auto* pointer = qobject_cast<const TMyPointer*>(component))
        return pointer->color();
    if (const auto* formula = dynamic_cast<const FormulaHolder*>(component))
        return formula->bgColor();
    if (const std::optional<LabelText> current = currentText())
        return current->color;
    return std::nullopt;
}

std::optional<bool> FormattingCommands::currentSwitch(FormatProperty property) const {
    // Texts answer for all three switches; pictures have no word wrap, so that yields nothing for
    // them.
    if (const std::optional<LabelText> current = currentText())
        return switchOf(*current, property);
    if (property == P::WordWrap)
        return std::nullopt;
    const auto pictureSwitch = [property](const auto& picture) {
        return property == P::Transparency ? picture.transparent() : picture.autoSize();
    };
    const Component* component = m_editor.currentComponent();
    if (const auto* answer = qobject_cast<const TImageAnswer*>(component))
        return pictureSwitch(*answer);
    if (const auto* picture = qobject_cast<const TImageLabel*>(component))
        return pictureSwitch(*picture);
    if (const auto* formula = dynamic_cast<const FormulaHolder*>(component))
        return pictureSwitch(*formula);
    return std::nullopt;
}

QColor FormattingCommands::dialogColor(const std::optional<int>& own) const {
    // The component's own colour seeds the dialog only with fewer than two selected; with two or
    // more, or no own colour, the last colour chosen is used.
    if (own && selectedComponents().size() < 2)
        return toQColor(*own);
    return m_lastColor;
}

void FormattingCommands::editTexts(FormatProperty property, const TextEdit& edit) {
    // A label sample takes the edit alone, with no support check, and the selection is left
    // untouched.
    if (TextPart* sample = currentLabelSample()) {
        LabelText text = sample->text();
        // The samples are labels.
        edit(text, ComponentType::TextLabel);
        sample->setText(text);
        return;
    }
    for (Component* component : selectedComponents()) {
        auto* owner = qobject_cast<TextComponent*>(component);
        // Components without text or without support for this property are skipped, so a mixed
        // selection changes only the fitting ones.
        if (!owner || !supportsFormat(component->type(), property))
            continue;
        LabelText text = owner->text();
        edit(text, component->type());
        // The text is a local copy, so the edit takes effect only through setText.
        owner->setText(text);
    }
}

// ---- The commands ----

void FormattingCommands::applyAlignment(int entry) {
    // The checked entry and icons update first, whether or not any component takes the alignment.
    showAlignment(entry);
    const AlignmentEntry& chosen = kAlignmentEntries[entry];
    editTexts(P::Alignment, [&chosen](LabelText& text, ComponentType) {
        text.alignment = chosen.alignment;
        text.layout = chosen.layout;
    });
    // Flash positions are left alone while a sample is being edited.
    if (currentLabelSample())
        return;
    for (Component* component : selectedComponents()) {
        if (auto* flash = qobject_cast<TFlash*>(component))
            flash->setFlashPosition(chosen.flashPosition);
    }
}

void FormattingCommands::chooseFont() {
    const std::optional<LabelText> current = currentText();
    const FontSpec initial =
        selectedComponents().size() < 2 && current ? current->font : m_lastFont;
    const std::optional<QFont> chosen = DialogService::instance().font(&m_form, toQFont(initial));
    if (!chosen)
        return;
    m_lastFont = toFontSpec(*chosen, initial);
    editTexts(P::Font, [&chosen](LabelText& text, ComponentType) {
        // Each text's font is rebuilt from the chosen font with its own spec as the second
        // argument, rather than every text getting m_lastFont.
        text.font = toFontSpec(*chosen, text.font);
    });
    showCurrentLook();
}

void FormattingCommands::applyFontName(const QString& name) {
    editTexts(P::Font, [&name](LabelText& text, ComponentType type) {
        text.font.name = name;
        // Only types for which fontNameResetsCharset holds get the default charset; others keep
        // theirs.
        if (fontNameResetsCharset(type))
            text.font.charset = kDefaultCharset;
    });
}

void FormattingCommands::applyFontSize(int size) {
    editTexts(P::Font, [size](LabelText& text, ComponentType) { text.font.size = size; });
}

void FormattingCommands::applyStyle(Style style, bool on) {
    editTexts(P::Font,
              [style, on](LabelText& text, ComponentType) { setStyle(text.font, style, on); });
}

void FormattingCommands::chooseFontColor() {
    const std::optional<QColor> chosen =
        DialogService::instance().color(&m_form, dialogColor(currentFontColor()));
    if (!chosen)
        return;
    m_lastColor = *chosen;
    // The components store colours as this int form, converted once for every target.
    const int color = toWinColor(*chosen);
    editTexts(P::FontColor, [color](LabelText& text, ComponentType) { text.font.color = color; });
    if (currentLabelSample())
        return;
    // The flashing sample may be showing its second pair: the colour is the
    // one it stands still in.
    if (auto* flashing = qobject_cast<TExtTextLabel*>(m_editor.currentSample()))
        flashing->setFirstPair({color, flashing->firstPair().background});
    // Formulas hold their font colour outside LabelText, so it is set on them directly.
    for (Component* component : selectedComponents()) {
        if (auto* formula = dynamic_cast<FormulaHolder*>(component))
            formula->setFontColor(color);
    }
}

void FormattingCommands::chooseFillColor() {
    // With the canvas current, the dialog starts from the page colour and the choice goes only to
    // the page.
    const QColor initial = canvasIsCurrent() ? toQColor(m_editor.canvas()->winColor())
                                             : dialogColor(currentFillColor());
    const std::optional<QColor> chosen = DialogService::instance().color(&m_form, initial);
    if (!chosen)
        return;
    m_lastColor = *chosen;
    const int color = toWinColor(*chosen);
    // Asked again after the modal dialog, so the state at confirmation decides where the colour
    // goes.
    if (canvasIsCurrent()) {
        setPageColor(color);
        return;
    }
    editTexts(P::FillColor, [color](LabelText& text, ComponentType) { text.color = color; });
    if (currentLabelSample())
        return;
    // As with the font colour, the flashing sample's first pair takes the fill.
    if (auto* flashing = qobject_cast<TExtTextLabel*>(m_editor.currentSample()))
        flashing->setFirstPair({flashing->firstPair().text, color});
    for (Component* component : selectedComponents()) {
        if (auto* pointer = qobject_cast<TMyPointer*>(component))
            pointer->setColor(color);
        else if (auto* formula = dynamic_cast<FormulaHolder*>(component))
            formula->setBgColor(color);
    }
}

void FormattingCommands::setPageColor(int winColor) {
    // The page colour goes to the project geometry, the canvas and the page tabs together, so the
    // three agree.
    m_form.project().Geometry.Color = winColor;
    m_editor.canvas()->setWinColor(winColor);
    m_form.pageTabs()->setPageColor(winColor);
}

void FormattingCommands::applyToggle(FormatProperty property, bool on) {
    // Button and menu entry are both set here, so a call from either route keeps the other in
    // step.
    toggleButton(property)->setChecked(on);
    menuToggle(property)->setChecked(on);
    editTexts(property,
              [property, on](LabelText& text, ComponentType) { setSwitch(text, property, on); });
    if (currentLabelSample())
        return;
    // Each component takes at most one branch: formula first, then picture answer, then picture.
    for (Component* component : selectedComponents()) {
        if (auto* formula = dynamic_cast<FormulaHolder*>(component))
            setPictureSwitch(*formula, property, on);
        else if (auto* answer = qobject_cast<TImageAnswer*>(component))
            setPictureSwitch(*answer, property, on);
        else if (auto* picture = qobject_cast<TImageLabel*>(component))
            setPictureSwitch(*picture, property, on);
    }
}

// ---- The editing toolbar ----

QAction* FormattingCommands::toggleButton(FormatProperty property) const {
    const MainToolBars& bars = m_form.toolBars();
    // Any property other than transparency and word wrap maps to autosize.
    if (property == P::Transparency)
        return bars.transparent;
    if (property == P::WordWrap)
        return bars.wordWrap;
    return bars.autoSize;
}

QAction* FormattingCommands::menuToggle(FormatProperty property) const {
    const ComponentMenu& menu = m_editor.componentMenu();
    // The menu entries are found by their visible captions, so these strings must match the menu's
    // captions.
    if (property == P::Transparency)
        return menu.entry(QStringLiteral("Прозрачность"));
    if (property == P::WordWrap)
        return menu.entry(QStringLiteral("Автоперенос"));
    return menu.entry(QStringLiteral("Авторазмер"));
}

void FormattingCommands::showCurrentLook() {
    const std::optional<LabelText> current = currentText();
    // With no text, or several selected, the font, style and alignment controls keep what they
    // show.
    if (!current || selectedComponents().size() > 1) {
        // A picture's switches, which no text holds.
        if (current)
            return;
        for (FormatProperty property : kSwitches) {
            // A switch with no value for the current component leaves its button and entry as they
            // are.
            if (const std::optional<bool> on = currentSwitch(property)) {
                toggleButton(property)->setChecked(*on);
                menuToggle(property)->setChecked(*on);
            }
        }
        return;
    }
    MainToolBars& bars = m_form.toolBars();
    // The stored name, even where a substitute draws it.
    showEditText(bars.fontNames, current->font.name);
    showEditText(bars.fontSizes, QString::number(current->font.size));
    bars.bold->setChecked(current->font.bold);
    bars.italic->setChecked(current->font.italic);
    bars.underline->setChecked(current->font.underline);
    for (FormatProperty property : kSwitches) {
        toggleButton(property)->setChecked(switchOf(*current, property));
        menuToggle(property)->setChecked(switchOf(*current, property));
    }
    // The entry index is derived from the text's alignment and layout pair.
    showAlignment(alignmentEntryIndex(current->alignment, current->layout));
}

void FormattingCommands::showAlignment(int entry) {
    MainToolBars& bars = m_form.toolBars();
    const ComponentMenu& menu = m_editor.componentMenu();
    // The toolbar and menu entry lists share one index.
    bars.alignmentEntries[entry]->setChecked(true);
    menu.alignmentEntries()[entry]->setChecked(true);
    const QIcon icon = bars.alignmentEntries[entry]->icon();
    menu.alignmentSubmenu()->setIcon(icon);
    // While a sample is current, only the menu's submenu icon follows; the toolbar button keeps
    // its icon.
    if (!currentLabelSample())
        bars.alignmentButton->setIcon(icon);
}

} // namespace zl
