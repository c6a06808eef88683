// libFuzzer target: any config.ini either is refused or opens as a project
// that saving and opening again leaves as it is.

#include "fuzzcheck.h"
#include "platform/inifile.h"
#include "project/files/projectsettings.h"
#include "project/model/project.h"

using namespace zl;

namespace {

// What opening the project does with the file, and what saving it writes.
bool openAndSave(const IniFile& file, QByteArray& saved) {
    Project project;
    if (!ReadProjectSettings(project, file))
        return false;
    project.RefreshPageLabels();
    for (int p = 1; p <= project.Questions.Count; ++p)
        project.tabCaption(p);
    IniFile written;
    WriteProjectSettings(project, written);
    saved = written.toBytes();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile file = IniFile::fromBytes(bytesOf(data, size));
    readPasswordSettings(file);
    QByteArray first;
    if (!openAndSave(file, first))
        return 0;
    QByteArray second;
    require(openAndSave(IniFile::fromBytes(first), second), "a saved project opens");
    require(second == first, "a project saved and opened saves unchanged");
    return 0;
}
