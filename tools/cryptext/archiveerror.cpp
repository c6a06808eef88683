/*
 * Keeps the kind and message, the message also as the text of what().
 */
#include "cryptext/archiveerror.h"

namespace zl {

ArchiveError::ArchiveError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message) {}

} // namespace zl
