/*
 * Converts between a page's PageDocument and its parts: the Info and Page sections of struct.ini,
 * one numbered section per component, and sounds.ini. writePage builds a new document from the
 * page's actions and one SectionWriter per component, then derives the sound list from the Play
 * actions it has just written. readPage checks the version and finds component sections by
 * scanning the sections present. keptSection and writerOf carry a section the program cannot build
 * through unchanged, renumbering its payload files by their leading index.
 */
#include "project/files/pagefile.h"

#include <QRegularExpression>
#include <algorithm>

namespace zl {
namespace {

const QString kInfo = QStringLiteral("Info");
const QString kPage = QStringLiteral("Page");
const QString kSounds = QStringLiteral("Sounds");
const QString kPageVersion = QStringLiteral("2.0");
const QString kPlay = QStringLiteral("Play");

// Action1..., ActionRight1..., ActionWrong1...: every action list's entries.
bool isActionKey(const QString& key) {
    // Matches Action3, ActionRight1 and actionwrong12, but not ActionCount, so count entries are
    // never taken for sounds.
    static const QRegularExpression pattern(QStringLiteral("^Action(Right|Wrong)?\\d+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(key).hasMatch();
}

void listSoundOf(const QString& action, QStringList& sounds) {
    // The prefix test is case-sensitive; "Playfoo" lists "foo".
    if (action.startsWith(kPlay))
        sounds.append(action.mid(kPlay.size()));
}

PageActions readActions(const IniFile& ini, int page) {
    PageActions actions;
    // For page 0 neither the list nor Tag is read, so its tag reads as 0 whatever the file holds.
    if (page == 0)
        return actions;
    actions.actions = readActionList(ini, kPage, QStringLiteral("ActionCount"));
    actions.tag = ini.readInteger(kPage, QStringLiteral("Tag"), 0);
    return actions;
}

// The page's own actions come first, then components 0 up to componentCount-1 in key order; a
// sound named twice is listed twice.
QStringList soundsOf(const IniFile& ini, int page, int componentCount) {
    QStringList sounds;
    for (const QString& action : readActions(ini, page).actions)
        listSoundOf(action, sounds);
    for (int i = 0; i < componentCount; ++i)
        sounds += playedSounds(ini, QString::number(i));
    return sounds;
}

void writeSounds(IniFile& ini, const QStringList& sounds) {
    for (int i = 0; i < sounds.size(); ++i)
        ini.writeString(kSounds, QString::number(i + 1), sounds[i]);
    ini.writeInteger(kSounds, QStringLiteral("SoundCount"), sounds.size());
}

QString typeNameOf(const IniFile& ini, int index) {
    return ini.readString(QString::number(index), QStringLiteral("Type"),
                          QStringLiteral("Unknown"));
}

// The walk goes over the sections the file holds, so a damaged count costs
// nothing.
QList<int> componentSections(const IniFile& ini, int first, int end) {
    QList<int> indexes;
    for (const QString& name : ini.sections()) {
        bool number = false;
        const int index = name.toInt(&number);
        // The round-trip test rejects names that toInt accepts but that are not the canonical
        // section name: "07" gives 7, but "7" differs from "07", so it is skipped.
        if (number && index >= first && index < end && name == QString::number(index))
            indexes.append(index);
    }
    // Sorted so that callers get components in index order whatever order the file lists them in.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

QString renumbered(const QString& fileName, int index) {
    // Replaces the part before the first dot: "3.bmp" with index 5 becomes "5.bmp", and
    // "3.ole.bak" becomes "5.ole.bak".
    return QString::number(index) + fileName.mid(fileName.indexOf(QLatin1Char('.')));
}

} // namespace

QString actionKey(int k) {
    return QStringLiteral("Action%1").arg(k);
}

int actionSlotsFor(int storedCount) {
    // A damaged count of 25 reads 10 entries, and -3 reads none.
    return std::clamp(storedCount, 0, kActionSlots);
}

QStringList readActionList(const IniFile& ini, const QString& section, const QString& countKey) {
    QStringList actions;
    const int count = actionSlotsFor(ini.readInteger(section, countKey, 0));
    for (int k = 1; k <= count; ++k)
        actions.append(ini.readString(section, actionKey(k)));
    return actions;
}

bool isPayloadOf(const QString& fileName, int index) {
    const int dot = fileName.indexOf(QLatin1Char('.'));
    // The whole part before the dot must equal the index, so "12.bmp" belongs to 12, not to 1; a
    // name with no dot or a leading dot belongs to none.
    return dot > 0 && QStringView(fileName).left(dot) == QString::number(index);
}

PageDocument writePage(int page, const PageActions& actions,
                       const std::vector<SectionWriter>& sections) {
    PageDocument document;
    IniFile& ini = document.structIni;
    ini.writeString(kInfo, QStringLiteral("Version"), kPageVersion);
    ini.writeInteger(kInfo, QStringLiteral("NowQuestion"), page);
    // Equals the number of sections written below, numbered 0 to n-1.
    ini.writeInteger(kInfo, QStringLiteral("AllComponents"), int(sections.size()));
    if (page != 0) {
        ini.writeInteger(kPage, QStringLiteral("ActionCount"), actions.actions.size());
        for (int k = 1; k <= actions.actions.size(); ++k)
            ini.writeString(kPage, actionKey(k), actions.actions[k - 1]);
    }
    // Written for every page, page 0 included, although readActions ignores it there.
    ini.writeInteger(kPage, QStringLiteral("Tag"), actions.tag);
    for (int i = 0; i < int(sections.size()); ++i)
        sections[i](ini, QString::number(i), i, document.payloads);
    // Runs after every section is written, because the component sounds are read back from those
    // sections.
    writeSounds(document.soundsIni, soundsOf(ini, page, int(sections.size())));
    return document;
}

SectionWriter writerOf(const StoredSection& stored) {
    // Captures the section by value, so the writer stays valid after the StoredSection is gone.
    return [stored](IniFile& ini, const QString& section, int index,
                    QMap<QString, QByteArray>& payloads) {
        QMap<QString, QString> names; // old payload name -> new one
        for (auto it = stored.payloads.cbegin(); it != stored.payloads.cend(); ++it) {
            names.insert(it.key(), renumbered(it.key(), index));
            payloads.insert(renumbered(it.key(), index), it.value());
        }
        ini.writeSectionLines(section, stored.lines);
        // Only a line whose payload was renamed is written anew.
        for (const QString& key : ini.keys(section)) {
            const QString value = ini.readString(section, key);
            // A value equal to an old payload name is replaced: kept from index 3 and written at
            // 1, "3.ole" becomes "1.ole". Other values map to themselves and are left alone, so at
            // an unchanged index the lines stay exactly as stored.
            if (const QString renamed = names.value(value, value); renamed != value)
                ini.writeString(section, key, renamed);
        }
    };
}

PageContent readPage(int page, const PageDocument& document) {
    PageContent content;
    const IniFile& ini = document.structIni;
    // The default makes a file without Version count as current; any other version yields empty
    // content with versionOk false.
    if (ini.readString(kInfo, QStringLiteral("Version"), kPageVersion) != kPageVersion)
        return content;
    content.versionOk = true;
    content.actions = readActions(ini, page);
    // AllComponents caps the scan: sections at or past it are not listed.
    content.sections =
        sectionTypes(ini, 0, ini.readInteger(kInfo, QStringLiteral("AllComponents"), 0));
    return content;
}

QList<SectionType> sectionTypes(const IniFile& ini, int first, int end) {
    QList<SectionType> sections;
    for (const int index : componentSections(ini, first, end))
        sections.append({index, typeNameOf(ini, index)});
    return sections;
}

QStringList playedSounds(const IniFile& ini, const QString& section) {
    QStringList sounds;
    for (const QString& key : ini.keys(section)) {
        if (isActionKey(key))
            listSoundOf(ini.readString(section, key), sounds);
    }
    return sounds;
}

StoredSection keptSection(const PageDocument& document, int index) {
    const IniFile& ini = document.structIni;
    StoredSection section;
    section.index = index;
    section.typeName = typeNameOf(ini, index);
    const QString name = QString::number(index);
    // A section without a single key holds nothing to keep.
    if (!ini.keys(name).isEmpty())
        section.lines = ini.sectionLines(name);
    for (auto it = document.payloads.cbegin(); it != document.payloads.cend(); ++it) {
        // A payload goes with the section whose index is its name's prefix, as decided by
        // isPayloadOf.
        if (isPayloadOf(it.key(), index))
            section.payloads.insert(it.key(), it.value());
    }
    return section;
}

} // namespace zl
