/*
 * Encipher XORs each byte with the high byte of a running 16-bit key, advances the key from the
 * resulting cipher byte, and packs the stream into Base64-alphabet characters, low bits first and
 * without padding. Decipher unpacks first and then undoes the XOR with the same key walk, so both
 * sides must start from the same key. The text wrappers convert through code page 1251 on the way
 * in and on the way out.
 */
#include "project/files/cipher.h"

#include "platform/codepage.h"

#include <array>

namespace zl {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<quint8, 256> makeInverseTable() {
    std::array<quint8, 256> table{}; // characters outside the alphabet stay 0, the value of "A"
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<quint8>(i);
    return table;
}

constexpr std::array<quint8, 256> kInverse = makeInverseTable();

// Both directions advance the key with the cipher byte, so they walk through
// the same key sequence.
quint16 nextKey(quint16 key, quint8 cipherByte) {
    // Computed in 32 bits and then truncated, so the key wraps modulo 65536.
    return static_cast<quint16>((quint32(key) + cipherByte) * kKeyMultiplier + kKeyAddend);
}

quint8 highByte(quint16 key) {
    return static_cast<quint8>(key >> 8);
}

QByteArray pack(const QByteArray& bytes) {
    QByteArray text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (qsizetype start = 0; start < bytes.size(); start += 3) {
        const qsizetype groupSize = qMin<qsizetype>(3, bytes.size() - start);
        quint32 value = 0;
        for (qsizetype i = 0; i < groupSize; ++i)
            value |= quint32(quint8(bytes[start + i])) << (8 * i);
        // The first character carries the lowest six bits.
        for (qsizetype i = 0; i <= groupSize; ++i)
            text.append(kAlphabet[(value >> (6 * i)) & 0x3F]);
    }
    return text;
}

QByteArray unpack(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    for (qsizetype start = 0; start < text.size(); start += 4) {
        const qsizetype groupSize = qMin<qsizetype>(4, text.size() - start);
        quint32 value = 0;
        for (qsizetype i = 0; i < groupSize; ++i)
            value |= quint32(kInverse[quint8(text[start + i])]) << (6 * i);
        // This yields one byte fewer than there are characters: four characters give three bytes,
        // and a single character gives none.
        for (qsizetype i = 0; i + 1 < groupSize; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return bytes;
}

} // namespace

QByteArray Encipher(const QByteArray& plain, quint16 key) {
    QByteArray stream(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const quint8 cipherByte = quint8(plain[i]) ^ highByte(key);
        stream[i] = static_cast<char>(cipherByte);
        key = nextKey(key, cipherByte);
    }
    return pack(stream);
}

QByteArray Decipher(const QByteArray& cipher, quint16 key) {
    QByteArray plain = unpack(cipher);
    for (char& byte : plain) {
        // The cipher byte is saved before the byte is overwritten, because the key advances from
        // it.
        const quint8 cipherByte = quint8(byte);
        byte = static_cast<char>(cipherByte ^ highByte(key));
        key = nextKey(key, cipherByte);
    }
    return plain;
}

QString encipherText(const QString& text) {
    return QString::fromLatin1(Encipher(toCp1251(text)));
}

QString decipherText(const QString& cipherText) {
    return fromCp1251(Decipher(toCp1251(cipherText)));
}

} // namespace zl
