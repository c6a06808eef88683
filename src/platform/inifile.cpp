/*
 * Parses code-page-1251 bytes into sections of lines, each keeping its raw text beside its
 * lower-case key and unquoted value, so toBytes writes back every untouched line as it was, with
 * CRLF ends. m_sections[0] holds the lines before any header; its header is null, so no header
 * line is written for it, and both name lookups skip it. m_index maps a lower-case section name to
 * its first section and each Section::keyIndex maps a key to its first line; every insert keeps
 * them in step, and removals rebuild them. Writes pass through storedText so that reads before
 * saving see what the saved file would hold.
 */
#include "platform/inifile.h"

#include "platform/codepage.h"
#include "platform/filewrite.h"

#include <QFile>
#include <QSaveFile>

namespace zl {
namespace {

// Only a pair at both ends is stripped: `""` becomes empty, a lone `"` stays, and inner quotes
// stay.
QString unquoted(const QString& value) {
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

// Accepts decimal, "$" hex and "0x" hex in the range from INT_MIN to UINT_MAX; values above
// INT_MAX wrap through quint32. For example "$FF" gives 255, "-1" gives -1, "4294967295" also
// gives -1, and "4294967296" or an empty string returns false.
bool parseInteger(QString text, int* out) {
    text = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (text.startsWith(u'$'))
        value = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    // Colours are written signed, but a hand-edited file may hold them unsigned.
    if (!ok || value < INT_MIN || value > qlonglong(UINT_MAX))
        return false;
    *out = static_cast<int>(static_cast<quint32>(value));
    return true;
}

// Looks a name up in an index of trimmed lower-case names. The program's
// own names are plain ASCII without blanks around them: those are lowered on
// the stack, so a read costs no copy of the name.
template <class Index> auto findLowered(const Index& index, const QString& name) {
    // Bounds the stack buffer; longer names take the allocating path.
    constexpr qsizetype kLongest = 64;
    // For ASCII names without edge blanks, trimmed() changes nothing and lowering A–Z equals
    // toLower(), so both paths build the same key; an empty name takes the slow path.
    const bool plain = !name.isEmpty() && name.size() <= kLongest &&
                       QtPrivate::isAscii(QStringView(name)) && !name.front().isSpace() &&
                       !name.back().isSpace();
    if (!plain)
        return index.constFind(name.trimmed().toLower());
    // Only the first name.size() elements are written and read.
    char16_t lowered[kLongest];
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        lowered[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    // fromRawData wraps the stack buffer without a copy; that string lives only for the lookup,
    // and the returned iterator points into the index, not into the buffer.
    return index.constFind(
        QString::fromRawData(reinterpret_cast<const QChar*>(lowered), name.size()));
}

} // namespace

// When the file cannot be opened, parse is not run and m_sections stays empty, without even the
// leading unnamed section; sectionForWrite adds that back on the first write.
IniFile::IniFile(const QString& path) : m_path(path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        parse(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

void IniFile::parse(const QByteArray& bytes) {
    m_sections.clear();
    // The unnamed leading section always sits at index 0, which is why the index loops start at 1.
    m_sections.push_back(Section{});
    const QString text = fromCp1251(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QString raw = text.mid(start, end - start);
        // Any of CRLF, LF and CR ends a line.
        start = end;
        // CR LF counts as one line end, and a lone CR or a lone LF ends one line each:
        // "a\r\nb\nc\rd" gives the lines a, b, c and d. A final line without an end is still read,
        // and a final line end adds no empty line.
        if (start < text.size() && text[start] == u'\r')
            ++start;
        if (start < text.size() && text[start] == u'\n' && (start == end || text[end] == u'\r'))
            ++start;

        const QString trimmed = raw.trimmed();
        // Text after "]" is ignored and a missing "]" takes the rest of the line: "[ Main ] ;x" is
        // named "Main". Each repeated name opens a section of its own, and the index points at the
        // first one.
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            Section section;
            section.header = raw;
            section.name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
            m_sections.push_back(std::move(section));
            continue;
        }
        // Comments and blank lines go into the current section as well, so they are written back
        // in place.
        m_sections.back().append(parseLine(raw));
    }
    rebuildIndex();
}

// A key's first line is the one reads see, as with a search from the top.
void IniFile::Section::append(Line line) {
    // Position is taken before push_back, so it is the new line's index; later lines of a key that
    // is already indexed are kept but never found.
    if (!line.key.isEmpty() && !keyIndex.contains(line.key))
        keyIndex.insert(line.key, int(lines.size()));
    lines.push_back(std::move(line));
}

// Needed after lines are erased, because the positions after them shift.
void IniFile::Section::rebuildKeyIndex() {
    keyIndex.clear();
    for (int i = 0; i < int(lines.size()); ++i) {
        if (!lines[i].key.isEmpty() && !keyIndex.contains(lines[i].key))
            keyIndex.insert(lines[i].key, i);
    }
}

void IniFile::rebuildIndex() {
    m_index.clear();
    // The names are already trimmed by parse and sectionForWrite, so only case is folded here.
    for (int i = 1; i < int(m_sections.size()); ++i) {
        const QString name = m_sections[i].name.toLower();
        if (!m_index.contains(name))
            m_index.insert(name, i);
    }
}

QByteArray IniFile::toBytes() const {
    QString text;
    for (const Section& section : m_sections) {
        // The null header marks the leading section; every line, the last one included, gets CRLF,
        // so a file without a final line end gains one.
        if (!section.header.isNull()) {
            text += section.header;
            text += QLatin1String("\r\n");
        }
        for (const Line& line : section.lines) {
            text += line.text;
            text += QLatin1String("\r\n");
        }
    }
    return toCp1251(text);
}

// Returns the first section of that name; the pointer lasts only until m_sections grows, as a
// push_back may move every section.
const IniFile::Section* IniFile::findSection(const QString& name) const {
    const auto it = findLowered(m_index, name);
    return it == m_index.constEnd() ? nullptr : &m_sections[it.value()];
}

// The object itself is not const here, so the section found by the const lookup may be changed.
IniFile::Section* IniFile::findSection(const QString& name) {
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

// Calls that follow may add sections and so move the section behind the returned reference.
IniFile::Section& IniFile::sectionForWrite(const QString& name) {
    if (Section* found = findSection(name))
        return *found;
    // After clear() or a failed load the leading section is recreated first, so a new section
    // lands at index 1 or later, where the index and sections() look.
    if (m_sections.empty())
        m_sections.push_back(Section{});
    Section section;
    section.name = name.trimmed();
    // The header is built from the trimmed name: "  Main " becomes "[Main]".
    section.header = QLatin1Char('[') + section.name + QLatin1Char(']');
    m_sections.push_back(std::move(section));
    // The key takes the same form rebuildIndex gives the name: trimmed and lower-case.
    m_index.insert(name.trimmed().toLower(), int(m_sections.size()) - 1);
    return m_sections.back();
}

// The reader keeps a raw pointer into m_sections, so any write that adds a section may leave it
// pointing at moved memory.
IniFile::SectionReader IniFile::sectionReader(const QString& section) const {
    return SectionReader(findSection(section));
}

// A missing section makes every read return its default.
const IniFile::Line* IniFile::SectionReader::findLine(const QString& key) const {
    if (!m_section)
        return nullptr;
    const auto it = findLowered(m_section->keyIndex, key);
    return it == m_section->keyIndex.constEnd() ? nullptr : &m_section->lines[it.value()];
}

QString IniFile::SectionReader::readString(const QString& key, const QString& defaultValue) const {
    const Line* line = findLine(key);
    return line ? line->value : defaultValue;
}

// A key that is present but does not parse, such as "abc" with default 5, reads as 5.
int IniFile::SectionReader::readInteger(const QString& key, int defaultValue) const {
    const Line* line = findLine(key);
    int value = 0;
    return line && parseInteger(line->value, &value) ? value : defaultValue;
}

// Any nonzero integer reads as true, "2" included; text that does not parse, such as "yes", gives
// 1 or 0 from the default and so gives the default back.
bool IniFile::SectionReader::readBool(const QString& key, bool defaultValue) const {
    return readInteger(key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::SectionReader::valueExists(const QString& key) const {
    return findLine(key) != nullptr;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    return sectionReader(section).readString(key, defaultValue);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    return sectionReader(section).readInteger(key, defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return sectionReader(section).readBool(key, defaultValue);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Section& target = sectionForWrite(section);
    const auto found = findLowered(target.keyIndex, key);
    // The line is replaced at the same position with the same lower-case key, so keyIndex needs no
    // change.
    if (found != target.keyIndex.constEnd()) {
        Line& line = target.lines[found.value()];
        // The key keeps the spelling it has in the file.
        line = storedLine(line.text.left(line.text.indexOf(u'=')).trimmed(), value);
        return;
    }
    // Because the value is reparsed, writing `"x"` reads back as x and leading spaces in the value
    // are trimmed, just as after a reload.
    Line fresh = storedLine(key.trimmed(), value);
    // A new key goes after the last key of its section, before any trailing
    // blank lines. Only blank lines follow it, so no indexed key moves.
    auto insertAt = target.lines.end();
    // This walks back over trailing blank lines only, so the new key lands after the last
    // non-blank line, even a comment: for lines "a=1", "; c", "", "" it goes in at position 2.
    while (insertAt != target.lines.begin() && (insertAt - 1)->text.trimmed().isEmpty())
        --insertAt;
    const int position = int(insertAt - target.lines.begin());
    if (!fresh.key.isEmpty() && !target.keyIndex.contains(fresh.key))
        target.keyIndex.insert(fresh.key, position);
    target.lines.insert(insertAt, std::move(fresh));
}

// What a line of the file holds, as a read of the file sees it.
IniFile::Line IniFile::parseLine(const QString& text) {
    // A line whose first character is "=" has no key, and a line starting with ";" after blanks is
    // a comment even when it holds "="; "#" does not start a comment. The value is trimmed before
    // unquoting, so `k = " a " ` reads as " a ".
    IniFile::Line line{text, {}, {}};
    const qsizetype eq = text.indexOf(u'=');
    if (eq > 0 && !text.trimmed().startsWith(u';')) {
        line.key = text.left(eq).trimmed().toLower();
        line.value = unquoted(text.mid(eq + 1).trimmed());
    }
    return line;
}

// The line as it will stand on disk, so that reading it back before the
// document is saved gives what reading the saved file would give.
IniFile::Line IniFile::storedLine(const QString& name, const QString& value) {
    // For example, writing key "Name" and value "  v" stores the line "Name=  v", whose value
    // reads back as "v".
    return parseLine(storedText(name + QLatin1Char('=') + value));
}

// Non-ASCII text makes a round trip through code page 1251, so characters it cannot hold read back
// as they would from disk.
QString IniFile::storedText(const QString& text) {
    // Plain ASCII is stored as it stands; only other text can change on the way.
    if (QtPrivate::isAscii(QStringView(text)))
        return text;
    bool lossy = false;
    const QByteArray bytes = toCp1251(text, &lossy);
    // The flag stays set once set; nothing shown here resets it, clear() included.
    m_lostCharacters = m_lostCharacters || lossy;
    return fromCp1251(bytes);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

// "1" and "0" are the forms readBool reads back.
void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    return sectionReader(section).valueExists(key);
}

// Every section after the leading one, repeated names each time, in the trimmed spelling of its
// header.
QStringList IniFile::sections() const {
    QStringList names;
    for (int i = 1; i < int(m_sections.size()); ++i)
        names << m_sections[i].name;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    if (const Section* found = findSection(section)) {
        // The lines are walked rather than the index, so a repeated key is listed each time, in
        // its spelling in the file.
        for (const Line& line : found->lines) {
            if (!line.key.isEmpty())
                names << line.text.left(line.text.indexOf(u'=')).trimmed();
        }
    }
    return names;
}

// Every section of that name is removed, not just the first; the leading unnamed section is never
// touched.
void IniFile::eraseSection(const QString& section) {
    const QString wanted = section.trimmed().toLower();
    bool erased = false;
    // Walking from the back keeps the sections not yet visited at their positions while others are
    // erased.
    for (int i = int(m_sections.size()) - 1; i >= 1; --i) {
        if (m_sections[i].name.toLower() == wanted) {
            m_sections.erase(m_sections.begin() + i);
            erased = true;
        }
    }
    if (erased)
        rebuildIndex();
}

// Only the first section of that name is changed, and every line of the key inside it is removed.
void IniFile::deleteKey(const QString& section, const QString& key) {
    Section* found = findSection(section);
    if (!found)
        return;
    const QString wanted = key.trimmed().toLower();
    // The wanted key takes the form parseLine gives keys, trimmed and lower-case.
    std::erase_if(found->lines,
                  [&](const Line& line) { return !line.key.isEmpty() && line.key == wanted; });
    found->rebuildKeyIndex();
}

// The path, the error text and the lost-characters flag are kept.
void IniFile::clear() {
    m_sections.clear();
    m_index.clear();
}

// A missing section gives an empty list.
QStringList IniFile::sectionLines(const QString& section) const {
    QStringList lines;
    if (const Section* found = findSection(section)) {
        for (const Line& line : found->lines)
            lines << line.text;
    }
    return lines;
}

// Lines taken from a section never open a section of their own, so a reread
// of the document finds them where they were written.
void IniFile::writeSectionLines(const QString& section, const QStringList& lines) {
    // A missing section is appended first, and the old lines and their index are dropped before
    // the new lines are parsed.
    Section& target = sectionForWrite(section);
    target.lines.clear();
    target.keyIndex.clear();
    // Each line goes through storedText, which sets the lost-characters flag where code page 1251
    // falls short; a repeated key is indexed at its first line.
    for (const QString& line : lines)
        target.append(parseLine(storedText(line)));
}

// A document built by fromBytes or the default constructor has no path, so this fails with "no
// file name".
bool IniFile::save() {
    return saveAs(m_path);
}

bool IniFile::saveAs(const QString& path) {
    // Cleared first, so errorString describes only this call.
    m_error.clear();
    if (path.isEmpty()) {
        m_error = QStringLiteral("no file name");
        return false;
    }
    // A file left unfinished is dropped and the old one stays.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file; when it is destroyed without commit, that file is
    // discarded and the target is left as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        return false;
    }
    if (!writeAll(file, toBytes())) {
        m_error = writeFailure(file);
        return false;
    }
    // commit() replaces the target with the finished temporary file.
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    // The path changes only after success, so later save() calls write to the new file.
    m_path = path;
    return true;
}

} // namespace zl
