#pragma once

#include "platform/inifile.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace zl {

// The files of one page folder held in memory: struct.ini, sounds.ini and
// the payload files of the components (pictures, embedded objects) by file
// name. The page writer and reader work on this; the folder on disk, the
// clipboard, undo and the preview are only places to keep it.
struct PageDocument {
    IniFile structIni;
    IniFile soundsIni;
    QMap<QString, QByteArray> payloads;

    // Reads the folder; false when it holds no struct.ini. A payload is any
    // other file of the folder.
    bool readFolder(const QString& folder);

    // Writes the page into `folder`. The new folder is written beside the old
    // one and swapped in, so a page is never left without its files: on any
    // failure the old folder stays as it was. Returns an empty text on
    // success, otherwise why it failed.
    QString writeFolder(const QString& folder) const;
};

} // namespace zl
