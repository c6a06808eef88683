/*
 * Keeps the recent-project list in an INI file, reading it anew on each call and rewriting the
 * whole section on each add.
 */
#include "shell/recentprojects.h"

#include "platform/inifile.h"

#include <QFileInfo>

namespace zl {
namespace {

const QString kSection = QStringLiteral("Editor");
const QString kCount = QStringLiteral("Count");

} // namespace

QStringList RecentProjects::entries() const {
    const IniFile ini(m_filePath);
    const IniFile::SectionReader editor = ini.sectionReader(kSection);
    // Count is clamped to 0..5; for example, Count=9 reads only keys 1 to 5.
    const int count = qBound(0, editor.readInteger(kCount, 0), kMaxCount);
    QStringList paths;
    for (int k = 1; k <= count; ++k) {
        const QString path = editor.readString(QString::number(k));
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

QStringList RecentProjects::existingEntries() const {
    QStringList paths = entries();
    paths.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    return paths;
}

bool RecentProjects::add(const QString& path) {
    QStringList paths = entries();
    // Removes every copy of the exact path, so it is never listed twice.
    paths.removeAll(path);
    paths.prepend(path);
    paths = paths.mid(0, kMaxCount);

    IniFile ini(m_filePath);
    // Erasing first drops keys left over from a longer list before the new ones are written.
    ini.eraseSection(kSection);
    ini.writeInteger(kSection, kCount, int(paths.size()));
    for (int k = 1; k <= paths.size(); ++k)
        ini.writeString(kSection, QString::number(k), paths[k - 1]);
    const bool saved = ini.save();
    // A success clears an earlier error.
    m_error = saved ? QString() : ini.errorString();
    return saved;
}

} // namespace zl
