/*
 * Reads and writes the compile dialog's settings as INI keys, both in the editor's own settings
 * file and in a compiled package's player settings file. On the way out the computer name is
 * normalised and then enciphered. On the way in it is deciphered only when it is present.
 */
#include "output/compilesettings.h"

#include "platform/inifile.h"
#include "project/files/cipher.h"

namespace zl {
namespace {

const QString kTestGeneral = QStringLiteral("TestGeneral");
const QString kZelanto = QStringLiteral("Zelanto");
const QString kCompName = QStringLiteral("CompName");
const QString kDataBaseDir = QStringLiteral("DataBaseDir");
const QString kSoundLimit = QStringLiteral("SoundLimit");
const QString kShowWait = QStringLiteral("ShowWait");

// The keys both files begin with, in the order the player's file has them.
void writeCommonKeys(IniFile& ini, const CompileSettings& settings) {
    // The name is normalised before enciphering, so both files hold it the way storedComputerName
    // shapes it.
    ini.writeString(kTestGeneral, kCompName,
                    encipherText(storedComputerName(settings.computerName)));
    ini.writeString(kZelanto, kDataBaseDir, settings.resultsFolder);
    ini.writeBool(kTestGeneral, kSoundLimit, settings.soundsOff);
}

} // namespace

// For example, "Lab pc" becomes "LAB PC", and a 50-character name keeps its first 40.
QString storedComputerName(const QString& typed) {
    return typed.toUpper().left(kComputerNameLength);
}

CompileSettings readCompileSettings(const IniFile& ini) {
    CompileSettings settings;
    if (ini.valueExists(kTestGeneral, kCompName))
        settings.computerName = decipherText(ini.readString(kTestGeneral, kCompName));
    settings.resultsFolder = ini.readString(kZelanto, kDataBaseDir);
    settings.soundsOff = ini.readBool(kTestGeneral, kSoundLimit, false);
    settings.showLoading = ini.readBool(kTestGeneral, kShowWait, false);
    return settings;
}

void writeCompileSettings(IniFile& ini, const CompileSettings& settings) {
    writeCommonKeys(ini, settings);
    ini.writeBool(kTestGeneral, kShowWait, settings.showLoading);
}

// This differs from the editor's file only by the two extra keys written before ShowWait.
void writePlayerSettings(IniFile& ini, const CompileSettings& settings) {
    writeCommonKeys(ini, settings);
    ini.writeBool(kTestGeneral, QStringLiteral("MenuFile"), true);
    ini.writeBool(kTestGeneral, QStringLiteral("SaveIni"), true);
    ini.writeBool(kTestGeneral, kShowWait, settings.showLoading);
}

} // namespace zl
