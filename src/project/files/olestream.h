#pragma once

#include <QByteArray>
#include <optional>

namespace zl {

// The file of an embedded object (`<i>.ole`): the signature "BDOC", the
// draw aspect and the length of the object's storage, then the storage,
// integers little-endian. The storage is the object server's own document.
struct OleStream {
    static constexpr int kContentAspect = 1;

    qint32 aspect = kContentAspect;
    QByteArray storage;

    bool operator==(const OleStream&) const = default;
};

// Nothing when the bytes are not such a stream: another signature, or a
// length that runs past the end.
std::optional<OleStream> readOleStream(const QByteArray& bytes);
QByteArray writeOleStream(const OleStream& stream);

} // namespace zl
