#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace zl {

// An INI document that behaves as the Windows private-profile functions do,
// observably: names match without regard to case, a written key replaces its
// value in place or is appended to its section, a new section is appended to
// the document, and every other line is kept as it was. Bytes on disk are in
// code page 1251 with CRLF line ends.
//
// The document lives in memory; `save()` writes it back in one piece beside
// the target and renames it into place. A document without a path is purely
// in memory (clipboard, preview, tests).
class IniFile {
    struct Line;
    struct Section;

public:
    // The keys of one section, found once for many reads in a row; they read
    // as the document's own read functions do. Valid while the document is
    // not changed.
    class SectionReader {
    public:
        QString readString(const QString& key, const QString& defaultValue = QString()) const;
        int readInteger(const QString& key, int defaultValue) const;
        bool readBool(const QString& key, bool defaultValue) const;
        bool valueExists(const QString& key) const;

    private:
        friend class IniFile;
        explicit SectionReader(const Section* section) : m_section(section) {}
        const Line* findLine(const QString& key) const;

        const Section* m_section; // null for a missing section
    };

    IniFile() = default;
    // Reads the file when it exists; a missing file is an empty document.
    explicit IniFile(const QString& path);

    static IniFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    const QString& path() const { return m_path; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    // Signed decimal (a leading "$" or "0x" reads hexadecimal); anything else
    // that is not a whole number reads as the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    SectionReader sectionReader(const QString& section) const;
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);
    // Empties the document: no section and no line is left.
    void clear();

    // The lines of a section as they stand in the file, without its header
    // line: comments, blank lines, spaces and quotes included.
    QStringList sectionLines(const QString& section) const;
    // Replaces the lines of a section (appended to the document when it is
    // missing) with these, as they stand; reads see them as they would in a
    // file that held them.
    void writeSectionLines(const QString& section, const QStringList& lines);

    // True when a written text held characters that code page 1251 cannot
    // store; they were saved as "?".
    bool lostCharacters() const { return m_lostCharacters; }

    // Writes the document to its path. On failure returns false and leaves
    // the old file as it was; errorString() says why.
    bool save();
    bool saveAs(const QString& path);
    QString errorString() const { return m_error; }

private:
    struct Line {
        QString text; // the line as it stands in the file
        QString key;  // lower-case key name, empty for a comment or blank line
        QString value;
    };
    struct Section {
        QString header; // the section line as it stands, empty for the lines before any section
        QString name;
        std::vector<Line> lines;
        // Lower-case key -> its first line, so that reading and writing a key
        // do not walk the section: a project's group sections hold a key per
        // group.
        QHash<QString, int> keyIndex;

        void append(Line line);
        void rebuildKeyIndex();
    };

    void parse(const QByteArray& bytes);
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    Section& sectionForWrite(const QString& name);
    void rebuildIndex();
    static Line parseLine(const QString& text);
    Line storedLine(const QString& name, const QString& value);
    QString storedText(const QString& text);

    QString m_path;
    std::vector<Section> m_sections;
    QHash<QString, int> m_index; // lower-case section name -> first section of that name
    bool m_lostCharacters = false;
    QString m_error;
};

} // namespace zl
