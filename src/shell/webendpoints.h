#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zl {

// An address from the program's web settings that the editor may use:
// https, or plain http to this computer itself (a local server standing in
// for the real one). Nothing for an empty setting, another scheme or an
// address without a host: the command that needs it stays disabled.
std::optional<QUrl> webEndpoint(const QString& setting);

// The new mail message that asks the authors for an update: to the address,
// subject "New Version", the body naming the installed version. Every part
// is URL-encoded, so no character of the address or the texts can end one
// part early or start another.
QUrl updateRequestMail(const QString& address, int installedVersion);

} // namespace zl
