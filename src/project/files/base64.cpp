/*
 * Encoding is left to Qt. Decoding maps each character to a six-bit value or a marker, drops the
 * skipped ones and fills groups of four, and appendGroup turns each full group into up to three
 * bytes until a padding mark stops the loop.
 */
#include "project/files/base64.h"

#include <array>

namespace zl {
namespace {

// Negative, so neither marker can be mistaken for a value in 0..63.
constexpr int kPadding = -1;
constexpr int kSkipped = -2;

int sixBitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 26;
    if (u >= u'0' && u <= u'9')
        return u - u'0' + 52;
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    if (u == u'=')
        return kPadding;
    return kSkipped;
}

// Appends the bytes of one group of four values; false when a padding mark
// ends the text inside it.
bool appendGroup(const std::array<int, 4>& v, QByteArray& out) {
    if (v[0] == kPadding || v[1] == kPadding)
        return false;
    // Example "TWE=": the values 19, 22 and 4 followed by padding give 76|1 = 77 ('M'), then 96|1
    // = 97 ('a'), and the padding stops before a third byte.
    out.append(char((v[0] << 2) | (v[1] >> 4)));
    if (v[2] == kPadding)
        return false;
    out.append(char(((v[1] & 0x0F) << 4) | (v[2] >> 2)));
    if (v[3] == kPadding)
        return false;
    out.append(char(((v[2] & 0x03) << 6) | v[3]));
    return true;
}

} // namespace

QString Base64Encode(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray Base64Decode(const QString& text) {
    QByteArray out;
    std::array<int, 4> group{};
    int filled = 0;
    for (const QChar c : text) {
        const int value = sixBitValue(c);
        if (value == kSkipped)
            continue;
        group[filled++] = value;
        if (filled < 4)
            continue;
        if (!appendGroup(group, out))
            break;
        filled = 0;
    }
    return out;
}

} // namespace zl
