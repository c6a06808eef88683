#include "platform/codepage.h"

#include <QHash>

namespace zl {
namespace {

// Unicode code points of the bytes 0x80..0xFF; 0 marks the one unassigned byte (0x98).
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

char16_t decodeUpper(unsigned char byte) {
    if (byte >= 0xC0)
        return char16_t(0x0410 + (byte - 0xC0)); // А..я are contiguous in both
    const char16_t code = kUpperHalf[byte - 0x80];
    return code ? code : char16_t(0x0098); // keep the unassigned byte round-trippable
}

const QHash<char16_t, char>& encodeTable() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.insert(decodeUpper(static_cast<unsigned char>(b)), static_cast<char>(b));
        return t;
    }();
    return table;
}

} // namespace

QString fromCp1251(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte < 0x80 ? QChar(byte) : QChar(decodeUpper(byte)));
    }
    return text;
}

QByteArray toCp1251(const QString& text, bool* lossy) {
    QByteArray bytes;
    bytes.reserve(text.size());
    bool lost = false;
    const auto& table = encodeTable();
    // Walk code points, not UTF-16 units: a character beyond the basic plane
    // is one character and becomes one "?".
    for (const char32_t code : QStringView(text).toUcs4()) {
        if (code < 0x80) {
            bytes.append(static_cast<char>(code));
            continue;
        }
        const auto it = code > 0xFFFF ? table.constEnd() : table.constFind(char16_t(code));
        if (it != table.constEnd()) {
            bytes.append(it.value());
        } else {
            bytes.append('?');
            lost = true;
        }
    }
    if (lossy)
        *lossy = lost;
    return bytes;
}

} // namespace zl
