#include "cryptext/rar/rarname.h"

#include <QStringDecoder>
#include <map>

namespace zl {

namespace {

// Two-bit kinds of the compact UTF-16 form, four to a flag byte, first in the
// high bits.
enum UnitKind : quint8 {
    LowByteOnly = 0,   // one byte, high byte zero
    LowWithCommon = 1, // one byte, high byte is the common one
    FullUnit = 2,      // two bytes, low then high
    RunFromAscii = 3,  // a run copied from the ASCII stand-in
};

// The high byte most units share, so that most units need one byte.
quint8 commonHighByte(const QString& name) {
    std::map<quint8, int> counts;
    for (QChar c : name)
        if (c.row() != 0)
            ++counts[c.row()];
    quint8 best = 0;
    int bestCount = 0;
    for (const auto& [high, count] : counts)
        if (count > bestCount) {
            best = high;
            bestCount = count;
        }
    return best;
}

} // namespace

RarName::Field RarName::encode(const QString& name) {
    bool ascii = true;
    for (QChar c : name)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return {name.toLatin1(), false};

    QByteArray standIn;
    for (QChar c : name)
        standIn.append(c.unicode() < 0x80 ? char(c.unicode()) : '_');
    return {standIn + '\0' + packUtf16(name), true};
}

QByteArray RarName::packUtf16(const QString& name) {
    const quint8 high = commonHighByte(name);
    QByteArray packed(1, char(high));
    int flagsAt = -1;
    for (int i = 0; i < name.size(); ++i) {
        if (i % 4 == 0) {
            flagsAt = packed.size();
            packed.append('\0');
        }
        const QChar c = name.at(i);
        UnitKind kind = FullUnit;
        if (c.row() == 0)
            kind = LowByteOnly;
        else if (c.row() == high)
            kind = LowWithCommon;
        packed[flagsAt] = char(quint8(packed[flagsAt]) | (kind << (6 - 2 * (i % 4))));
        packed.append(char(c.cell()));
        if (kind == FullUnit)
            packed.append(char(c.row()));
    }
    return packed;
}

QString RarName::decode(const QByteArray& bytes, bool unicode) {
    const qsizetype zero = bytes.indexOf('\0');
    if (!unicode || zero < 0)
        return decodeBytes(zero < 0 ? bytes : bytes.left(zero));
    return unpackUtf16(bytes.left(zero), bytes.mid(zero + 1));
}

QString RarName::unpackUtf16(const QByteArray& ascii, const QByteArray& packed) {
    QString name;
    if (packed.isEmpty())
        return name;
    const auto at = [&](qsizetype i) { return quint8(packed.at(i)); };
    const quint8 high = at(0);
    qsizetype pos = 1;
    quint8 flags = 0;
    int flagBits = 0;
    while (pos < packed.size()) {
        if (flagBits == 0) {
            flags = at(pos++);
            flagBits = 8;
            if (pos >= packed.size())
                break;
        }
        switch (flags >> 6) {
        case LowByteOnly:
            name.append(QChar(at(pos++)));
            break;
        case LowWithCommon:
            name.append(QChar(at(pos++), high));
            break;
        case FullUnit:
            if (pos + 1 >= packed.size())
                return name;
            name.append(QChar(at(pos), at(pos + 1)));
            pos += 2;
            break;
        case RunFromAscii: {
            const quint8 length = at(pos++);
            const bool corrected = length & 0x80;
            if (corrected && pos >= packed.size())
                return name;
            const quint8 correction = corrected ? at(pos++) : 0;
            for (int n = (length & 0x7f) + 2; n > 0 && name.size() < ascii.size(); --n) {
                const quint8 base = quint8(ascii.at(name.size()));
                name.append(corrected ? QChar(quint8(base + correction), high) : QChar(base));
            }
            break;
        }
        }
        flags = quint8(flags << 2);
        flagBits -= 2;
    }
    return name;
}

// Names without the Unicode form come from readers' own systems; UTF-8 is
// what a Unix system writes, and anything else is kept byte for byte.
QString RarName::decodeBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString name = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : name;
}

} // namespace zl
