// libFuzzer target: any Config.INI reads into settings that the editor
// writes back in a form it reads unchanged.

#include "fuzzcheck.h"
#include "platform/inifile.h"
#include "shell/programsettings.h"

using namespace zl;

namespace {

QByteArray written(const ProgramSettings& settings) {
    IniFile ini;
    settings.write(ini);
    return ini.toBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile file = IniFile::fromBytes(bytesOf(data, size));
    ProgramSettings settings;
    settings.read(file);
    const QByteArray first = written(settings);
    ProgramSettings again;
    require(again.read(IniFile::fromBytes(first)), "written settings are of this version");
    require(written(again) == first, "settings written and read write unchanged");
    return 0;
}
