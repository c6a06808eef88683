#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

namespace zl {

class IniFile;

// The page folders `question/<n>` of a working directory.
class PageFolders {
public:
    explicit PageFolders(const QString& workingDirectory);

    QString questionFolder() const { return m_question; }
    // `question/<page>`; page 0 is the header and footer band.
    QString folderOf(int page) const;
    QString folderOf(const QString& name) const;
    // The page's file, `question/<page>/struct.ini`.
    QString pageFileOf(int page) const;

    // Of pages 1..lastPage, the one whose file was written last; 1 when
    // none has a file.
    int lastWrittenPage(int lastPage) const;

    // Renames page `from`'s folder to `to`'s name. A folder that does not
    // exist is passed over: a page that was never saved has none.
    void rename(int from, int to) const;
    void rename(const QString& from, const QString& to) const;

    // Deletes page `page`'s folder and gives the folders of the later pages
    // up to `lastPage` the number before theirs.
    void removeAndClose(int page, int lastPage) const;

    // Gives the folders of pages `page`..lastPage the number after theirs,
    // leaving page `page` without a folder: the reverse of removeAndClose.
    void openGap(int page, int lastPage) const;

    // Moves page `from`'s folder to position `to` through `question/temp`,
    // shifting the folders between by one.
    void move(int from, int to) const;

    // Hands the struct.ini of each page 0..lastPage that has one, the header
    // band's included, to `change`, and saves each file it reports changed.
    // When given, `mayChange` sees each file's bytes first: a file it turns
    // down is neither parsed nor written. Returns the bytes the changed files
    // held before, by page number.
    QMap<int, QByteArray>
    changePageFiles(int lastPage, const std::function<bool(IniFile&)>& change,
                    const std::function<bool(const QByteArray&)>& mayChange = {}) const;

    // The struct.ini bytes of each page 0..lastPage whose file `wanted`
    // accepts, by page number.
    QMap<int, QByteArray> pageFiles(int lastPage,
                                    const std::function<bool(const QByteArray&)>& wanted) const;

    // Writes page `page`'s struct.ini as it was read by pageFiles; false
    // when it could not be written.
    bool writePageFile(int page, const QByteArray& bytes) const;

private:
    QString m_question;
};

} // namespace zl
