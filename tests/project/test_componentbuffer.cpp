/*
 * Tests writeComponentBuffer, which copies components, together with the sounds, movies and
 * pictures they use, into an exchange folder as Buffer.ini plus files. It also tests
 * ComponentBuffer::open, which reads such a buffer back for the token the write returned. Each
 * slot builds a fresh temporary working directory, exchange folder and project through Folders,
 * fills a CopiedComponents with copiedOf or writes Buffer.ini by hand, then inspects the keys and
 * files left behind. Further slots cover group data, token checks, freshness between copies,
 * sharing the file with the action clipboard, inconsistent counts, sound import and file-name
 * checks.
 */
#include "platform/inifile.h"
#include "platform/testsupport.h"
#include "project/files/componentbuffer.h"
#include "project/files/moviefiles.h"
#include "project/files/soundimport.h"
#include "project/model/actionbuffer.h"
#include "project/model/project.h"
#include "project/model/questiongroups.h"
#include "project/projectlayout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// A working directory, an exchange folder and the project the copies come
// from, all of the test's own.
struct Folders {
    // Declared first so that the paths below, initialised in declaration order, can be built from
    // it. The directory and everything in it are removed together with the Folders object.
    QTemporaryDir root;
    QString working = root.filePath("~1234567");
    QString exchange = root.filePath("toCopyZel");
    Project project = projectOf("QQ");

    // Makes the Sounds, Flash and question subfolders in the working directory, and the exchange
    // folder itself, before any slot writes there.
    Folders() {
        for (const char* sub : {"Sounds", "Flash", "question"})
            QDir(working).mkpath(sub);
        QDir().mkpath(exchange);
    }
    // Holds a pointer to the project member, so the source is valid only while this Folders object
    // lives and sees any later change made to project.
    CopySource source() const { return {&project, working}; }
    QString inExchange(const QString& name) const { return QDir(exchange).filePath(name); }
    // Lists the copied files sorted by name, leaving out Buffer.ini so that slots compare only the
    // payloads, movies and sounds.
    QStringList exchangeFiles() const {
        QStringList files = QDir(exchange).entryList(QDir::Files, QDir::Name);
        files.removeAll("Buffer.ini");
        return files;
    }
};

// A copy of components whose sections hold the given types.
CopiedComponents copiedOf(const QStringList& types) {
    // Sections are numbered from 1. Section i gets Left 10*i and Top 20*i, so section 2 has Left
    // 20.
    CopiedComponents copied;
    copied.count = int(types.size());
    for (int i = 1; i <= copied.count; ++i) {
        const QString section = QString::number(i);
        copied.sections.writeString(section, "Type", types[i - 1]);
        copied.sections.writeInteger(section, "Left", 10 * i);
        copied.sections.writeInteger(section, "Top", 20 * i);
    }
    return copied;
}

// Prints the write's error before returning the token, so a failing check on an empty token shows
// the reason.
QString writeOrFail(const Folders& folders, const CopiedComponents& copied) {
    const BufferWrite written = writeComponentBuffer(folders.exchange, copied, folders.source());
    if (!written.ok())
        qWarning() << written.error;
    return written.token;
}

} // namespace

class TestComponentBuffer : public QObject {
    Q_OBJECT

private slots:
    void writesTheBufferLayout() {
        Folders folders;
        // ding.wav must exist in the working sounds folder, and movie 42 in the working directory,
        // for the write to copy them into the exchange folder.
        writeFile(QDir(soundsFolder(folders.working)).filePath("ding.wav"), "DING");
        QVERIFY(writeMovie(folders.working, "42", "MOVIE").isEmpty());
        CopiedComponents copied = copiedOf({"TTextAnswer", "TImageLabel", "TFlash", "TAnchor"});
        copied.sections.writeInteger("1", "MarkVisible", 1);
        copied.sections.writeInteger("1", "Sequence", 3);
        copied.sections.writeInteger("1", "AnswerType", 1);
        // Two actions play the same sound, yet SoundCount must be 1, because each sound is listed
        // only once.
        copied.sections.writeString("1", "Action1", "Playding.wav");
        copied.sections.writeString("1", "Action2", "Playding.wav");
        copied.sections.writeString("2", "Image", "2.png");
        // The payload is written to the exchange folder under its own name, 2.png.
        copied.payloads.insert("2.png", "PNG");
        copied.sections.writeString("3", "RandomName", "42");
        copied.sections.writeInteger("4", "Anchor", 1);
        copied.sections.writeInteger("4", "Width", 135);

        const QString token = writeOrFail(folders, copied);
        QVERIFY(!token.isEmpty());

        const IniFile buffer(folders.inExchange("Buffer.ini"));
        QCOMPARE(buffer.readInteger("Info", "AllComponents", -1), 4);
        QCOMPARE(buffer.readInteger("Info", "SoundCount", -1), 1);
        QCOMPARE(buffer.readString("Sounds", "1"), QString("ding.wav"));
        QCOMPARE(buffer.readString("Info", "Token"), token);
        // Source records the working directory the copy came from.
        QCOMPARE(buffer.readString("Info", "Source"), folders.working);
        // The paste takes these from the page it lands on.
        QVERIFY(!buffer.valueExists("1", "MarkVisible"));
        QVERIFY(!buffer.valueExists("1", "Sequence"));
        // The page-bound keys are dropped, while AnswerType and Width stay in their sections.
        QCOMPARE(buffer.readInteger("1", "AnswerType", -1), 1);
        QVERIFY(!buffer.valueExists("4", "Anchor"));
        QCOMPARE(buffer.readInteger("4", "Width", -1), 135);
        QCOMPARE(buffer.readInteger("2", "Left", -1), 20);
        // The movie named by RandomName 42 arrives as 42.swf, beside the picture and the sound.
        QCOMPARE(folders.exchangeFiles(), QStringList({"2.png", "42.swf", "ding.wav"}));
        QCOMPARE(fileBytes(folders.inExchange("42.swf")), QByteArray("MOVIE"));
        QCOMPARE(fileBytes(folders.inExchange("ding.wav")), QByteArray("DING"));
    }

    // A grouping carries its page's group by name; one copied from a page
    // of no group carries -1 alone.
    void groupingCarriesItsGroup_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("random");
        QTest::newRow("grouped page") << 2 << 1 << "Вторая"
                                      << "0";
        QTest::newRow("page of no group") << 3 << -1 << ""
                                          << "";
    }
    void groupingCarriesItsGroup() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, random);
        Folders folders;
        // The expectations read the second list as each page's group index in page order: page 2
        // is in group 1, named Вторая, and page 3 is in no group.
        folders.project = projectOf("QQQ", {0, 1, -1}, {"Первая", "Вторая"});
        // Random is expected as "0" because this group is not random.
        folders.project.Groups[1].Random = false;
        // The grouping takes its group from the page that is current at copy time.
        folders.project.CurrentPage = page;
        QVERIFY(!writeOrFail(folders, copiedOf({"TGroup"})).isEmpty());
        const IniFile buffer(folders.inExchange("Buffer.ini"));
        // The default of -2 tells an absent Index apart from the -1 written for a page of no
        // group.
        QCOMPARE(buffer.readInteger("1", "Index", -2), index);
        QCOMPARE(buffer.readString("1", "Caption"), caption);
        QCOMPARE(buffer.readString("1", "Random"), random);
    }

    void readsItBackWithItsToken() {
        Folders folders;
        CopiedComponents copied = copiedOf({"TImageLabel", "TTextLabel"});
        copied.payloads.insert("1.bmp", "BMP");
        const QString token = writeOrFail(folders, copied);
        // A later section's picture is no payload of the first.
        writeFile(folders.inExchange("10.png"), "TEN");

        const std::optional<ComponentBuffer> buffer =
            ComponentBuffer::open(folders.exchange, token);
        QVERIFY(buffer);
        QCOMPARE(buffer->sections(), QList<SectionType>({{1, "TImageLabel"}, {2, "TTextLabel"}}));
        QCOMPARE(buffer->missingSections(), 0);
        // source() gives back the working directory passed at write time.
        QCOMPARE(buffer->source(), folders.working);
        // 10.png starts with the digit 1, yet only 1.bmp may be returned for section 1.
        QCOMPARE(buffer->payloadsOf(1), (QMap<QString, QByteArray>{{"1.bmp", "BMP"}}));
        QVERIFY(buffer->payloadsOf(2).isEmpty());
    }

    // The marker's token and the buffer's must match: a buffer another copy
    // replaced, or one of no token, is not read.
    void otherTokensReadNothing_data() {
        QTest::addColumn<QString>("asked");
        QTest::newRow("another copy's") << "1f0c0b64-0000-0000-0000-000000000000";
        QTest::newRow("none") << "";
    }
    void otherTokensReadNothing() {
        QFETCH(QString, asked);
        Folders folders;
        QVERIFY(!writeOrFail(folders, copiedOf({"TTextLabel"})).isEmpty());
        // An unknown or empty token reads nothing, and so does a folder that does not exist.
        QVERIFY(!ComponentBuffer::open(folders.exchange, asked));
        QVERIFY(!ComponentBuffer::open(folders.root.filePath("missing"), asked));
    }

    // Each copy starts a fresh file: keys and files of a larger earlier copy
    // do not come back with a later, smaller one.
    void eachCopyIsFresh() {
        Folders folders;
        writeFile(QDir(soundsFolder(folders.working)).filePath("old.wav"), "OLD");
        CopiedComponents first = copiedOf({"TImageLabel", "TImageAnswer"});
        first.sections.writeString("1", "Image", "1.png");
        first.sections.writeInteger("1", "Transparent", 1);
        first.sections.writeString("2", "Action1", "Playold.wav");
        first.payloads.insert("1.png", "ONE");
        first.payloads.insert("2.jpg", "TWO");
        QVERIFY(!writeOrFail(folders, first).isEmpty());
        writeFile(folders.inExchange("Test.ini"), "[General]"); // the preview's, not ours

        const CopiedComponents second = copiedOf({"TImageLabel"});
        const QString token = writeOrFail(folders, second);
        const IniFile buffer(folders.inExchange("Buffer.ini"));
        // The second, smaller copy leaves no section 2, none of the keys the first copy set on
        // section 1, and no Sounds list.
        QVERIFY(!buffer.sectionExists("2"));
        QVERIFY(!buffer.valueExists("1", "Transparent"));
        QVERIFY(!buffer.valueExists("1", "Image"));
        QVERIFY(!buffer.sectionExists("Sounds"));
        // The first copy's files are gone, while Test.ini, which the buffer did not write, stays.
        QCOMPARE(folders.exchangeFiles(), QStringList{"Test.ini"});
        QCOMPARE(ComponentBuffer::open(folders.exchange, token)->sections().size(), 1);
    }

    // The action clipboard writes into the same file: neither copy takes
    // the other's content away.
    void actionsAndComponentsShareTheFile() {
        Folders folders;
        QString error;
        // The action list goes in first. The component write after it must keep that list, and the
        // action write after that must keep the components and their token.
        QVERIFY(writeActionBuffer(folders.exchange, {"Next", "ShowГотово"}, &error));
        const QString token = writeOrFail(folders, copiedOf({"TTextLabel"}));
        QCOMPARE(readActionBuffer(folders.exchange), QStringList({"Next", "ShowГотово"}));

        QVERIFY(writeActionBuffer(folders.exchange, {"Back"}, &error));
        const std::optional<ComponentBuffer> buffer =
            ComponentBuffer::open(folders.exchange, token);
        QVERIFY(buffer);
        QCOMPARE(buffer->sections(), QList<SectionType>({{1, "TTextLabel"}}));
    }

    // Counts that do not add up cost nothing and say what is missing.
    void countsThatDoNotAddUp_data() {
        QTest::addColumn<QString>("allComponents");
        QTest::addColumn<QList<int>>("sections");
        QTest::addColumn<QList<int>>("read");
        QTest::addColumn<int>("missing");
        // For example, AllComponents 5 with sections 1 and 3 reads both and reports 3 missing,
        // namely sections 2, 4 and 5. A section past the count, as in the next row, is not read.
        QTest::newRow("fewer sections than counted")
            << "5" << QList<int>{1, 3} << QList<int>{1, 3} << 3;
        QTest::newRow("more sections than counted")
            << "1" << QList<int>{1, 2} << QList<int>{1} << 0;
        QTest::newRow("a huge count")
            << "2147483647" << QList<int>{1} << QList<int>{1} << 2147483645;
        // A negative or absent count reads no section and reports none missing.
        QTest::newRow("a negative count") << "-4" << QList<int>{1} << QList<int>{} << 0;
        QTest::newRow("no count") << "" << QList<int>{1} << QList<int>{} << 0;
        // Section 0 is never read, because numbering starts at 1.
        QTest::newRow("section 0 and a named one")
            << "3" << QList<int>{0, 1, 2} << QList<int>{1, 2} << 1;
    }
    void countsThatDoNotAddUp() {
        QFETCH(QString, allComponents);
        QFETCH(QList<int>, sections);
        QFETCH(QList<int>, read);
        QFETCH(int, missing);
        Folders folders;
        IniFile buffer(folders.inExchange("Buffer.ini"));
        buffer.writeString("Info", "Token", "t");
        if (!allComponents.isEmpty())
            buffer.writeString("Info", "AllComponents", allComponents);
        for (int index : sections)
            buffer.writeString(QString::number(index), "Type", "TTextLabel");
        // A section whose name is not a number is written in every row and never appears among the
        // sections read.
        buffer.writeString("Zwei", "Type", "TTextLabel");
        // The file must be on disk before open reads it.
        QVERIFY(buffer.save());

        const std::optional<ComponentBuffer> opened = ComponentBuffer::open(folders.exchange, "t");
        QVERIFY(opened);
        QList<int> indexes;
        for (const SectionType& section : opened->sections())
            indexes << section.index;
        QCOMPARE(indexes, read);
        QCOMPARE(opened->missingSections(), missing);
    }

    // Sounds come into the project under their bare names only; a sound
    // already there stays as it is.
    void soundsComeIn() {
        Folders folders;
        IniFile buffer(folders.inExchange("Buffer.ini"));
        buffer.writeString("Info", "Token", "t");
        // Six sounds are listed, of which only new.wav and kept.wav are bare names. Key 7 lies
        // past the count.
        buffer.writeInteger("Info", "SoundCount", 6);
        const QStringList names{"new.wav", "kept.wav", "../escape.wav", "sub/inner.wav", "..", ""};
        for (int k = 0; k < names.size(); ++k)
            buffer.writeString("Sounds", QString::number(k + 1), names[k]);
        buffer.writeString("Sounds", "7", "beyond.wav"); // past SoundCount
        QVERIFY(buffer.save());
        for (const char* name : {"new.wav", "kept.wav", "beyond.wav"})
            writeFile(folders.inExchange(name), "FROM BUFFER");
        // A file one level above the exchange folder, which ../escape.wav would reach.
        writeFile(folders.root.filePath("escape.wav"), "OUTSIDE");
        QDir(folders.exchange).mkpath("sub");
        writeFile(folders.inExchange("sub/inner.wav"), "INNER");
        const QString sounds = soundsFolder(folders.working);
        // An existing sound that differs from kept.wav only in case. kept.wav is therefore treated
        // as already there and is not copied.
        writeFile(QDir(sounds).filePath("KEPT.wav"), "OWN");

        const std::optional<ComponentBuffer> opened = ComponentBuffer::open(folders.exchange, "t");
        QVERIFY(!opened->copySoundsInto(sounds));
        // Only new.wav arrives. beyond.wav, the names that are not bare and the sound already
        // present are all left out.
        QCOMPARE(QDir(sounds).entryList(QDir::Files, QDir::Name),
                 QStringList({"KEPT.wav", "new.wav"}));
        QCOMPARE(fileBytes(QDir(sounds).filePath("KEPT.wav")), QByteArray("OWN"));
        // The file outside the exchange folder stays untouched.
        QCOMPARE(fileBytes(folders.root.filePath("escape.wav")), QByteArray("OUTSIDE"));
    }

    void bareFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        QTest::newRow("plain") << "звук 1.wav" << true;
        // A name made of a leading dot and an extension still counts as bare. An empty name, a
        // dot, two dots, any separator and a NUL character do not.
        QTest::newRow("hidden") << ".wav" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("climbing") << "../a.wav" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\a.wav" << false;
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
    }
    void bareFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, bare);
        QCOMPARE(isBareFileName(name), bare);
    }

    // A Flash component whose movie is missing is copied without it; the
    // others' files all go.
    void missingMovieIsLeftOut() {
        Folders folders;
        CopiedComponents copied = copiedOf({"TFlash", "TFlash"});
        copied.sections.writeString("1", "RandomName", "7");
        // Movie 7 does not exist in the working directory and ../../x is not a bare name, so
        // neither is copied, yet the write still succeeds.
        copied.sections.writeString("2", "RandomName", "../../x");
        QVERIFY(!writeOrFail(folders, copied).isEmpty());
        QVERIFY(folders.exchangeFiles().isEmpty());
    }

    // A copy that cannot be written leaves the buffer before it whole.
    void failedCopyKeepsThePreviousBuffer() {
        Folders folders;
        const QString token = writeOrFail(folders, copiedOf({"TTextLabel"}));
        CopiedComponents copied = copiedOf({"TImageLabel"});
        copied.payloads.insert("1.png", "PNG");
        // A directory with the payload's name makes writing that file fail.
        QVERIFY(QDir(folders.exchange).mkdir("1.png")); // no file can be written there
        const BufferWrite failed = writeComponentBuffer(folders.exchange, copied, folders.source());
        QVERIFY(!failed.ok());
        // The error names the file that could not be written.
        QVERIFY(failed.error.contains("1.png"));
        const std::optional<ComponentBuffer> buffer =
            ComponentBuffer::open(folders.exchange, token);
        // The earlier buffer still opens under its token, with its own section.
        QVERIFY(buffer);
        QCOMPARE(buffer->sections(), QList<SectionType>({{1, "TTextLabel"}}));
    }

private:
    // Returns empty bytes for a file that cannot be opened, so a missing file fails the content
    // checks.
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, before running the slots.
QTEST_GUILESS_MAIN(TestComponentBuffer)
#include "test_componentbuffer.moc"
