/*
 * Tests how a page is turned into struct.ini, sounds.ini and payload files, and back again.
 * writePage takes a page number, the page's actions with a tag, and one SectionWriter per
 * component, numbering sections 0, 1 and so on in list order. readPage returns the version check,
 * the actions and each section's type. keptSection and writerOf carry a component of unknown type
 * through a save unchanged. writeFolder and readFolder move a PageDocument to and from disk:
 * writing replaces the whole folder, but leaves the old one in place when writing fails.
 */
#include "hostilefixtures.h"
#include "platform/inifile.h"
#include "project/files/pagefile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

using namespace zl;

// Needed so that addColumn and QFETCH can carry this list type.
Q_DECLARE_METATYPE(QList<SectionType>)

namespace {

// A section writer standing in for a component: Type, one key and an action.
SectionWriter componentWriting(const QString& type, const QString& action) {
    // The index and payload-map arguments are ignored; this writer only fills its own section.
    return [=](IniFile& ini, const QString& section, int, QMap<QString, QByteArray>&) {
        ini.writeString(section, "Type", type);
        ini.writeInteger(section, "Top", 7);
        ini.writeInteger(section, "ActionCount", 1);
        // A Play action here makes the page's sound list pick up the sound, as soundsInTheOrderMet
        // relies on.
        ini.writeString(section, "Action1", action);
    };
}

QString text(const IniFile& ini) {
    return QString::fromUtf8(ini.toBytes());
}

PageDocument hostilePage(const QString& name) {
    PageDocument document;
    document.structIni = IniFile(hostileFixturePath(name));
    return document;
}

} // namespace

class TestPageFile : public QObject {
    Q_OBJECT

private slots:
    void emptyPage() {
        const PageDocument page = writePage(3, {}, {});
        // The expected text fixes CRLF line ends, the key order and a count of 0 when there are no
        // components.
        QCOMPARE(text(page.structIni),
                 "[Info]\r\nVersion=2.0\r\nNowQuestion=3\r\nAllComponents=0\r\n"
                 "[Page]\r\nActionCount=0\r\nTag=0\r\n");
        QCOMPARE(text(page.soundsIni), "[Sounds]\r\nSoundCount=0\r\n");
        QVERIFY(page.payloads.isEmpty());
    }

    void headerPageHasNoActions() {
        // On page 0 the actions are dropped: there is no ActionCount, no sound, and empty actions
        // on reading, while the tag 5 is still stored.
        const PageDocument page = writePage(0, {{"PlayA.wav"}, 5}, {});
        QVERIFY(!page.structIni.valueExists("Page", "ActionCount"));
        QCOMPARE(page.structIni.readInteger("Page", "Tag", 0), 5);
        QCOMPARE(page.soundsIni.readInteger("Sounds", "SoundCount", -1), 0);
        QCOMPARE(readPage(0, page).actions, PageActions{});
    }

    void soundsInTheOrderMet() {
        // Sounds are listed with "Play" stripped, duplicates kept, page actions first and then
        // components in order. That gives Гром twice and then Дождь, and Goto3 adds none.
        const PageActions actions{{"PlayГром.wav", "Next", "PlayГром.wav"}, 2};
        const PageDocument page = writePage(
            1, actions, {componentWriting("TX", "PlayДождь.wav"), componentWriting("TX", "Goto3")});
        const IniFile& sounds = page.soundsIni;
        QCOMPARE(sounds.readInteger("Sounds", "SoundCount", 0), 3);
        QCOMPARE(sounds.readString("Sounds", "1"), "Гром.wav");
        QCOMPARE(sounds.readString("Sounds", "2"), "Гром.wav");
        QCOMPARE(sounds.readString("Sounds", "3"), "Дождь.wav");
        // SoundCount is written after the numbered entries.
        QCOMPARE(sounds.keys("Sounds").last(), "SoundCount");

        const PageContent content = readPage(1, page);
        QVERIFY(content.versionOk);
        QCOMPARE(content.actions, actions);
        QCOMPARE(content.sections, QList<SectionType>({{0, "TX"}, {1, "TX"}}));
    }

    void foreignVersionReadsEmpty() {
        PageDocument page = writePage(1, {{"Next"}, 0}, {componentWriting("TX", "Next")});
        // Changing the version to 1.0 makes the page read as foreign, with no sections.
        page.structIni.writeString("Info", "Version", "1.0");
        const PageContent content = readPage(1, page);
        QVERIFY(!content.versionOk);
        QVERIFY(content.sections.isEmpty());
    }

    // The component sections are the ones the file holds below
    // AllComponents, in index order, however large the count.
    void componentSectionsAreTheOnesTheFileHolds_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<SectionType>>("sections");
        QFile huge(hostileFixturePath("page-allcomponents-huge.ini"));
        QVERIFY(huge.open(QIODevice::ReadOnly));
        // The fixture declares a count of two thousand million, and the result lists only the one
        // section actually present far below it.
        QTest::newRow("two thousand million, one far section")
            << huge.readAll() << QList<SectionType>{{1999999999, "X"}};
        QTest::newRow("count of a normal page")
            << QByteArray("[Info]\nAllComponents=2\n[0]\nType=A\n[1]\nType=B\n")
            << QList<SectionType>{{0, "A"}, {1, "B"}};
        // Index 1 is absent, and the result is in index order even though [2] comes first in the
        // file.
        QTest::newRow("a gap holds nothing")
            << QByteArray("[Info]\nAllComponents=3\n[2]\nType=C\n[0]\nType=A\n")
            << QList<SectionType>{{0, "A"}, {2, "C"}};
        // [01], [-1], [+1] and [x] are not plain index names, and [2] is not below the count of 2,
        // so only [1] counts; having no Type, it reads as "Unknown".
        QTest::newRow("only index names below the count")
            << QByteArray("[Info]\nAllComponents=2\n[01]\nType=A\n[-1]\nType=B\n[+1]\n"
                          "[1]\nTop=3\n[2]\nType=C\n[x]\nType=D\n")
            << QList<SectionType>{{1, "Unknown"}};
        // The first of two repeated sections wins.
        QTest::newRow("a repeated section counts once")
            << QByteArray("[Info]\nAllComponents=1\n[0]\nType=A\n[0]\nType=B\n")
            << QList<SectionType>{{0, "A"}};
        // Without AllComponents, no section counts.
        QTest::newRow("no count") << QByteArray("[0]\nType=A\n") << QList<SectionType>{};
    }
    void componentSectionsAreTheOnesTheFileHolds() {
        QFETCH(QByteArray, file);
        QFETCH(QList<SectionType>, sections);
        PageDocument page;
        page.structIni = IniFile::fromBytes(file);
        QCOMPARE(readPage(1, page).sections, sections);
    }

    // A damaged count reads the list's ten slots, not what the count says,
    // and saving the page lists the sounds of those ten.
    void pageActionsReadAtMostTenSlots_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("sounds");
        // Ten empty strings, one for each of the list's fixed slots.
        QStringList tenEmpty(10);
        QStringList playing = tenEmpty;
        playing[1] = QStringLiteral("PlayЗвук.wav");
        QTest::newRow("two thousand million") << "page-actioncount-huge.ini" << tenEmpty << 0;
        // This fixture holds a Play action in the second slot, so saving it lists exactly one
        // sound.
        QTest::newRow("ten million") << "page-actioncount-10000012.ini" << playing << 1;
    }
    void pageActionsReadAtMostTenSlots() {
        QFETCH(QString, file);
        QFETCH(QStringList, actions);
        QFETCH(int, sounds);
        const PageDocument page = hostilePage(file);
        // Guards the premise that each fixture really declares more than ten actions.
        QVERIFY(page.structIni.readInteger("Page", "ActionCount", 0) > 10);
        const PageContent content = readPage(1, page);
        QVERIFY(content.versionOk);
        QCOMPARE(content.actions.actions, actions);

        const PageDocument saved = writePage(1, content.actions, {});
        QCOMPARE(saved.structIni.readInteger("Page", "ActionCount", 0), 10);
        QCOMPARE(saved.soundsIni.readInteger("Sounds", "SoundCount", -1), sounds);
    }

    // A section of a class missing here goes back out as it came in, under
    // its new index, its payload files renamed with it.
    void keptSectionIsWrittenBackUnchanged() {
        PageDocument original;
        // Only section 2 exists under a count of 3; its Image and Ole keys name files prefixed
        // with that index.
        original.structIni = IniFile::fromBytes("[Info]\r\nVersion=2.0\r\nAllComponents=3\r\n"
                                                "[2]\r\nType=TFormula\r\nTop=5\r\nImage=2.bmp\r\n"
                                                "Ole=2.ole\r\nActionRight1=PlayX.wav\r\n");
        // "20.bmp" also begins with "2" but is not one of section 2's files, so keptSection must
        // leave it out.
        original.payloads = {{"2.bmp", "bitmap"}, {"2.ole", "BDOC"}, {"20.bmp", "other"}};
        QCOMPARE(readPage(1, original).sections, QList<SectionType>({{2, "TFormula"}}));
        const StoredSection kept = keptSection(original, 2);
        QCOMPARE(kept.typeName, "TFormula");
        QCOMPARE(kept.payloads.keys(), QStringList({"2.bmp", "2.ole"}));

        const PageDocument rewritten = writePage(1, {}, {writerOf(kept)});
        const IniFile& ini = rewritten.structIni;
        // Renumbered from 2 to 0, the section keeps its keys in their original order and has its
        // file names rewritten, so 2.bmp becomes 0.bmp.
        QCOMPARE(ini.keys("0"), QStringList({"Type", "Top", "Image", "Ole", "ActionRight1"}));
        QCOMPARE(ini.readString("0", "Image"), "0.bmp");
        QCOMPARE(ini.readString("0", "Ole"), "0.ole");
        QCOMPARE(rewritten.payloads.value("0.bmp"), "bitmap");
        QCOMPARE(rewritten.payloads.value("0.ole"), "BDOC");
        // The kept ActionRight1 still contributes X.wav to the page's sounds.
        QCOMPARE(rewritten.soundsIni.readString("Sounds", "1"), "X.wav");
    }

    void folderRoundTrip() {
        QTemporaryDir root;
        const QString folder = root.filePath("question/1");
        PageDocument page = writePage(1, {{"Next"}, 4}, {componentWriting("TX", "Next")});
        page.payloads.insert("0.jpg", "jpeg bytes");
        // writeFolder returns an empty string on success and error text otherwise.
        QCOMPARE(page.writeFolder(folder), QString());
        PageDocument read;
        QVERIFY(read.readFolder(folder));
        QCOMPARE(read.structIni.toBytes(), page.structIni.toBytes());
        QCOMPARE(read.soundsIni.toBytes(), page.soundsIni.toBytes());
        QCOMPARE(read.payloads, page.payloads);

        // Saving again replaces the folder: no file of the old page stays.
        QCOMPARE(writePage(1, {}, {}).writeFolder(folder), QString());
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 QStringList({"sounds.ini", "struct.ini"}));
        // No other folder may be left beside the page's folder.
        QCOMPARE(QDir(root.filePath("question")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1"}));
    }

    void folderWithoutStructIsNotAPage() {
        QTemporaryDir root;
        PageDocument read;
        QVERIFY(!read.readFolder(root.filePath("missing")));
        // A folder that exists but holds no struct.ini is not a page either.
        QVERIFY(!read.readFolder(root.path()));
    }

    // The page's old files stay when the new ones cannot be written.
    void failedWriteKeepsTheOldFolder() {
        QTemporaryDir root;
        const QString folder = root.filePath("question/1");
        QCOMPARE(writePage(1, {{"Next"}, 0}, {}).writeFolder(folder), QString());
        PageDocument unwritable = writePage(1, {}, {});
        // A payload placed in a subfolder that does not exist makes the write fail.
        unwritable.payloads.insert("no such folder/0.bmp", "x");
        QVERIFY(!unwritable.writeFolder(folder).isEmpty());
        PageDocument read;
        QVERIFY(read.readFolder(folder));
        // The old page and its "Next" action still read back.
        QCOMPARE(readPage(1, read).actions.actions, QStringList({"Next"}));
        QCOMPARE(QDir(root.filePath("question")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"1"}));
    }

    // The disk fills up while a picture is written: the page says why it
    // was not saved and keeps its old files.
    void fullDiskKeepsTheOldFolder() {
        QTemporaryDir root;
        const QString folder = root.filePath("question/1");
        QCOMPARE(writePage(1, {{"Next"}, 0}, {}).writeFolder(folder), QString());
        PageDocument large = writePage(1, {}, {});
        large.payloads.insert("0.bmp", QByteArray(40000, 'b'));
        QString error;
        {
            // The 8192-byte limit lasts only for this block, and the 40000-byte bitmap exceeds it.
            // If active() were false, the test would prove nothing.
            const FileSizeLimit limit(8192);
            QVERIFY(limit.active());
            error = large.writeFolder(folder);
        }
        // The error must end with the system's text for EFBIG, so the message carries the reason.
        QVERIFY2(error.endsWith(": " + QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(error));
        PageDocument read;
        QVERIFY(read.readFolder(folder));
        QCOMPARE(readPage(1, read).actions.actions, QStringList({"Next"}));
        // The old page had no payloads, so nothing of the large bitmap may remain.
        QVERIFY(read.payloads.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPageFile)
#include "test_pagefile.moc"
