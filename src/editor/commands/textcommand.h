#pragma once

#include <QObject>

namespace zl {

class MainWindow;
class TextComponent;

// "Текст" (the component menu, Enter, the double click): the text dialog
// edits the text and font of the first selected component that shows a
// text, and gives both to every selected component that shows one.
class TextCommand : public QObject {
    Q_OBJECT
public:
    explicit TextCommand(MainWindow& form);

    void editSelection();

private:
    QList<TextComponent*> selectedTexts() const;
    void keepDialogSize();

    MainWindow& m_form;
};

} // namespace zl
