#pragma once

#include "platform/inifile.h"
#include "project/files/pagefile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace zl {

class Project;

// The clipboard text that says the exchange folder's Buffer.ini holds copied
// components. The clipboard carries the buffer's token beside it, in the
// format kBufferTokenFormat.
inline constexpr char16_t kComponentsMarker[] = u"#CompInBufferZelanto";
inline constexpr char kBufferTokenFormat[] = "application/x-zelanto-buffer-token";

// The copied components as the page writer writes them: sections "1" to
// "count" in selection order, Type first, Left and Top already the offsets
// the selection gives; their pictures and embedded objects by file name.
struct CopiedComponents {
    IniFile sections;
    int count = 0;
    QMap<QString, QByteArray> payloads;
};

// What a copy was taken from: the project, whose current page's group a
// grouping names, and its working directory, which holds the movies and
// sounds and tells one open project from another.
struct CopySource {
    const Project* project = nullptr;
    QString workingDirectory;
};

// The outcome of a copy: the new buffer's token, or why there is none.
struct BufferWrite {
    QString token;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Writes a fresh Buffer.ini into the exchange folder (made when missing):
// Info with AllComponents, SoundCount, the token and the source, the
// sections with the buffer's differences from the page file, and the
// sounds that their "Play" actions name. The pictures, objects, movies and
// sounds go beside it; those the previous buffer named and this one does
// not are deleted once the new file is in place. The action clipboard's
// keys in Info are kept. Nothing of an old copy's keys comes back.
BufferWrite writeComponentBuffer(const QString& exchangeFolder, const CopiedComponents& copied,
                                 const CopySource& source);

// A buffer read back for a paste.
class ComponentBuffer {
public:
    // The buffer of the exchange folder when it carries `token`; nothing when
    // another copy has replaced it, or it is gone.
    static std::optional<ComponentBuffer> open(const QString& exchangeFolder, const QString& token);

    // The sections 1..AllComponents the file holds, in order, each with its
    // Type ("Unknown" without one).
    const QList<SectionType>& sections() const { return m_sections; }
    // How many sections AllComponents counts that the file lacks.
    int missingSections() const { return m_missing; }
    // The file: components are read from it, and jump targets reset in it.
    IniFile& ini() { return m_ini; }
    const IniFile& ini() const { return m_ini; }
    // The files of section `index` (pictures, embedded objects) by name.
    QMap<QString, QByteArray> payloadsOf(int index) const;
    // The working directory of the project the components came from.
    QString source() const;
    const QString& folder() const { return m_folder; }

    // Copies the sounds the buffer lists into the folder, keeping a sound
    // already there. False when a listed name is no bare file name or a
    // sound could not be copied; the others are copied all the same.
    bool copySoundsInto(const QString& soundsFolder) const;

private:
    QString m_folder;
    IniFile m_ini;
    QList<SectionType> m_sections;
    int m_missing = 0;
};

// A name of a file in its folder alone: not empty, no folder part, not "."
// or "..". Names the buffer lists are used only when they are bare.
bool isBareFileName(const QString& name);

} // namespace zl
