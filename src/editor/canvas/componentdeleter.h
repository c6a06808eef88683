#pragma once

#include <QList>
#include <QObject>

namespace zl {

class Component;
class TFlash;
class MainWindow;

// The delete command: "Правка" → "Удалить", the toolbar button, the
// component menu's "Удалить" and "Удалить все", the Delete key and the
// canvas menu's "Очистить вопрос". What the
// page and the project knew of a deleted component goes with it.
class ComponentDeleter : public QObject {
    Q_OBJECT
public:
    explicit ComponentDeleter(MainWindow& form);

    // Deletes the selected components; nothing while the page itself is
    // the current object.
    void deleteSelection();
    // "Очистить вопрос": deletes every component of the page.
    void clearPage();
    // Deletes these components of the page, then makes the page the current
    // object and relabels the page tabs.
    void deleteComponents(const QList<Component*>& components);

private:
    void removeUnsavedMovie(const TFlash& flash);

    MainWindow& m_form;
};

} // namespace zl
