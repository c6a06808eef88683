/*
 * Tests the editor's action model without a GUI. It parses and describes action strings, and
 * labels Goto targets from page layouts built with `projectOf`. It rewrites page numbers stored in
 * page-file INI data when pages are moved, deleted or added. It also covers the action exchange
 * buffer on disk and copying sound files into a project's Sounds folder. Most tests build a small
 * project or INI file in memory or in a temporary folder, apply a single operation, and read back
 * exactly the keys that operation may change.
 */
#include "platform/inifile.h"
#include "project/files/pagefolders.h"
#include "project/files/soundimport.h"
#include "project/model/actionbuffer.h"
#include "project/model/actionmodel.h"
#include "project/model/pageorder.h"
#include "project/model/project.h"
#include "project/projectlayout.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {} // namespace

class TestActionModel : public QObject {
    Q_OBJECT

private slots:
    // An action string is a case-sensitive keyword followed directly by its parameter; Run needs
    // "Run_". Anything that is not recognised becomes Unknown and keeps the whole text as its
    // parameter and description.
    void parsing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("description");
        QTest::newRow("back") << "Back" << int(ActionKind::Back) << ""
                              << "Перейти к предыдущему вопросу";
        QTest::newRow("next") << "Next" << int(ActionKind::Next) << ""
                              << "Перейти к следующему вопросу";
        QTest::newRow("goto") << "Gotoвопросу №3" << int(ActionKind::Goto) << "вопросу №3"
                              << "Перейти к вопросу №3";
        QTest::newRow("play") << "Playзвук.wav" << int(ActionKind::Play) << "звук.wav"
                              << "Проиграть файл мультимедиа: звук.wav";
        QTest::newRow("run") << "Run_gimp --new a b" << int(ActionKind::Run) << "gimp --new a b"
                             << "Выполнить команду: gimp --new a b";
        QTest::newRow("show empty") << "Show" << int(ActionKind::Show) << ""
                                    << "Показать сообщение: ";
        QTest::newRow("show") << "ShowВерно!" << int(ActionKind::Show) << "Верно!"
                              << "Показать сообщение: Верно!";
        QTest::newRow("case matters") << "back" << int(ActionKind::Unknown) << "back"
                                      << "back";
        QTest::newRow("short") << "Run" << int(ActionKind::Unknown) << "Run"
                               << "Run";
        QTest::newRow("empty") << "" << int(ActionKind::Unknown) << ""
                               << "";
    }
    void parsing() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, parameter);
        QFETCH(QString, description);
        const Action action = parseAction(text);
        QCOMPARE(int(action.kind), kind);
        QCOMPARE(action.parameter, parameter);
        QCOMPARE(actionDescription(text), description);
        // Only recognised actions need to rebuild their exact original text from kind and
        // parameter.
        if (action.kind != ActionKind::Unknown)
            QCOMPARE(actionString(action.kind, action.parameter), text);
    }

    void backRightAfterAdding() {
        // With the second argument set to true, Back is described as going to the previous page
        // instead of the previous question, while Next keeps its usual description.
        QCOMPARE(actionDescription("Back", true), QString("Перейти к предыдущей странице"));
        QCOMPARE(actionDescription("Next", true), QString("Перейти к следующему вопросу"));
    }

    void bareSoundName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // A Play action that has a path keeps only the file name, since sounds are stored in the
        // project's own folder; actions of other kinds are left unchanged.
        QTest::newRow("path") << "Play/home/a/Музыка/гимн.mp3"
                              << "Playгимн.mp3";
        QTest::newRow("bare") << "Playгимн.mp3"
                              << "Playгимн.mp3";
        QTest::newRow("not play") << "Show/a/b"
                                  << "Show/a/b";
    }
    void bareSoundName() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(withBareSoundName(text), stored);
    }

    void targetLabels_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("label");
        const QList<int> none;
        // Pages inside a group are not numbered as questions: with "QQQQ" and pages 2–3 in group
        // A, page 3 is labelled with the group and page 4 is question №2.
        QTest::newRow("final") << "SQQF" << none << 4 << "финальной странице";
        // A final page is labelled as final even when it belongs to a group.
        QTest::newRow("final in a group")
            << "QQF" << QList<int>{-1, -1, 0} << 3 << "финальной странице";
        QTest::newRow("group") << "QQQQ" << QList<int>{-1, 0, 0, -1} << 3 << "группе 'A'";
        QTest::newRow("description") << "QDQD" << none << 4 << "описанию №4";
        // Descriptions share the same count: page 1 is №1, page 2 is in the group, page 3 is №2,
        // so page 4 is description №3.
        QTest::newRow("description among groups")
            << "QQDD" << QList<int>{-1, 0, -1, -1} << 4 << "описанию №3";
        QTest::newRow("start") << "SQQ" << none << 1 << "стартовой странице";
        QTest::newRow("start after a group")
            << "QSQ" << QList<int>{0, -1, -1} << 2 << "стартовой странице";
        QTest::newRow("page 1 without anchor") << "QQQ" << none << 1 << "вопросу №1";
        QTest::newRow("question") << "SQQ" << none << 3 << "вопросу №3";
        QTest::newRow("question after a group")
            << "QQQQ" << QList<int>{-1, 0, 0, -1} << 4 << "вопросу №2";
    }
    void targetLabels() {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, groups);
        QFETCH(int, page);
        QFETCH(QString, label);
        QCOMPARE(targetLabel(projectOf(kinds, groups, {"A"}), page), label);
    }

    // Labels follow page numbers, so they have to be computed again after the groups change.
    void labelFollowsRenumbering() {
        Project project = projectOf("QQQQQ");
        QCOMPARE(targetLabel(project, 5), QString("вопросу №5"));
        project.Questions.Pages[2].Group = 0;
        project.Questions.Pages[5].Group = 0;
        if (project.Groups.isEmpty())
            project.Groups.resize(1);
        project.Groups[0].Name = "A";
        project.GroupCount = 1;
        project.RefreshPageLabels();
        // With pages 2 and 5 in group A, the count becomes 1, (group), 2, 3, so page 4 is question
        // №3.
        QCOMPARE(targetLabel(project, 4), QString("вопросу №3"));
        QCOMPARE(targetLabel(project, 5), QString("группе 'A'"));
    }

    // Page 1 is the start page, 3 and 4 form group A, 6 is the final page.
    void chooserTargets_data() {
        // Page 0 as the edited page means the page header, which has no page of its own to leave
        // out.
        QTest::addColumn<int>("editedPage");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("page 2 left out")
            << 2
            << QStringList{"стартовой странице", "группе 'A'", "вопросу №3", "финальной странице"}
            << QList<int>{1, 3, 5, 6};
        QTest::newRow("header: every page")
            << 0
            << QStringList{"стартовой странице", "вопросу №2", "группе 'A'", "вопросу №3",
                           "финальной странице"}
            << QList<int>{1, 2, 3, 5, 6};
        // When the edited page is the group's first page, the group's entry points to the group's
        // next page, 4, so a page is never offered as its own target.
        QTest::newRow("group's first page edited")
            << 3
            << QStringList{"стартовой странице", "вопросу №2", "группе 'A'", "вопросу №3",
                           "финальной странице"}
            << QList<int>{1, 2, 4, 5, 6};
    }
    void chooserTargets() {
        QFETCH(int, editedPage);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, pages);
        const Project project = projectOf("SQQQQF", {-1, -1, 0, 0, -1, -1}, {"A"});
        QStringList shown;
        QList<int> targets;
        for (const JumpTarget& target : jumpTargets(project, editedPage)) {
            shown << target.label;
            targets << target.page;
        }
        QCOMPARE(shown, labels);
        QCOMPARE(targets, pages);
    }

    void gotoChecks() {
        const Project project = projectOf("QQQ");
        // Only an entry that starts with "Goto" counts as a jump; a "Goto" later in the text does
        // not.
        QVERIFY(holdsGoto({"Next", "Gotoвопросу №2"}));
        QVERIFY(!holdsGoto({"Next", "Show Goto"}));
        // Valid targets are the pages from 1 up to the page count, which is 3 here.
        QVERIFY(!isValidTarget(project, 0));
        QVERIFY(isValidTarget(project, 3));
        QVERIFY(!isValidTarget(project, 4));
        // Every Goto in the list gets the label of the one target page 2, whatever text it had
        // before.
        QCOMPARE(relabelGotos(project, {"Gotoa", "Next", "Gotob"}, 2),
                 QStringList({"Gotoвопросу №2", "Next", "Gotoвопросу №2"}));
        // Without a target there is no label to give.
        QCOMPARE(relabelGotos(project, {"Gotoa", "Next"}, 0), QStringList({"Gotoa", "Next"}));
    }

    // Every list of a page file takes the label its own target has now; a
    // list without a target, and keys of components that own no list, stay.
    void relabelEveryListOfAPageFile() {
        // Pages 2–3 are in the group "Пул", so page 4 is question №2; the page's "Gotoвопросу №4"
        // becomes "Gotoвопросу №2".
        const Project project = projectOf("QQQQ", {-1, 0, 0, -1}, {"Пул"});
        IniFile ini;
        const QList<QStringList> entries = {
            {"Page", "ActionCount", "2"},
            {"Page", "Action1", "Next"},
            {"Page", "Action2", "Gotoвопросу №4"},
            {"Page", "Tag", "4"},
            {"0", "Type", "TChecked"},
            {"0", "TagRight", "3"},
            {"0", "ActionCountRight", "1"},
            {"0", "ActionRight1", "Gotoгруппе 'A'"},
            {"0", "TagWrong", "0"},
            {"0", "ActionCountWrong", "1"},
            {"0", "ActionWrong1", "Gotoстарое"},
            {"1", "Type", "TQTimer"},
            {"1", "Tag", "1"},
            {"1", "ActionCount", "1"},
            {"1", "Action1", "Gotoвопросу №1"},
            {"2", "Type", "TTextLabel"},
            {"2", "Tag", "2"},
            {"2", "ActionCount", "1"},
            {"2", "Action1", "Gotoстарое"},
        };
        for (const QStringList& entry : entries)
            ini.writeString(entry[0], entry[1], entry[2]);
        QVERIFY(relabelGotos(ini, project));
        QCOMPARE(ini.readString("Page", "Action1"), QString("Next"));
        QCOMPARE(ini.readString("Page", "Action2"), QString("Gotoвопросу №2"));
        // TChecked keeps Right and Wrong lists, each with its own Tag. Right points to page 3, so
        // its entry takes the group label.
        QCOMPARE(ini.readString("0", "ActionRight1"), QString("Gotoгруппе 'Пул'"));
        // A Wrong tag of 0 means no target, so its entry is left as it is.
        QCOMPARE(ini.readString("0", "ActionWrong1"), QString("Gotoстарое"));
        QCOMPARE(ini.readString("1", "Action1"), QString("Gotoвопросу №1"));
        // TTextLabel owns no action list, so its keys are never rewritten, even though it has a
        // Tag.
        QCOMPARE(ini.readString("2", "Action1"), QString("Gotoстарое"));
        QVERIFY(!ini.valueExists("0", "Action1"));
        // Labels that are right already change nothing.
        QVERIFY(!relabelGotos(ini, project));
    }

    void renumbering_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("newNumbers"); // for pages 1..5
        // Moving page 2 to position 4 gives page 2 the number 4 and shifts pages 3 and 4 down by
        // one.
        QTest::newRow("move 2 to 4") << "move" << 2 << 4 << QList<int>{1, 4, 2, 3, 5};
        QTest::newRow("move 4 to 1") << "move" << 4 << 1 << QList<int>{2, 3, 4, 1, 5};
        // The deleted page maps to 0, meaning no target, and every page after it moves down by
        // one.
        QTest::newRow("delete 3") << "delete" << 3 << 0 << QList<int>{1, 2, 0, 3, 4};
        QTest::newRow("delete 5") << "delete" << 5 << 0 << QList<int>{1, 2, 3, 4, 0};
    }
    void renumbering() {
        QFETCH(QString, operation);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, newNumbers);
        const PageRenumbering map =
            operation == "move" ? renumberingForMove(5, a, b) : renumberingForDelete(5, a);
        for (int page = 1; page <= 5; ++page)
            QCOMPARE(remapTarget(page, map), newNumbers[page - 1]);
        // Numbers outside 1..5, such as 0 for no target or 9 for a page that does not exist, pass
        // through unchanged.
        QCOMPARE(remapTarget(0, map), 0);
        QCOMPARE(remapTarget(9, map), 9);
    }

    void remapOnlyOwnersTargets() {
        IniFile ini = IniFile::fromBytes("[Page]\r\nTag=2\r\n"
                                         "[0]\r\nType=TTextAnswer\r\nTag=4\r\n"
                                         "[1]\r\nType=TChecked\r\nTagRight=2\r\nTagWrong=4\r\n"
                                         "[2]\r\nType=TExtTextLabel\r\nTag=2\r\n"
                                         "[3]\r\nType=TQTimer\r\nTag=0\r\n");
        // With page 2 of 4 deleted, the page's own Tag of 2 becomes 0 and the TTextAnswer Tag 4
        // becomes 3. TChecked updates its Right and Wrong tags and gets no plain Tag.
        QVERIFY(remapTargets(ini, renumberingForDelete(4, 2)));
        QCOMPARE(ini.readInteger("Page", "Tag", -1), 0);
        QCOMPARE(ini.readInteger("0", "Tag", -1), 3);
        QCOMPARE(ini.readInteger("1", "TagRight", -1), 0);
        QCOMPARE(ini.readInteger("1", "TagWrong", -1), 3);
        // TExtTextLabel is not a component that owns targets, so its Tag of 2 is left alone.
        QCOMPARE(ini.readInteger("2", "Tag", -1), 2);
        QCOMPARE(ini.readInteger("3", "Tag", -1), 0);
        QVERIFY(!ini.valueExists("1", "Tag"));
        // Moving page 1 to position 1 changes nothing, so nothing is rewritten and the call
        // returns false.
        QVERIFY(!remapTargets(ini, renumberingForMove(4, 1, 1)));
    }

    // Deleting page 2 of 4: the bytes alone rule out the files whose
    // targets all stay, and never one that `remapTargets` would change.
    void filesWithoutMovedTargetsAreSkipped_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("mayHold");
        QTest::newRow("no jumps") << QByteArray("[Page]\r\nName=1\r\n[0]\r\nType=TTextLabel\r\n")
                                  << false;
        QTest::newRow("targets before the page")
            << QByteArray("[Page]\r\nTag=1\r\n[0]\r\nType=TTextAnswer\r\nTag=0\r\n") << false;
        QTest::newRow("page's own jump to it") << QByteArray("[Page]\r\nTag=2\r\n") << true;
        QTest::newRow("right list past it")
            << QByteArray("[1]\r\nType=TChecked\r\nTagRight=4\r\n") << true;
        QTest::newRow("spaced, lower case, no final line end")
            << QByteArray("[1]\nType=TChecked\n  tagwrong = 3") << true;
        QTest::newRow("not a number") << QByteArray("[Page]\r\nTag=x\r\n") << true;
    }
    void filesWithoutMovedTargetsAreSkipped() {
        QFETCH(QByteArray, file);
        QFETCH(bool, mayHold);
        const PageRenumbering newNumber = renumberingForDelete(4, 2);
        // `mayHoldMovedTarget` scans the raw bytes and returns false only when it can see that
        // every target stays the same. Numbers below 2 stay, and text that is not a number counts
        // as a possible hit.
        QCOMPARE(mayHoldMovedTarget(file, newNumber), mayHold);
        IniFile ini = IniFile::fromBytes(file);
        // This is the rule the byte scan must keep: every file that `remapTargets` actually
        // changes has to have been flagged as possibly holding a moved target.
        if (remapTargets(ini, newNumber))
            QVERIFY(mayHold);
    }

    // Page operations rewrite the stored targets of every page file.
    void pageOperationsRemapTargets_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("expectedOnFirst"); // target 3 as seen on the first page
        QTest::addColumn<int>("expectedOnLast");  // target 1 as seen on the last page
        QTest::addColumn<int>("expectedFinal");   // target 4, the final page, on the first page
        QTest::newRow("move 3 to 1") << "move" << 1 << 2 << 4;
        QTest::newRow("delete 3") << "delete" << 0 << 1 << 3;
        QTest::newRow("add before the final page") << "add" << 3 << 1 << 5;
    }
    void pageOperationsRemapTargets() {
        QFETCH(QString, operation);
        QFETCH(int, expectedOnFirst);
        QFETCH(int, expectedOnLast);
        QFETCH(int, expectedFinal);
        QTemporaryDir root;
        Project project = projectOf("QQQF");
        PageFolders folders(root.path());
        // Each of the 4 page files has a button and the page pointing to page 3 on page 1, or to
        // page 1 on every other page, plus a TNumber whose Wrong list points to the final page, 4.
        for (int p = 1; p <= 4; ++p) {
            QDir().mkpath(folders.folderOf(p));
            IniFile ini(folders.folderOf(p) + "/struct.ini");
            ini.writeInteger("Info", "NowQuestion", p);
            ini.writeString("0", "Type", "TUniversalButton");
            ini.writeInteger("0", "Tag", p == 1 ? 3 : 1);
            ini.writeInteger("Page", "Tag", p == 1 ? 3 : 1);
            ini.writeString("1", "Type", "TNumber");
            ini.writeInteger("1", "TagWrong", 4);
            QVERIFY(ini.save());
        }
        int first = 1;
        int last = 4;
        if (operation == "move") {
            // Moving page 3 to the front renumbers old pages 3, 1, 2 to 1, 2, 3: target 3 becomes
            // 1, target 1 becomes 2, and the final page stays 4.
            MovePage(project, folders, 3, 1);
            first = 2; // the old first page is now second
        } else if (operation == "delete") {
            // After page 3 is deleted, targets to it become 0 and the final page becomes 3.
            deletePage(project, folders, 3);
            last = 3;
        } else {
            // The new page goes in before the final page, which becomes page 5; targets 1 and 3
            // keep their numbers.
            addPage(project, folders);
            last = 5; // the final page moved behind the new one
        }
        const IniFile firstPage(folders.folderOf(first) + "/struct.ini");
        const IniFile lastPage(folders.folderOf(last) + "/struct.ini");
        QCOMPARE(firstPage.readInteger("0", "Tag", -1), expectedOnFirst);
        QCOMPARE(firstPage.readInteger("Page", "Tag", -1), expectedOnFirst);
        QCOMPARE(firstPage.readInteger("1", "TagWrong", -1), expectedFinal);
        QCOMPARE(lastPage.readInteger("0", "Tag", -1), expectedOnLast);
        QCOMPARE(lastPage.readInteger("Page", "Tag", -1), expectedOnLast);
    }

    void bufferRoundTrip() {
        QTemporaryDir root;
        const QString exchange = root.filePath("toCopyZel");
        QVERIFY(writeFile(root.filePath("keep"), ""));
        QDir().mkpath(exchange);
        // An old buffer with an AllComponents count and nine stale action keys, to show what
        // writing a new buffer keeps and what it clears.
        IniFile old(exchange + "/Buffer.ini");
        old.writeInteger("Info", "AllComponents", 2);
        for (int k = 1; k <= 9; ++k)
            old.writeString("Info", QString::number(k), "Next");
        QVERIFY(old.save());

        QString error;
        const QStringList actions{"ShowВерно!", "Gotoвопросу №3", "Playзвук.wav"};
        QVERIFY(writeActionBuffer(exchange, actions, &error));
        const IniFile buffer(exchange + "/Buffer.ini");
        QCOMPARE(buffer.readInteger("Info", "AllActions", -1), 3);
        QCOMPARE(buffer.readInteger("Info", "AllComponents", -1), 2);
        // The stale keys above the new count are removed, while AllComponents survives the write.
        QVERIFY(!buffer.valueExists("Info", "4"));
        QCOMPARE(readActionBuffer(exchange), actions);
        // The exchange folder holds only Buffer.ini afterwards, with no temporary or backup file
        // left behind.
        QCOMPARE(QDir(exchange).entryList(QDir::Files), QStringList{"Buffer.ini"});
    }

    void bufferReadLimits() {
        QTemporaryDir root;
        IniFile buffer(root.filePath("Buffer.ini"));
        // The buffer claims 12 actions, but reading stops after keys 1..9, and the empty key 2 is
        // skipped.
        buffer.writeInteger("Info", "AllActions", 12);
        for (int k = 1; k <= 12; ++k)
            buffer.writeString("Info", QString::number(k),
                               k == 2 ? "" : "Show" + QString::number(k));
        QVERIFY(buffer.save());
        const QStringList read = readActionBuffer(root.path());
        QCOMPARE(read.size(), 8); // nine keys read, the empty one left out
        QCOMPARE(read.first(), QString("Show1"));
        QCOMPARE(read.last(), QString("Show9"));
    }

    void bufferFolderFailure() {
        QTemporaryDir root;
        QVERIFY(writeFile(root.filePath("file"), "x"));
        QString error;
        // The path goes through a regular file, so the folder cannot be created; the write fails
        // and fills in the error text.
        QVERIFY(!writeActionBuffer(root.filePath("file/toCopyZel"), {"Next"}, &error));
        QVERIFY(!error.isEmpty());
    }

    void soundImport_data() {
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QByteArray>("chosenBytes");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("folderAfter");
        // The Sounds folder already holds "a.wav" with bytes "A" and "a (2).wav" with bytes "A2".
        // A new name is copied as it is.
        QTest::newRow("new name") << "b.wav" << QByteArray("B") << "b.wav"
                                  << QStringList{"a (2).wav", "a.wav", "b.wav"};
        // A file whose name and bytes match an existing one is reused without copying, and name
        // matching ignores case.
        QTest::newRow("same name, same bytes")
            << "a.wav" << QByteArray("A") << "a.wav" << QStringList{"a (2).wav", "a.wav"};
        QTest::newRow("same name in other case, same bytes")
            << "A.WAV" << QByteArray("A") << "a.wav" << QStringList{"a (2).wav", "a.wav"};
        // Bytes that match a numbered copy reuse that copy rather than adding another one.
        QTest::newRow("same bytes as the numbered one")
            << "a.wav" << QByteArray("A2") << "a (2).wav" << QStringList{"a (2).wav", "a.wav"};
        // Different bytes under a name that is already taken get the next free number, which is
        // "(3)" after "a.wav" and "a (2).wav".
        QTest::newRow("other bytes") << "a.wav" << QByteArray("new") << "a (3).wav"
                                     << QStringList{"a (2).wav", "a (3).wav", "a.wav"};
        // A character that cannot be represented in the stored name is replaced with "_".
        QTest::newRow("name outside the code page")
            << "ноты♫.mp3" << QByteArray("M") << "ноты_.mp3"
            << QStringList{"a (2).wav", "a.wav", "ноты_.mp3"};
    }
    void soundImport() {
        QFETCH(QString, chosenName);
        QFETCH(QByteArray, chosenBytes);
        QFETCH(QString, stored);
        QFETCH(QStringList, folderAfter);
        QTemporaryDir root;
        const QString sounds = root.filePath("work/Sounds");
        QDir().mkpath(sounds);
        QDir().mkpath(root.filePath("music"));
        QVERIFY(writeFile(sounds + "/a.wav", "A"));
        QVERIFY(writeFile(sounds + "/a (2).wav", "A2"));
        QVERIFY(writeFile(root.filePath("music/") + chosenName, chosenBytes));
        const SoundImport result = importSound(root.filePath("music/") + chosenName, sounds);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.name, stored);
        QCOMPARE(QDir(sounds).entryList(QDir::Files, QDir::Name), folderAfter);
        QCOMPARE(readFile(sounds + "/" + stored), chosenBytes);
        // An existing sound is never overwritten by an import.
        QCOMPARE(readFile(sounds + "/a.wav"), QByteArray("A"));
    }

    void soundFromTheProjectItself() {
        QTemporaryDir root;
        const QString sounds = root.filePath("Sounds");
        QDir().mkpath(sounds);
        QVERIFY(writeFile(sounds + "/own.mp3", "O"));
        // Importing a file that is already in the Sounds folder keeps its name and makes no copy.
        const SoundImport result = importSound(sounds + "/own.mp3", sounds);
        QCOMPARE(result.name, QString("own.mp3"));
        QCOMPARE(QDir(sounds).entryList(QDir::Files), QStringList{"own.mp3"});
        // `findSound` matches names without regard to case, but refuses a relative path that
        // climbs out of the folder.
        QCOMPARE(findSound(sounds, "OWN.MP3"), sounds + "/own.mp3");
        QVERIFY(findSound(sounds, "../Sounds/own.mp3").isEmpty());
        // Importing a source file that does not exist fails.
        QVERIFY(!importSound(root.filePath("missing.wav"), sounds).ok());
    }
};

QTEST_GUILESS_MAIN(TestActionModel)
#include "test_actionmodel.moc"
