/*
 * Copying and pasting components through a Buffer.ini in an exchange folder. writeComponentBuffer
 * composes the new ini from the copied sections, drops the keys a paste takes from its target
 * page, writes payloads, movies and sounds beside it, saves the ini, and only then deletes the
 * files that the previous buffer named and this one does not. ComponentBuffer::open reads the file
 * back only when its Info token matches the caller's, and works out the section list and the
 * missing count. payloadsOf and copySoundsInto then fetch the side files for the paste.
 */
#include "project/files/componentbuffer.h"

#include "platform/filewrite.h"
#include "project/files/moviefiles.h"
#include "project/files/soundimport.h"
#include "project/model/actionbuffer.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <climits>

namespace zl {
namespace {

const QString kBufferFile = QStringLiteral("Buffer.ini");
const QString kInfo = QStringLiteral("Info");
const QString kSounds = QStringLiteral("Sounds");
const QString kAllComponents = QStringLiteral("AllComponents");
const QString kSoundCount = QStringLiteral("SoundCount");
const QString kToken = QStringLiteral("Token");
const QString kSource = QStringLiteral("Source");
const QString kMovieSuffix = QStringLiteral(".swf");

// The keys of the page file that a buffer leaves out, by type: the paste
// takes them from the page it lands on.
struct LeftOutKeys {
    QLatin1StringView typeName;
    QList<QLatin1StringView> keys;
};

// The function-local static is built once, on the first call.
const QList<LeftOutKeys>& leftOutKeys() {
    static const QList<LeftOutKeys> table = {
        {QLatin1StringView("TTextAnswer"),
         {QLatin1StringView("MarkVisible"), QLatin1StringView("Sequence")}},
        {QLatin1StringView("TImageAnswer"),
         {QLatin1StringView("AnswerType"), QLatin1StringView("MarkVisible"),
          QLatin1StringView("Sequence")}},
        {QLatin1StringView("TFormulaAnswer"),
         {QLatin1StringView("AnswerType"), QLatin1StringView("MarkVisible"),
          QLatin1StringView("Sequence")}},
        {QLatin1StringView("TAnchor"), {QLatin1StringView("Anchor")}},
    };
    return table;
}

QString bufferPath(const QString& folder) {
    return QDir(folder).filePath(kBufferFile);
}

// A grouping carries the group of the page it was copied from, by name.
void writeGroupKeys(IniFile& buffer, const QString& section, const Project& project) {
    // Index comes from the edited page record only when the current page has a group; otherwise it
    // is -1, and Caption and Random are not written.
    const QuestionGroup* group = project.groupOf(project.CurrentPage);
    buffer.writeInteger(section, QStringLiteral("Index"),
                        group ? editedPageRecord(project)->Group : -1);
    if (!group)
        return;
    buffer.writeString(section, QStringLiteral("Caption"), group->Name);
    buffer.writeBool(section, QStringLiteral("Random"), group->Random);
}

void applyBufferDifferences(IniFile& buffer, const QString& section, const Project& project) {
    const QString type = buffer.readString(section, QStringLiteral("Type"));
    for (const LeftOutKeys& entry : leftOutKeys()) {
        if (entry.typeName != type)
            continue;
        for (QLatin1StringView key : entry.keys)
            buffer.deleteKey(section, key);
    }
    // Only a section of type TGroup gets group keys; sections of types not in the table keep every
    // key.
    if (type == QLatin1String("TGroup"))
        writeGroupKeys(buffer, section, project);
}

// The sounds of every section, each once, in the order met.
QStringList soundsOfSections(const IniFile& buffer, int count) {
    QStringList sounds;
    // Sections run from 1 to count, and a sound met again is skipped, so the first order of
    // appearance is kept.
    for (int i = 1; i <= count; ++i) {
        for (const QString& sound : playedSounds(buffer, QString::number(i))) {
            if (!sounds.contains(sound))
                sounds.append(sound);
        }
    }
    return sounds;
}

// The sounds a buffer lists, in the order of their numbers; a count that
// does not match the keys costs nothing.
QStringList listedSounds(const IniFile& buffer) {
    // With no SoundCount the count is 0 and no sound is listed. Keys that are not numbers or lie
    // outside 1..count are ignored: with a count of 2, the keys "1", "3" and "x" give only the
    // sound under "1".
    const int count = buffer.readInteger(kInfo, kSoundCount, 0);
    QList<std::pair<int, QString>> numbered;
    for (const QString& key : buffer.keys(kSounds)) {
        bool isNumber = false;
        const int number = key.toInt(&isNumber);
        if (isNumber && number >= 1 && number <= count)
            numbered.append({number, buffer.readString(kSounds, key)});
    }
    std::sort(numbered.begin(), numbered.end());
    QStringList names;
    for (const auto& entry : numbered)
        names.append(entry.second);
    return names;
}

QStringList movieFilesOf(const IniFile& buffer) {
    QStringList files;
    for (const QString& name : namedMoviesOf(buffer)) {
        // Names that isMovieName rejects are skipped; the file name is the movie name plus ".swf".
        if (isMovieName(name))
            files.append(name + kMovieSuffix);
    }
    return files;
}

// Every file beside Buffer.ini that the buffer names: the payloads of its
// sections, the movies and the sounds. Only bare names count.
QSet<QString> filesNamedBy(const IniFile& buffer, const QString& folder) {
    QSet<QString> files;
    // Hidden files are included so that a hidden payload is still claimed.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The upper bound is INT_MAX rather than AllComponents, so sections beyond the count still
    // claim their files.
    for (const SectionType& section : sectionTypes(buffer, 1, INT_MAX)) {
        for (const QString& entry : entries) {
            if (isPayloadOf(entry, section.index))
                files.insert(entry);
        }
    }
    for (const QString& name : movieFilesOf(buffer) + listedSounds(buffer)) {
        if (isBareFileName(name))
            files.insert(name);
    }
    // Buffer.ini itself is never returned, so the cleanup can never delete it.
    files.remove(kBufferFile);
    return files;
}

QString copySoundOut(const QString& workingDirectory, const QString& name, const QDir& folder) {
    const QString source = findSound(soundsFolder(workingDirectory), name);
    if (source.isEmpty())
        return QString(); // an action that plays a missing sound copies nothing
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(source, file.errorString());
    // writeWholeFile's result is passed on: empty on success, otherwise the reason for the
    // failure.
    return writeWholeFile(folder.filePath(name), file.readAll());
}

bool movieExists(const QString& workingDirectory, const QString& name) {
    return QFileInfo::exists(QDir(movieFolder(workingDirectory)).filePath(name + kMovieSuffix));
}

// Writes the files that go beside Buffer.ini; empty on success.
QString writeFilesBeside(const QString& folder, const CopiedComponents& copied,
                         const IniFile& buffer, const QStringList& sounds,
                         const QString& workingDirectory) {
    const QDir dir(folder);
    // Payloads are written first, and the first failure returns at once; files already written
    // stay in the folder.
    for (auto it = copied.payloads.cbegin(); it != copied.payloads.cend(); ++it) {
        if (const QString error = writeWholeFile(dir.filePath(it.key()), it.value());
            !error.isEmpty())
            return error;
    }
    for (const QString& movie : namedMoviesOf(buffer)) {
        // A Flash component whose movie is missing is copied without it.
        if (!isMovieName(movie) || !movieExists(workingDirectory, movie))
            continue;
        if (const QString error = copyMovieOut(workingDirectory, movie, folder); !error.isEmpty())
            return error;
    }
    for (const QString& sound : sounds) {
        // A sound name with a folder part is never written, so every sound lands inside the
        // exchange folder.
        if (!isBareFileName(sound))
            continue;
        if (const QString error = copySoundOut(workingDirectory, sound, dir); !error.isEmpty())
            return error;
    }
    return QString();
}

IniFile composeBuffer(const CopiedComponents& copied, const CopySource& source,
                      const IniFile& previous, const QString& token, const QStringList& sounds) {
    IniFile buffer;
    buffer.writeInteger(kInfo, kAllComponents, copied.count);
    buffer.writeInteger(kInfo, kSoundCount, int(sounds.size()));
    buffer.writeString(kInfo, kToken, token);
    buffer.writeString(kInfo, kSource, source.workingDirectory);
    // The previous file was read before anything was overwritten, so its action clipboard keys
    // survive the rewrite.
    keepActionBuffer(previous, buffer);
    for (int i = 1; i <= copied.count; ++i) {
        const QString section = QString::number(i);
        buffer.writeSectionLines(section, copied.sections.sectionLines(section));
        // The section lines are copied first and then trimmed by type, so a left-out key never
        // reaches the saved file.
        applyBufferDifferences(buffer, section, *source.project);
    }
    for (int k = 0; k < sounds.size(); ++k)
        buffer.writeString(kSounds, QString::number(k + 1), sounds[k]);
    return buffer;
}

void deleteFiles(const QString& folder, const QSet<QString>& names) {
    const QDir dir(folder);
    // The result of each remove is ignored, so a file that cannot be removed simply stays.
    for (const QString& name : names)
        QFile::remove(dir.filePath(name));
}

} // namespace

bool isBareFileName(const QString& name) {
    // A NUL character is rejected too, besides both kinds of separator.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

BufferWrite writeComponentBuffer(const QString& exchangeFolder, const CopiedComponents& copied,
                                 const CopySource& source) {
    // The old buffer is read before anything is written, so its file names are still known for the
    // cleanup at the end.
    const IniFile previous(bufferPath(exchangeFolder));
    // Each copy gets a fresh UUID, so the token of an older clipboard no longer opens this buffer.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QStringList sounds = soundsOfSections(copied.sections, copied.count);
    IniFile buffer = composeBuffer(copied, source, previous, token, sounds);
    if (const QString error =
            writeFilesBeside(exchangeFolder, copied, buffer, sounds, source.workingDirectory);
        !error.isEmpty())
        return {QString(), error};
    // When saving fails, the new side files stay and the previous buffer's files are not deleted.
    if (!buffer.saveAs(bufferPath(exchangeFolder)))
        return {QString(), buffer.errorString()};
    // Only now that the new buffer is in place do the old one's files go.
    QSet<QString> written(copied.payloads.keyBegin(), copied.payloads.keyEnd());
    for (const QString& name : movieFilesOf(buffer) + sounds)
        written.insert(name);
    // Files that both buffers name are kept: if the previous buffer named 1.bmp and a.wav and the
    // new one writes a.wav, only 1.bmp is deleted.
    deleteFiles(exchangeFolder, filesNamedBy(previous, exchangeFolder) - written);
    return {token, QString()};
}

std::optional<ComponentBuffer> ComponentBuffer::open(const QString& exchangeFolder,
                                                     const QString& token) {
    const QString path = bufferPath(exchangeFolder);
    // An empty token never matches, whatever the file holds.
    if (token.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    ComponentBuffer buffer;
    buffer.m_ini = IniFile(path);
    if (buffer.m_ini.readString(kInfo, kToken) != token)
        return std::nullopt;
    buffer.m_folder = exchangeFolder;
    // A negative count becomes 0, and the bound of INT_MAX - 1 keeps the count + 1 below from
    // overflowing.
    const int count =
        std::clamp(buffer.m_ini.readInteger(kInfo, kAllComponents, 0), 0, INT_MAX - 1);
    buffer.m_sections = sectionTypes(buffer.m_ini, 1, count + 1);
    // AllComponents 5 with only sections 1, 2 and 4 present gives 2 missing.
    buffer.m_missing = count - int(buffer.m_sections.size());
    return buffer;
}

QMap<QString, QByteArray> ComponentBuffer::payloadsOf(int index) const {
    QMap<QString, QByteArray> payloads;
    const QDir dir(m_folder);
    const QStringList names =
        dir.entryList({QString::number(index) + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (isPayloadOf(name, index) && file.open(QIODevice::ReadOnly))
            payloads.insert(name, file.readAll());
    }
    return payloads;
}

QString ComponentBuffer::source() const {
    return m_ini.readString(kInfo, kSource);
}

bool ComponentBuffer::copySoundsInto(const QString& soundsFolder) const {
    bool copiedAll = true;
    const QDir from(m_folder);
    for (const QString& name : listedSounds(m_ini)) {
        // A name with a folder part counts as a failure, but the loop goes on with the rest.
        if (!isBareFileName(name)) {
            copiedAll = false;
            continue;
        }
        const QString source = from.filePath(name);
        // A listed sound absent from the buffer folder, or one the target folder already has, is
        // skipped without counting as a failure.
        if (!QFileInfo(source).isFile() || !findSound(soundsFolder, name).isEmpty())
            continue;
        // copiedAll comes last in the expression, so each copy is still attempted after an earlier
        // failure, and once the flag is false it stays false.
        copiedAll = QDir().mkpath(soundsFolder) &&
                    QFile::copy(source, QDir(soundsFolder).filePath(name)) && copiedAll;
    }
    return copiedAll;
}

} // namespace zl
