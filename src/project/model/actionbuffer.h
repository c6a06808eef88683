#pragma once

#include <QString>
#include <QStringList>

namespace zl {

class IniFile;

// The clipboard text that says the exchange folder's Buffer.ini holds an
// action list.
inline constexpr char16_t kActionsMarker[] = u"#ActionsInBufferZelanto";

// Writes the list into `<exchangeFolder>/Buffer.ini`, section Info, keys
// AllActions and 1..n, keeping the component clipboard's keys of the file.
// The file is complete on disk when this returns true; on false `error` says
// why in the author's words. The jump target is never copied.
bool writeActionBuffer(const QString& exchangeFolder, const QStringList& actions, QString* error);

// The list the buffer holds: at most nine entries; empty entries are left
// out, as a list has no gaps.
QStringList readActionBuffer(const QString& exchangeFolder);

// Carries the action clipboard's keys from a buffer file into the one that
// replaces it, so that a copy of components does not take the copied
// actions away.
void keepActionBuffer(const IniFile& from, IniFile& to);

} // namespace zl
