#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zl {

// The keyed text cipher of the project files. The player reads the same files,
// so these three values are part of the file format: a file written with other
// values cannot be read back.
inline constexpr quint16 kTextKey = 0x5C3E;
inline constexpr quint16 kKeyMultiplier = 0x9E37;
inline constexpr quint16 kKeyAddend = 0x2B71;

// The longest text the cipher holds, in bytes: the player counts lengths in
// 16 bits.
inline constexpr int kMaxCipherTextLength = 65535;

// Turns bytes into a single-line text of Base64 alphabet characters without
// padding: 2, 3 or 4 characters for every 1, 2 or 3 bytes.
QByteArray Encipher(const QByteArray& plain, quint16 key = kTextKey);

// The inverse of Encipher. A character outside the alphabet reads as "A". A
// lone character left at the end carries fewer than eight bits and yields no
// byte; Encipher never leaves one.
QByteArray Decipher(const QByteArray& cipher, quint16 key = kTextKey);

// The texts of the project files are code page 1251 bytes; these wrap the
// conversion so callers work with QString on both sides.
QString encipherText(const QString& text);
QString decipherText(const QString& cipherText);

} // namespace zl
