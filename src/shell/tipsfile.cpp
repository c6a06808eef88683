/*
 * Picks the tips file, preferring the user's own copy over the program's, and reads numbered tips
 * from its Tips section. draw picks a random number in range that differs from the last one
 * whenever it can.
 */
#include "shell/tipsfile.h"

#include <QDir>
#include <QFileInfo>

namespace zl {
namespace {

const QString kSection = QStringLiteral("Tips");
const QString kFileName = QStringLiteral("ETips.INI");

} // namespace

QString tipsFilePath(const QString& configFolder, const QString& programFolder) {
    const QString own = QDir(configFolder).filePath(kFileName);
    if (QFileInfo(own).isFile())
        return own;
    return QDir(programFolder).filePath(QStringLiteral("Config/") + kFileName);
}

int TipsFile::count() const {
    // A missing Count is read as one tip.
    return m_ini.readInteger(kSection, QStringLiteral("Count"), 1);
}

QString TipsFile::tip(int number) const {
    const QString text = m_ini.readString(kSection, QString::number(number));
    return text.isEmpty() ? kNothingToSay : text;
}

int TipsFile::draw(QRandomGenerator& random, int previous) const {
    const int tips = count();
    if (tips < 1)
        return 0;
    // With a single tip, or a previous number out of range such as the first draw's 0, any of
    // 1..count may come.
    if (tips == 1 || previous < 1 || previous > tips)
        return int(random.bounded(qint64(1), qint64(tips) + 1));
    // One of the others: a draw among count - 1 numbers that skips previous.
    const int drawn = int(random.bounded(1, tips));
    // For example, with count 5 and previous 3, drawn is 1..4; 3 and 4 shift to 4 and 5, giving 1,
    // 2, 4 or 5.
    return drawn >= previous ? drawn + 1 : drawn;
}

} // namespace zl
