#pragma once

#include <QObject>
#include <QString>

namespace zl {

class TComponent;
class TFlash;
class TForm1;

// "Загрузить": a picture into a picture or a picture answer, a movie into a
// Flash component, chosen in the file dialog of the editor's dialog service.
class LoadCommand : public QObject {
    Q_OBJECT
public:
    explicit LoadCommand(TForm1& form);

    // The filter of the picture dialog: every format a picture is read
    // from, then the usual kinds one by one.
    static QString pictureFilter();

    void loadInto(TComponent& component);

private:
    void loadPicture(TComponent& component);
    void loadMovie(TFlash& flash);

    TForm1& m_form;
};

} // namespace zl
