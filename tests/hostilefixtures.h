#pragma once

#include <QString>

// A damaged file of tests/fixtures/hostile: files that once hung a reader or
// changed a page on saving it.
inline QString hostileFixturePath(const QString& name) {
    return QStringLiteral(ZL_TEST_DATA_DIR "/fixtures/hostile/") + name;
}
