/*
 * Loads the player's settings, which it never writes. A settings file in the program directory
 * wins over the user's file under zelanto in the generic config folder. Any key or file that is
 * missing leaves the struct's defaults. Only the computer name is always filled: from the file,
 * else from the upper-cased host name.
 */
#include "player/run/playersettings.h"

#include "platform/inifile.h"
#include "platform/packagelayout.h"
#include "project/files/cipher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

namespace zl {

PlayerSettings PlayerSettings::read(const QString& programDirectory) {
    const QString own =
        QDir(programDirectory).filePath(QString::fromLatin1(package::kPlayerSettings));
    if (QFileInfo(own).isFile())
        return readFile(own);
    // This file is read even if it does not exist; readFile then gives the defaults.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/zelanto/") +
                         QString::fromLatin1(package::kPlayerSettings);
    return readFile(user);
}

PlayerSettings PlayerSettings::readFile(const QString& path) {
    PlayerSettings settings;
    const QString general = QStringLiteral("TestGeneral");
    // Without a file, every field keeps its default except compName, which is filled below.
    if (QFileInfo(path).isFile()) {
        const IniFile ini(path);
        // The computer name is stored enciphered, so it passes through decipherText.
        settings.compName = decipherText(ini.readString(general, QStringLiteral("CompName")));
        // Unlike the other keys, this one is read from the Zelanto section.
        settings.dataBaseDir =
            ini.readString(QStringLiteral("Zelanto"), QStringLiteral("DataBaseDir"));
        settings.soundLimit = ini.readBool(general, QStringLiteral("SoundLimit"), false);
        settings.menuFile = ini.readBool(general, QStringLiteral("MenuFile"), true);
        settings.saveIni = ini.readBool(general, QStringLiteral("SaveIni"), true);
        settings.showWait = ini.readBool(general, QStringLiteral("ShowWait"), false);
        const QString runPrograms =
            ini.readString(QStringLiteral("Player"), QStringLiteral("RunPrograms"));
        // Only "never", in any case, changes the default; any other value or no value leaves Ask.
        if (runPrograms.compare(u"never", Qt::CaseInsensitive) == 0)
            settings.runPrograms = RunPrograms::Never;
    }
    // A name of only blanks counts as empty, too.
    if (settings.compName.trimmed().isEmpty())
        settings.compName = QSysInfo::machineHostName().toUpper();
    return settings;
}

} // namespace zl
