#pragma once

#include "platform/wincolor.h"

#include <QString>

namespace zl {

// A font as the files store it: face, Windows colour, character set, size in
// points and the four styles.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    int color = wincolor::clBlack;
    int charset = 0;
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec&) const = default;
};

} // namespace zl
