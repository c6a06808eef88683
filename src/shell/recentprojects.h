#pragma once

#include <QString>
#include <QStringList>

namespace zl {

// The projects saved last, as Recent.ini keeps them: section `Editor`,
// `Count` and the keys "1".."Count" holding full paths, the most recent
// first. The file lives in the user's settings folder.
class RecentProjects {
public:
    static constexpr int kMaxCount = 5;

    explicit RecentProjects(QString filePath) : m_filePath(std::move(filePath)) {}

    const QString& filePath() const { return m_filePath; }

    // The stored paths in their order, empty keys left out; a path whose file
    // is gone is kept, since it may come back (a disk mounted later).
    QStringList entries() const;
    // The entries whose files exist: what the menu shows.
    QStringList existingEntries() const;

    // Puts the path at the top. A path already in the list moves up and the
    // entries below it close ranks, so none is lost while there is room; the
    // oldest falls off past kMaxCount. False when the file could not be
    // written; errorString() says why.
    bool add(const QString& path);
    QString errorString() const { return m_error; }

private:
    QString m_filePath;
    QString m_error;
};

} // namespace zl
