#pragma once

#include "project/files/pagedocument.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zl {

// The page's own entries of struct.ini: its action list and the jump target
// of the page list. The header and footer band (page 0) has no actions.
struct PageActions {
    QStringList actions;
    int tag = 0;

    bool operator==(const PageActions&) const = default;
};

// "Action<k>": the key of an action list's k-th entry, in page files and
// in the settings' default lists alike.
QString actionKey(int k);

// An action list has ten slots, of which the author fills at most nine.
constexpr int kActionSlots = 10;

// How many entries of an action list to read for the count a file states:
// never more than the slots, whatever a damaged file says.
int actionSlotsFor(int storedCount);

// The action list stored in `section` under `countKey` and Action1...
QStringList readActionList(const IniFile& ini, const QString& section, const QString& countKey);

// The files of a page folder that belong to component `index`: the payload
// names start with the component's index.
bool isPayloadOf(const QString& fileName, int index);

// A component section kept exactly as it was read, with its payload files:
// a component whose class or object server is missing here. It is written
// back unchanged (renumbered to its new index), never dropped. Its lines are
// kept as they stand, spaces and quotes included: the program the section
// belongs to may read them otherwise than the INI layer does.
struct StoredSection {
    int index = 0;
    QString typeName;
    QStringList lines;                  // as in the file, empty for a section without keys
    QMap<QString, QByteArray> payloads; // by file name

    bool operator==(const StoredSection&) const = default;
};

// Writes one component: its section (Type first) and its payload files, for
// the component index the section is named after.
using SectionWriter = std::function<void(IniFile& ini, const QString& section, int index,
                                         QMap<QString, QByteArray>& payloads)>;

// A page of `sections.size()` components in index order: Info, Page, one
// section per component, and the sounds that the page's and the components'
// "Play" actions name, in the order met.
PageDocument writePage(int page, const PageActions& actions,
                       const std::vector<SectionWriter>& sections);

// Writes a kept section back under a new index, line for line; payload
// names and the keys naming them follow the new index.
SectionWriter writerOf(const StoredSection& section);

// A component section of a page file: its index, which is its name, and
// its type ("Unknown" for a section without Type).
struct SectionType {
    int index = 0;
    QString typeName;

    bool operator==(const SectionType&) const = default;
};

// What a page file holds: the page's actions and the component sections,
// in index order. An index below AllComponents without a section holds no
// component, so the sections after it close up when the page is saved. The
// caller builds the components it knows from the document's struct.ini and
// keeps the others with keptSection().
struct PageContent {
    bool versionOk = false; // false: not a page of this version, read as empty
    PageActions actions;
    QList<SectionType> sections;
};

PageContent readPage(int page, const PageDocument& document);

// The sections from index `first` up to below `end` that the file holds, in
// index order, with their types.
QList<SectionType> sectionTypes(const IniFile& ini, int first, int end);

// The sounds that the "Play" entries of a section's action lists name, in
// the order of its keys.
QStringList playedSounds(const IniFile& ini, const QString& section);

// Section `index` of the document whole, with its payload files.
StoredSection keptSection(const PageDocument& document, int index);

} // namespace zl
