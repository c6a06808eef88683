#pragma once

#include <QObject>

namespace zl {

class TForm1;
class TextComponent;

// "Текст" (the component menu, Enter, the double click): the text dialog
// edits the text and font of the first selected component that shows a
// text, and gives both to every selected component that shows one.
class TextCommand : public QObject {
    Q_OBJECT
public:
    explicit TextCommand(TForm1& form);

    void editSelection();

private:
    QList<TextComponent*> selectedTexts() const;
    void keepDialogSize();

    TForm1& m_form;
};

} // namespace zl
