/*
 * Moves a PageDocument between memory and a page folder on disk. readFolder sorts the folder's
 * files into the two INI files and the payload map. writeFolder writes everything into a sibling
 * `~new` folder, moves the current folder aside to `~old`, renames the new one into place, and
 * only then deletes the old one.
 */
#include "project/files/pagedocument.h"

#include "platform/filewrite.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zl {
namespace {

const QString kStruct = QStringLiteral("struct.ini");
const QString kSounds = QStringLiteral("sounds.ini");

QString writeFiles(const QDir& folder, const PageDocument& page) {
    // Each write runs only while no earlier one has failed, so the first error is the one
    // returned; payload keys are used as file names just as they are.
    QString error = writeWholeFile(folder.filePath(kStruct), page.structIni.toBytes());
    if (error.isEmpty())
        error = writeWholeFile(folder.filePath(kSounds), page.soundsIni.toBytes());
    for (auto it = page.payloads.cbegin(); error.isEmpty() && it != page.payloads.cend(); ++it)
        error = writeWholeFile(folder.filePath(it.key()), it.value());
    return error;
}

} // namespace

bool PageDocument::readFolder(const QString& folder) {
    const QDir dir(folder);
    if (!QFileInfo(dir.filePath(kStruct)).isFile())
        return false;
    // Reset first, so a folder without sounds.ini reads as an empty one rather than keeping an
    // earlier read's contents.
    structIni = IniFile::fromBytes({});
    soundsIni = IniFile::fromBytes({});
    payloads.clear();
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(entry.filePath());
        // A file that cannot be opened is skipped without failing the read.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        const QString name = entry.fileName();
        // Case-insensitive, so "Struct.INI" fills structIni instead of becoming a payload.
        if (name.compare(kStruct, Qt::CaseInsensitive) == 0)
            structIni = IniFile::fromBytes(bytes);
        else if (name.compare(kSounds, Qt::CaseInsensitive) == 0)
            soundsIni = IniFile::fromBytes(bytes);
        else
            payloads.insert(name, bytes);
    }
    return true;
}

QString PageDocument::writeFolder(const QString& folder) const {
    const QString fresh = folder + QStringLiteral("~new");
    const QString old = folder + QStringLiteral("~old");
    // Leftovers of an interrupted earlier write are cleared so that mkpath and the renames below
    // do not meet them.
    DeleteTree(fresh, true);
    DeleteTree(old, true);
    if (!QDir().mkpath(fresh))
        return QStringLiteral("%1: не удалось создать папку").arg(fresh);
    if (const QString error = writeFiles(QDir(fresh), *this); !error.isEmpty()) {
        DeleteTree(fresh, true);
        return error;
    }
    // False on a page's first save, when there is nothing to move aside.
    const bool hadOld = QFileInfo(folder).isDir();
    if (hadOld && !QDir().rename(folder, old)) {
        DeleteTree(fresh, true);
        return QStringLiteral("%1: не удалось заменить папку").arg(folder);
    }
    if (!QDir().rename(fresh, folder)) {
        // Rolls back by giving the old folder its name again.
        if (hadOld)
            QDir().rename(old, folder);
        DeleteTree(fresh, true);
        return QStringLiteral("%1: не удалось заменить папку").arg(folder);
    }
    // The old folder goes only after the new one is in place; the result no longer depends on this
    // step.
    DeleteTree(old, true);
    return QString();
}

} // namespace zl
