#pragma once

#include "components/core/formatsupport.h"
#include "platform/fontspec.h"

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>

class QAction;

namespace zl {

struct LabelText;
class Component;
class MainWindow;
class PageEditor;
class TextPart;

// The formatting commands of the editing toolbar, the component menu, the
// canvas menu and the keys: alignment, font, font colour, fill colour,
// transparency, word wrap and autosize. Each applies to the selected
// components whose type takes the property and skips the others; a sample
// of a label settings dialog that is the current object takes them instead.
class FormattingCommands : public QObject {
    Q_OBJECT
public:
    explicit FormattingCommands(MainWindow& form);

    void applyAlignment(int entry);
    void chooseFont();
    void applyFontName(const QString& name);
    void applyFontSize(int size);
    enum class Style { Bold, Italic, Underline };
    void applyStyle(Style style, bool on);
    void chooseFontColor();
    void chooseFillColor();
    void applyToggle(FormatProperty property, bool on);

    // The size box takes whole sizes from 1 to 99 only; "0" and "05",
    // typed on the way to a size, leave the fonts alone.
    static bool isUsableFontSize(const QString& text);

    // The current object's look, which the toolbar and the inspector show.
    // The text (its font, alignment and switches) of a text component or
    // sample; none for other objects.
    std::optional<LabelText> currentText() const;
    // The current object's own colours, Windows colour values; none for an
    // object without them.
    std::optional<int> currentFontColor() const;
    std::optional<int> currentFillColor() const;
    // Transparency, word wrap or autosize of the current object; none where
    // it has no such switch.
    std::optional<bool> currentSwitch(FormatProperty property) const;

private:
    void registerCommands();
    void connectToolBar();
    void watchFontSizeKeys();
    void toggleByKey(QAction* button, const std::function<void(bool)>& apply);

    // Runs `edit` on the text of every selected component whose type takes
    // `property`, or on the current sample.
    using TextEdit = std::function<void(LabelText&, ComponentType)>;
    void editTexts(FormatProperty property, const TextEdit& edit);
    QList<Component*> selectedComponents() const;
    TextPart* currentLabelSample() const;
    bool canvasIsCurrent() const;
    // A colour dialog starts from the current object's own colour, and from
    // the colour it held last when several components are selected or the
    // current object has none.
    QColor dialogColor(const std::optional<int>& own) const;
    void setPageColor(int winColor);

    // The editing toolbar shows the current text's font, styles, alignment
    // and switches.
    void showCurrentLook();
    void showAlignment(int entry);
    QAction* toggleButton(FormatProperty property) const;
    QAction* menuToggle(FormatProperty property) const;

    MainWindow& m_form;
    PageEditor& m_editor;
    // What the font and colour dialogs held last: they start from it when
    // several components are selected.
    FontSpec m_lastFont;
    QColor m_lastColor{Qt::black};
};

} // namespace zl
