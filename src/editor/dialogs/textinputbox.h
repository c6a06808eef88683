#pragma once

#include "platform/fontspec.h"

#include <QTextEdit>

class QMenu;

namespace zl {

// The text box of the text dialog. The whole text shows in one font, as the
// component that receives it will; texts that must stay on one line refuse
// Enter, and texts kept in capitals are shown in capitals as they are typed
// or pasted.
class TextInputBox : public QTextEdit {
    Q_OBJECT
public:
    explicit TextInputBox(QWidget* parent = nullptr);

    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }

    // Replaces the text; it takes the box's font.
    void showText(const QString& text);
    // Line breaks as "\n"; every other character as it stands.
    QString text() const;

    // Gives the font, colour included, to the whole text and to what is
    // typed next.
    void setWholeFont(const FontSpec& font);
    // The font of the first character (of the box when it is empty). The
    // character set, which the box does not show, and a stored colour value
    // that still gives the colour shown (a system colour) are kept.
    FontSpec fontAtStart() const;

    // "Вырезать", "Копировать", "Вставить", "Удалить".
    QMenu* editMenu() const { return m_menu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString fitted(const QString& text) const;
    void buildMenu();
    void updateMenu();

    bool m_singleLine = false;
    bool m_upperCase = false;
    FontSpec m_font;
    QMenu* m_menu;
};

} // namespace zl
