/*
 * Stores a Project in a config.ini document and reads it back. The writer clears the document and
 * then writes the version, the General and Script keys, one section per page and one section per
 * group field. The reader checks the page, group and placeholder counts first and only then fills
 * the project part by part, so a rejected file changes nothing. Both directions share the same key
 * tables (kGeometryKeys and the RecordField tables), so a key added to a table is written and read
 * alike. The test name, comment and password go through encipherText on the way out and through
 * decipherText on the way in.
 */
#include "project/files/projectsettings.h"

#include "platform/inifile.h"
#include "project/files/cipher.h"
#include "project/files/recordfield.h"
#include "project/model/project.h"
#include "project/model/testparameterrules.h"

namespace zl {
namespace {

const QString kInfo = QStringLiteral("Info");
const QString kGeneral = QStringLiteral("General");
const QString kScript = QStringLiteral("Script");
const QString kProjectVersion = QStringLiteral("2.0");

struct GeometryKey {
    const char* name;
    int PageGeometry::*member;
    int missing; // the value of a missing key
};
// Read and written in this order, all in General. A file without MyPanelColor gets
// wincolor::clBtnFace; the other three get 0.
const GeometryKey kGeometryKeys[] = {
    {"MyPanelWidth", &PageGeometry::Width, 0},
    {"MyPanelColor", &PageGeometry::Color, wincolor::clBtnFace},
    {"MyPanelHeight", &PageGeometry::Height, 0},
    {"ColontHeight", &PageGeometry::HeaderHeight, 0},
};

const RecordField<TestParameters> kParameterFields[] = {
    {"RunTest", &TestParameters::RunTest},
    {"EditTest", &TestParameters::EditTest},
    {"TestTimeCheck", &TestParameters::TestTimeCheck},
    {"TestTimeMin", &TestParameters::TestTimeMin},
    {"TestTimeSec", &TestParameters::TestTimeSec},
    {"LimitQCheck", &TestParameters::LimitQCheck},
    {"TestRandom", &TestParameters::TestRandom},
    {"LimitQ", &TestParameters::LimitQ},
    {"DescriptionCheck", &TestParameters::DescriptionCheck},
    {"TestFullScreen", &TestParameters::TestFullScreen},
    {"BlockSystemKeyboard", &TestParameters::BlockSystemKeyboard},
};

const RecordField<PageRecord> kPageFields[] = {
    {"Anchor", &PageRecord::Anchor}, {"Explanation", &PageRecord::Explanation},
    {"Index", &PageRecord::Index},   {"Group", &PageRecord::Group},
    {"Name", &PageRecord::Name},     {"PanelIf", &PageRecord::PanelIf},
    {"Big", &PageRecord::Big},       {"MyElse", &PageRecord::MyElse},
    {"Value", &PageRecord::Value},   {"Value2", &PageRecord::Value2},
    {"Value3", &PageRecord::Value3},
};

// Groups are stored by field: one section per field, one key per group.
const RecordField<QuestionGroup> kGroupFields[] = {
    {"Color", &QuestionGroup::Color},   {"Count", &QuestionGroup::Count},
    {"Name", &QuestionGroup::Name},     {"QParent", &QuestionGroup::QParent},
    {"Random", &QuestionGroup::Random}, {"Vis", &QuestionGroup::Vis},
};
// The values a group takes for each key its sections lack, given in QuestionGroup's member order.
// The text is the same one a missing placeholder caption or name gets.
const QuestionGroup kStoredGroupDefaults{0, true, 0, QStringLiteral("Ошибка"), 0, 0};

const QString kMissingScriptText = QStringLiteral("Ошибка");

// Placeholder keys carry the entry's number: scriptKey("ScriptName", 7) gives "ScriptName7".
QString scriptKey(const char* name, int n) {
    return QLatin1String(name) + QString::number(n);
}

// Only text and number placeholders are the author's; other kinds get no key.
int storedScriptType(ScriptKind kind) {
    // A missing ScriptType key reads back as 1 in readScripts, so an entry of another kind,
    // written with no key, comes back as Text.
    switch (kind) {
    case ScriptKind::Text:
        return 1;
    case ScriptKind::Number:
        return 2;
    default:
        return 0;
    }
}

// Writes the page table's Count and Last, the geometry and ScriptCount as integers. It then writes
// the parameters that storableTestParameters returns for the project, not project.Parameters as
// such.
void writeTestSettings(const Project& project, IniFile& ini) {
    ini.writeInteger(kGeneral, QStringLiteral("Count"), project.Questions.Count);
    ini.writeInteger(kGeneral, QStringLiteral("Last"), project.Questions.Last);
    for (const GeometryKey& key : kGeometryKeys)
        ini.writeInteger(kGeneral, QLatin1String(key.name), project.Geometry.*key.member);
    ini.writeInteger(kScript, QStringLiteral("ScriptCount"), project.ScriptCount);

    const TestParameters parameters = storableTestParameters(project);
    // The three texts are enciphered; readTestParameters deciphers the same keys.
    ini.writeString(kGeneral, QStringLiteral("NameOfTest"), encipherText(parameters.NameOfTest));
    ini.writeString(kGeneral, QStringLiteral("CommentOfTest"),
                    encipherText(parameters.CommentOfTest));
    ini.writeString(kGeneral, QStringLiteral("PasswordOfTest"),
                    encipherText(parameters.PasswordOfTest));
    for (const auto& field : kParameterFields)
        writeField(ini, kGeneral, QLatin1String(field.name), parameters, field);
}

void writeUserScripts(const Project& project, IniFile& ini) {
    // Only entries past the built-in ones are stored, numbered from kBuiltInScriptCount + 1 up to
    // ScriptCount, so the Scripts table must reach that index.
    for (int n = kBuiltInScriptCount + 1; n <= project.ScriptCount; ++n) {
        const Placeholder& script = project.Scripts[n];
        ini.writeString(kScript, scriptKey("ScriptCaption", n), script.Caption);
        ini.writeString(kScript, scriptKey("ScriptName", n), script.Name);
        if (const int type = storedScriptType(script.Kind))
            ini.writeInteger(kScript, scriptKey("ScriptType", n), type);
    }
}

void writePages(const Project& project, IniFile& ini) {
    // Each page gets a section named by its number: page 3's fields go to section [3] as Name=...,
    // Group=... and so on.
    for (int n = 1; n <= project.Questions.Count; ++n) {
        for (const auto& field : kPageFields)
            writeField(ini, QString::number(n), QLatin1String(field.name),
                       project.Questions.Pages[n], field);
    }
}

void writeGroups(const Project& project, IniFile& ini) {
    // One section per field and one key per index: group 2's name lands in section [Name] under
    // key 2. GlobalCount is written after the loops.
    for (int i = 0; i < project.GroupCount; ++i) {
        for (const auto& field : kGroupFields)
            writeField(ini, QLatin1String(field.name), QString::number(i), project.Groups[i],
                       field);
    }
    ini.writeInteger(kGeneral, QStringLiteral("GlobalCount"), project.GroupCount);
}

TestParameters readTestParameters(const IniFile& ini) {
    TestParameters parameters;
    // A missing name or comment is an empty text, not the decipherment of a default.
    parameters.NameOfTest = decipherText(ini.readString(kGeneral, QStringLiteral("NameOfTest")));
    parameters.CommentOfTest =
        decipherText(ini.readString(kGeneral, QStringLiteral("CommentOfTest")));
    parameters.PasswordOfTest =
        decipherText(ini.readString(kGeneral, QStringLiteral("PasswordOfTest")));
    // Flags and numbers whose keys are missing keep the values of a value-initialised
    // TestParameters.
    for (const auto& field : kParameterFields)
        readField(ini, kGeneral, QLatin1String(field.name), parameters, field, TestParameters{});
    return parameters;
}

PageGeometry readGeometry(const IniFile& ini) {
    PageGeometry geometry;
    for (const GeometryKey& key : kGeometryKeys)
        geometry.*key.member = ini.readInteger(kGeneral, QLatin1String(key.name), key.missing);
    return geometry;
}

// The built-in entries are the program's own and are never read.
PlaceholderTable readScripts(const IniFile& ini, int scriptCount) {
    // The table starts from the built-in entries and is grown to scriptCount + 4 slots, so every
    // index up to scriptCount is in range.
    PlaceholderTable scripts = builtInScripts();
    scripts.resize(scriptCount + 4);
    for (int n = kBuiltInScriptCount + 1; n <= scriptCount; ++n) {
        Placeholder& script = scripts[n];
        script.Caption = ini.readString(kScript, scriptKey("ScriptCaption", n), kMissingScriptText);
        script.Name = ini.readString(kScript, scriptKey("ScriptName", n), kMissingScriptText);
        switch (ini.readInteger(kScript, scriptKey("ScriptType", n), 1)) {
        case 1:
            script.Kind = ScriptKind::Text;
            break;
        case 2:
            script.Kind = ScriptKind::Number;
            break;
        default: // another value leaves the slot as it was
            break;
        }
    }
    return scripts;
}

QuestionGroupList readGroups(const IniFile& ini, int groupCount) {
    // The list holds groupCount + 5 entries. Only the first groupCount are read; the rest stay
    // default-constructed.
    QuestionGroupList groups(groupCount + 5);
    for (int i = 0; i < groupCount; ++i) {
        for (const auto& field : kGroupFields)
            readField(ini, QLatin1String(field.name), QString::number(i), groups[i], field,
                      kStoredGroupDefaults);
    }
    return groups;
}

PageTable readPages(const IniFile& ini, int pageCount) {
    PageTable questions;
    // Count is set before fitPages is called, and pages 1..pageCount are filled after it. Last is
    // taken as written here; dropDanglingReferences checks it afterwards.
    questions.Count = pageCount;
    questions.Last = ini.readInteger(kGeneral, QStringLiteral("Last"), 0);
    questions.fitPages();
    // A page section without a Group key is an ungrouped page.
    for (int n = 1; n <= pageCount; ++n) {
        for (const auto& field : kPageFields)
            readField(ini, QString::number(n), QLatin1String(field.name), questions.Pages[n], field,
                      PageRecord{});
    }
    return questions;
}

// A page naming a group the file does not hold is in none, and a final page
// number past the pages names none: nothing may point at what is not there.
void dropDanglingReferences(PageTable& questions, int groupCount) {
    for (int n = 1; n <= questions.Count; ++n) {
        int& group = questions.Pages[n].Group;
        // Valid groups run from -1 (none) to groupCount - 1. With groupCount 3, a page naming
        // group 3 or -2 is set to -1.
        if (group < -1 || group >= groupCount)
            group = -1;
    }
    // Last may be 0 to Count: with 10 pages, a Last of 12 becomes 0.
    if (questions.Last < 0 || questions.Last > questions.Count)
        questions.Last = 0;
}

// Example: isTableSize(0, 1) fails, so a file without a General Count key is not taken as a
// project.
bool isTableSize(int size, int least) {
    return size >= least && size <= kMaxTableSize;
}

// A group is made only while there are fewer groups than pages.
bool isGroupCount(int groupCount, int pageCount) {
    return groupCount >= 0 && groupCount <= pageCount;
}

} // namespace

void WriteProjectSettings(const Project& project, IniFile& ini) {
    ini.clear();
    ini.writeString(kInfo, QStringLiteral("Version"), kProjectVersion);
    writeTestSettings(project, ini);
    writeUserScripts(project, ini);
    writePages(project, ini);
    writeGroups(project, ini);
}

bool ReadProjectSettings(Project& project, const IniFile& ini) {
    const int pageCount = ini.readInteger(kGeneral, QStringLiteral("Count"), 0);
    const int groupCount = ini.readInteger(kGeneral, QStringLiteral("GlobalCount"), 0);
    // Fewer than the built-in entries would cut the built-in placeholders off.
    const int scriptCount =
        qMax(kBuiltInScriptCount, ini.readInteger(kScript, QStringLiteral("ScriptCount"), 0));
    // Every check comes before the first write to project, so a rejected document leaves the
    // project untouched. A missing Count reads as 0 and is rejected; a missing GlobalCount reads
    // as 0 and passes.
    if (!isTableSize(pageCount, 1) || !isGroupCount(groupCount, pageCount) ||
        !isTableSize(scriptCount, kBuiltInScriptCount))
        return false;

    // The reads do not depend on each other, except the last step: dropDanglingReferences needs
    // the group count to clean the pages just read.
    project.Geometry = readGeometry(ini);
    project.Parameters = readTestParameters(ini);
    project.ScriptCount = scriptCount;
    project.Scripts = readScripts(ini, scriptCount);
    project.GroupCount = groupCount;
    project.Groups = readGroups(ini, groupCount);
    project.Questions = readPages(ini, pageCount);
    dropDanglingReferences(project.Questions, groupCount);
    project.CurrentPage = 1;
    return true;
}

PasswordSettings readPasswordSettings(const IniFile& ini) {
    // Uses the same reader as ReadProjectSettings, so the password is deciphered and missing flags
    // default the same way. It does not check the counts or read pages.
    const TestParameters parameters = readTestParameters(ini);
    return {parameters.PasswordOfTest, parameters.RunTest, parameters.EditTest};
}

} // namespace zl
