#pragma once

#include "project/pagedocument.h"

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

// What a page file holds: the page's actions and the type of each component
// section, in index order ("Unknown" for a section without Type). The
// caller builds the components it knows from the document's struct.ini and
// keeps the others with keptSection().
struct PageContent {
    bool versionOk = false; // false: not a page of this version, read as empty
    PageActions actions;
    QStringList typeNames;
};

PageContent readPage(int page, const PageDocument& document);

// Section `index` of the document whole, with its payload files.
StoredSection keptSection(const PageDocument& document, int index);

} // namespace zl
