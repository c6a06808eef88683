#pragma once

#include "platform/inifile.h"

#include <QRandomGenerator>
#include <QString>

namespace zl {

inline const QString kNothingToSay = QStringLiteral("Эээ... в общем нечего сказать... :-)");

// The tips file to read: ETips.INI of the user's settings folder when the
// user has one there, otherwise the one shipped in the program directory's
// Config folder.
QString tipsFilePath(const QString& configFolder, const QString& programFolder);

// The tips of ETips.INI: section `Tips`, `Count` and the keys "1".."Count".
class TipsFile {
public:
    explicit TipsFile(IniFile ini) : m_ini(std::move(ini)) {}

    int count() const;
    // The tip of that number; the "nothing to say" text when the key is
    // missing or empty.
    QString tip(int number) const;
    // A tip number from 1..count(), another than `previous` whenever there
    // is another; 0 when the file holds no tips.
    int draw(QRandomGenerator& random, int previous = 0) const;

private:
    IniFile m_ini;
};

} // namespace zl
