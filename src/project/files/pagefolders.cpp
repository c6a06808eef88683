/*
 * Renames page folders under `question` so they follow page insertions, deletions and moves, and
 * reads or rewrites page files in bulk. Renames pass over absent folders, so a page that was never
 * saved costs nothing. The walk order matters: removeAndClose and move walk away from the hole
 * they leave, and openGap walks down from the end, so each rename targets a name that is already
 * free. Bulk reads and writes go through pageFileOf, page 0 included.
 */
#include "project/files/pagefolders.h"

#include "platform/folders.h"
#include "platform/inifile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zl {
namespace {

const QString kTemp = QStringLiteral("temp");

} // namespace

PageFolders::PageFolders(const QString& workingDirectory)
    : m_question(QDir(workingDirectory).filePath(QStringLiteral("question"))) {}

QString PageFolders::folderOf(int page) const {
    return folderOf(QString::number(page));
}

QString PageFolders::folderOf(const QString& name) const {
    return QDir(m_question).filePath(name);
}

void PageFolders::rename(int from, int to) const {
    rename(QString::number(from), QString::number(to));
}

void PageFolders::rename(const QString& from, const QString& to) const {
    // The target name is expected to be free, as the callers' walk order leaves it.
    if (QFileInfo(folderOf(from)).isDir())
        QDir().rename(folderOf(from), folderOf(to));
}

void PageFolders::removeAndClose(int page, int lastPage) const {
    DeleteTree(folderOf(page), true);
    // Removing page 2 of 5 deletes 2, then renames 3 to 2, 4 to 3 and 5 to 4.
    for (int p = page + 1; p <= lastPage; ++p)
        rename(p, p - 1);
}

void PageFolders::openGap(int page, int lastPage) const {
    // Opening page 3 of 5 renames 5 to 6, then 4 to 5, then 3 to 4.
    for (int p = lastPage; p >= page; --p)
        rename(p, p + 1);
}

void PageFolders::move(int from, int to) const {
    // A temp folder left by an interrupted move would block the rename.
    DeleteTree(folderOf(kTemp), true);
    // Moving 2 to 5: 2 goes to temp, then 3, 4 and 5 each step down one, and temp becomes 5.
    // Moving 5 to 2: 5 goes to temp, 4, 3 and 2 each step up one, and temp becomes 2.
    rename(QString::number(from), kTemp);
    if (from < to) {
        for (int k = from + 1; k <= to; ++k)
            rename(k, k - 1);
    } else {
        for (int k = from - 1; k >= to; --k)
            rename(k, k + 1);
    }
    rename(kTemp, QString::number(to));
}

QString PageFolders::pageFileOf(int page) const {
    return folderOf(page) + QStringLiteral("/struct.ini");
}

int PageFolders::lastWrittenPage(int lastPage) const {
    // Stays at 1 when no page has a file, since lastModified of a missing file is invalid.
    int latest = 1;
    QDateTime latestTime;
    for (int page = 1; page <= lastPage; ++page) {
        const QDateTime written = QFileInfo(pageFileOf(page)).lastModified();
        // The strict comparison lets a tie keep the lower page.
        if (written.isValid() && (!latestTime.isValid() || written > latestTime)) {
            latest = page;
            latestTime = written;
        }
    }
    return latest;
}

QMap<int, QByteArray>
PageFolders::changePageFiles(int lastPage, const std::function<bool(IniFile&)>& change,
                             const std::function<bool(const QByteArray&)>& mayChange) const {
    QMap<int, QByteArray> files = pageFiles(lastPage, mayChange);
    for (auto file = files.begin(); file != files.end();) {
        IniFile ini = IniFile::fromBytes(file.value());
        // A file that change leaves unchanged, or that fails to save, is dropped, so the result
        // holds the earlier bytes of only the files actually rewritten.
        if (change(ini) && ini.saveAs(pageFileOf(file.key())))
            ++file;
        else
            file = files.erase(file);
    }
    return files;
}

QMap<int, QByteArray>
PageFolders::pageFiles(int lastPage, const std::function<bool(const QByteArray&)>& wanted) const {
    QMap<int, QByteArray> files;
    for (int page = 0; page <= lastPage; ++page) {
        QFile file(pageFileOf(page)); // a folder of that name does not open
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = file.readAll();
        // An empty filter accepts every file.
        if (!wanted || wanted(bytes))
            files.insert(page, std::move(bytes));
    }
    return files;
}

bool PageFolders::writePageFile(int page, const QByteArray& bytes) const {
    QSaveFile file(pageFileOf(page));
    // QSaveFile replaces the file only on commit; after a short write commit is not reached and
    // the old file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace zl
