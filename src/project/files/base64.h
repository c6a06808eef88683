#pragma once

#include <QByteArray>
#include <QString>

namespace zl {

// Standard Base64 with "=" padding and no line breaks.
QString Base64Encode(const QByteArray& bytes);

// Lenient decoding for hand-edited settings files: characters outside the
// alphabet (blanks, line breaks, stray punctuation) are skipped, bytes are
// emitted per complete group of four, a padding mark ends the text and an
// incomplete group at the end is dropped. A padding mark in the first or
// second place of a group cannot carry a byte, so it ends the text too and
// that group yields nothing.
QByteArray Base64Decode(const QString& text);

} // namespace zl
