/*
 * Adds the "Загрузить" editor command, which fills the current component from a file the author
 * picks: a picture into an image label or image answer, a movie into a Flash component, any other
 * type being ignored. Pictures go through a dialog whose filter is built from the kinds table and
 * Qt's readable formats; the bytes are read and handed to the component's loadPictureData, and an
 * empty read or a refused load gives one error message. Movies are read whole, written into the
 * working directory under a movie name, and that name is stored on the component only after the
 * write succeeds.
 */
#include "editor/commands/loadcommand.h"

#include "components/answers/imageanswer.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/parts/picturedata.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"
#include "project/files/moviefiles.h"

#include <QFile>
#include <QImageReader>

namespace zl {
namespace {

const QString kPictureCaption = QStringLiteral("Загрузить рисунок");
const QString kMovieCaption = QStringLiteral("Загрузить ролик");
const QString kMovieFilter = QStringLiteral("Файлы Flash Player Movie (*.swf)");

// The kinds the dialog offers one by one, each with the patterns of both
// cases: a file named "CAT.JPG" is as much a picture as "cat.jpg".
const QList<std::pair<QString, QStringList>>& pictureKinds() {
    // Built once, on the first call, and shared by the filter and the suffix list, so the "all
    // pictures" entry and the single kinds always agree.
    static const QList<std::pair<QString, QStringList>> kinds{
        {QStringLiteral("Точечные рисунки"), {QStringLiteral("bmp")}},
        {QStringLiteral("Рисунки GIF"), {QStringLiteral("gif")}},
        {QStringLiteral("Рисунки JPEG"), {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {QStringLiteral("Значки"), {QStringLiteral("ico")}},
        {QStringLiteral("Метафайлы"), {QStringLiteral("emf"), QStringLiteral("wmf")}},
        {QStringLiteral("Рисунки PNG"), {QStringLiteral("png")}},
        {QStringLiteral("Рисунки SVG"), {QStringLiteral("svg"), QStringLiteral("svgz")}},
    };
    return kinds;
}

QString patternsOf(const QStringList& suffixes) {
    QStringList patterns;
    for (const QString& suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    patterns.removeDuplicates();
    return patterns.join(QLatin1Char(' '));
}

// The table's suffixes come first, then every format Qt's image reader reports, lowercased;
// removing duplicates keeps the first of each, so "png" is listed once though both sources name
// it.
QStringList everyPictureSuffix() {
    QStringList suffixes;
    for (const auto& [name, kindSuffixes] : pictureKinds())
        suffixes += kindSuffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes.append(QString::fromLatin1(format).toLower());
    suffixes.removeDuplicates();
    return suffixes;
}

QString unreadablePicture(const QString& path) {
    return QStringLiteral("Не удалось загрузить рисунок из файла %1: файл не читается или не "
                          "является рисунком.")
        .arg(path);
}

} // namespace

// The command is owned by the window through its QObject parent; the registered action does
// nothing when no component is current.
LoadCommand::LoadCommand(MainWindow& form) : QObject(&form), m_form(form) {
    form.pageEditor().commands().add(EditorCommand::Load, [this] {
        if (Component* component = m_form.pageEditor().currentComponent())
            loadInto(*component);
    });
}

// The result looks like "Все рисунки (*.bmp *.BMP …);;Точечные рисунки (*.bmp *.BMP);;…;;Все файлы
// (*)": ";;" is how the Qt file dialog separates filters, and the first entry is the one it
// selects.
QString LoadCommand::pictureFilter() {
    QStringList filters{QStringLiteral("Все рисунки (%1)").arg(patternsOf(everyPictureSuffix()))};
    for (const auto& [name, suffixes] : pictureKinds())
        filters << QStringLiteral("%1 (%2)").arg(name, patternsOf(suffixes));
    filters << QStringLiteral("Все файлы (*)");
    return filters.join(QStringLiteral(";;"));
}

void LoadCommand::loadInto(Component& component) {
    switch (component.type()) {
    case ComponentType::ImageLabel:
    case ComponentType::ImageAnswer:
        return loadPicture(component);
    case ComponentType::Flash:
        // The static cast relies on type() reporting Flash only for a TFlash.
        return loadMovie(static_cast<TFlash&>(component));
    default:
        return;
    }
}

void LoadCommand::loadPicture(Component& component) {
    DialogService& dialogs = DialogService::instance();
    const QString path =
        dialogs.openFile(&m_form, kPictureCaption, pictureFilter(), m_form.project().FileName);
    // An empty path is a cancelled dialog: nothing changes and no message is shown.
    if (path.isEmpty())
        return;
    const QByteArray bytes = readPictureFile(path);
    bool loaded = false;
    // The cast picks which class loads the bytes; a component that is neither, or an empty read,
    // leaves loaded false and shows the error.
    if (auto* picture = qobject_cast<TImageLabel*>(&component))
        loaded = !bytes.isEmpty() && picture->loadPictureData(path, bytes);
    else if (auto* answer = qobject_cast<TImageAnswer*>(&component))
        loaded = !bytes.isEmpty() && answer->loadPictureData(path, bytes);
    if (!loaded)
        dialogs.error(&m_form, unreadablePicture(path));
}

// The movie's bytes are copied into the project whether or not anything here
// could play them, so the project carries it to where it is played.
void LoadCommand::loadMovie(TFlash& flash) {
    DialogService& dialogs = DialogService::instance();
    const QString path =
        dialogs.openFile(&m_form, kMovieCaption, kMovieFilter, m_form.project().FileName);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs.error(
            &m_form,
            QStringLiteral("Не удалось прочитать файл %1: %2").arg(path, file.errorString()));
        return;
    }
    const QString workingDirectory = m_form.workingDirectory();
    // A component that already holds a movie name keeps it, so a reloaded movie is written under
    // the same name; otherwise a new name is drawn in the working directory.
    const QString name =
        isMovieName(flash.randomName()) ? flash.randomName() : drawMovieName(workingDirectory);
    if (const QString error = writeMovie(workingDirectory, name, file.readAll());
        !error.isEmpty()) {
        dialogs.error(&m_form, QStringLiteral("Не удалось сохранить ролик: %1").arg(error));
        return;
    }
    // Set last, so a failed read or write leaves the component with the name it had.
    flash.setRandomName(name);
}

} // namespace zl
