/*
 * Keeps each Flash component's movie as a `.swf` file in the working directory's Flash folder,
 * named by decimal digits. Each function that reads, writes or deletes a movie first passes the
 * name through isMovieName, so a stored name of anything but 1 to 8 digits reaches no file.
 * drawMovieName and pasteMovieIn pick fresh names through the injected NameDraw. copyMovieOut and
 * pasteMovieIn carry a movie out to an exchange folder and back in. namedMovies and namedMoviesOf
 * collect the names that the page files' TFlash sections hold.
 */
#include "project/files/moviefiles.h"

#include "platform/filewrite.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace zl {
namespace {

const QString kMovieSuffix = QStringLiteral(".swf");
// bounded(n) draws from 0 to n-1, so the largest name, 99999998, still has 8 digits and passes
// isMovieName.
constexpr quint32 kNameLimit = 99999999; // names are 0 to 99999998

QString moviePath(const QString& workingDirectory, const QString& name) {
    return QDir(movieFolder(workingDirectory)).filePath(name + kMovieSuffix);
}

} // namespace

QStringList namedMoviesOf(const IniFile& page) {
    QStringList names;
    for (const QString& section : page.sections()) {
        // The name is appended as stored, unchecked; the functions that touch files filter it
        // through isMovieName.
        if (page.readString(section, QStringLiteral("Type")) == QLatin1String("TFlash"))
            names.append(page.readString(section, QStringLiteral("RandomName")));
    }
    return names;
}

QString movieFolder(const QString& workingDirectory) {
    return QDir(workingDirectory).filePath(QStringLiteral("Flash"));
}

bool isMovieName(const QString& name) {
    // Anchored at both ends: "0042" matches, but "123456789", "12.swf" and "../7" do not.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,8}$"));
    return digits.match(name).hasMatch();
}

quint32 drawFromSystem() {
    return QRandomGenerator::system()->bounded(kNameLimit);
}

QString drawMovieName(const QString& workingDirectory, const NameDraw& draw) {
    QString name;
    do {
        // QString::number writes no leading zeros, so a draw of 4711 gives "4711".
        name = QString::number(draw());
    } while (QFileInfo::exists(moviePath(workingDirectory, name)));
    return name;
}

QByteArray readMovie(const QString& workingDirectory, const QString& name) {
    if (!isMovieName(name))
        return QByteArray();
    QFile file(moviePath(workingDirectory, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeMovie(const QString& workingDirectory, const QString& name, const QByteArray& bytes) {
    if (!isMovieName(name))
        return QStringLiteral("%1: недопустимое имя ролика").arg(name);
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(movieFolder(workingDirectory)))
        return QStringLiteral("%1: не удалось создать папку").arg(movieFolder(workingDirectory));
    return writeWholeFile(moviePath(workingDirectory, name), bytes);
}

QString copyMovieOut(const QString& workingDirectory, const QString& name, const QString& folder) {
    const QByteArray movie = readMovie(workingDirectory, name);
    // An existing but empty movie file is reported as not found too, since readMovie returns empty
    // bytes for both.
    if (movie.isEmpty())
        return QStringLiteral("%1: ролик не найден").arg(moviePath(workingDirectory, name));
    const QString path = QDir(folder).filePath(name + kMovieSuffix);
    QFile file(path);
    // WriteOnly truncates a copy left by an earlier copy, which is replaced whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    if (!writeAll(file, movie))
        return QStringLiteral("%1: %2").arg(path, writeFailure(file));
    return QString();
}

QString pasteMovieIn(const QString& folder, const QString& name, const QString& workingDirectory,
                     const NameDraw& draw) {
    if (!isMovieName(name))
        return QString();
    QFile file(QDir(folder).filePath(name + kMovieSuffix));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The fresh name is drawn against the project's Flash folder, not the exchange folder, and
    // only after the source has opened.
    const QString fresh = drawMovieName(workingDirectory, draw);
    // The writer's error text is dropped: the caller only sees an empty name.
    return writeMovie(workingDirectory, fresh, file.readAll()).isEmpty() ? fresh : QString();
}

QStringList namedMovies(const QString& workingDirectory, int pageCount, int skippedPage) {
    QStringList names;
    const QDir questions(QDir(workingDirectory).filePath(QStringLiteral("question")));
    // Inclusive of pageCount and starting at page 0, the header and footer band; pages without a
    // struct.ini are passed over.
    for (int n = 0; n <= pageCount; ++n) {
        const QString path = questions.filePath(QString::number(n) + QStringLiteral("/struct.ini"));
        if (n != skippedPage && QFileInfo::exists(path))
            names += namedMoviesOf(IniFile(path));
    }
    return names;
}

void removeMovie(const QString& workingDirectory, const QString& name) {
    if (isMovieName(name))
        QFile::remove(moviePath(workingDirectory, name));
}

} // namespace zl
