/*
 * Keeps an action list in an exchange folder's Buffer.ini, section Info: AllActions holds the
 * count and keys 1 to kMaxActions hold the entries.
 */
#include "project/model/actionbuffer.h"

#include "platform/inifile.h"
#include "project/model/actionmodel.h"

#include <QDir>

namespace zl {
namespace {

const QString kInfo = QStringLiteral("Info");
const QString kAllActions = QStringLiteral("AllActions");

QString bufferPath(const QString& exchangeFolder) {
    return QDir(exchangeFolder).filePath(QStringLiteral("Buffer.ini"));
}

} // namespace

// error must point to a string; it is set on both failure paths.
bool writeActionBuffer(const QString& exchangeFolder, const QStringList& actions, QString* error) {
    if (!QDir().mkpath(exchangeFolder)) {
        *error = QStringLiteral("Не удалось создать папку обмена: ") + exchangeFolder;
        return false;
    }
    IniFile buffer(bufferPath(exchangeFolder));
    // A list longer than kMaxActions is cut. Every numbered key past the count is deleted, so a
    // shorter list leaves no old entries behind.
    const int count = int(std::min<qsizetype>(actions.size(), kMaxActions));
    buffer.writeInteger(kInfo, kAllActions, count);
    for (int k = 1; k <= kMaxActions; ++k) {
        if (k <= count)
            buffer.writeString(kInfo, QString::number(k), actions[k - 1]);
        else
            buffer.deleteKey(kInfo, QString::number(k));
    }
    if (buffer.save())
        return true;
    *error = QStringLiteral("Не удалось записать буфер обмена: ") + buffer.errorString();
    return false;
}

QStringList readActionBuffer(const QString& exchangeFolder) {
    const IniFile buffer(bufferPath(exchangeFolder));
    // The stored count is clamped to 0..kMaxActions, so a damaged count yields at most kMaxActions
    // entries.
    const int count = std::clamp(buffer.readInteger(kInfo, kAllActions, 0), 0, kMaxActions);
    QStringList actions;
    for (int k = 1; k <= count; ++k) {
        const QString action = buffer.readString(kInfo, QString::number(k));
        if (!action.isEmpty())
            actions.append(action);
    }
    return actions;
}

void keepActionBuffer(const IniFile& from, IniFile& to) {
    QStringList keys{kAllActions};
    for (int k = 1; k <= kMaxActions; ++k)
        keys.append(QString::number(k));
    for (const QString& key : keys) {
        // Only keys present in the source are written, and they are written as strings. Keys
        // absent from the source keep whatever the target has.
        if (from.valueExists(kInfo, key))
            to.writeString(kInfo, key, from.readString(kInfo, key));
    }
}

} // namespace zl
