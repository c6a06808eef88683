#pragma once

#include <QObject>
#include <QString>

namespace zl {

class Component;
class TFlash;
class MainWindow;

// "Загрузить": a picture into a picture or a picture answer, a movie into a
// Flash component, chosen in the file dialog of the editor's dialog service.
class LoadCommand : public QObject {
    Q_OBJECT
public:
    explicit LoadCommand(MainWindow& form);

    // The filter of the picture dialog: every format a picture is read
    // from, then the usual kinds one by one.
    static QString pictureFilter();

    void loadInto(Component& component);

private:
    void loadPicture(Component& component);
    void loadMovie(TFlash& flash);

    MainWindow& m_form;
};

} // namespace zl
