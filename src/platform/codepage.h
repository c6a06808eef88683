#pragma once

#include <QByteArray>
#include <QString>

namespace zl {

// The files the editor shares with the player hold their texts in the Windows
// Cyrillic code page 1251. The conversion happens only where bytes meet disk.
QString fromCp1251(const QByteArray& bytes);

// A character that code page 1251 cannot hold becomes "?"; *lossy is set when
// that happened, so the caller can tell the author.
QByteArray toCp1251(const QString& text, bool* lossy = nullptr);

} // namespace zl
