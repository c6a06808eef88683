/*
 * Tests the tip of the day. TipsFile reads a [Tips] section of Count and numbered keys, and draws
 * numbers from 1 to Count with a caller's random generator, optionally excluding the previous one.
 * tipsFilePath prefers the user's settings folder over the program's Config folder. TipsDialog
 * shows tips and writes its check box into a bool the caller owns. The main form shows the dialog
 * at start according to CheckBoxTips, and on the tipOfDay action. Tip texts are written in code
 * page 1251 through toCp1251.
 */
#include "editor/editorfixture.h"

#include "editor/window/mainactions.h"
#include "platform/codepage.h"
#include "platform/gui/scripteddialogservice.h"
#include "shell/programinfocommands.h"
#include "shell/tipsdialog.h"
#include "shell/tipsfile.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace zl;
using namespace zl::test;

namespace {

// Builds the IniFile from the text's code page 1251 bytes, so the tests parse what a file on disk
// would hold.
IniFile tipsOf(const QString& text) {
    return IniFile::fromBytes(toCp1251(text));
}

// Returns the first push button whose text matches exactly, or nullptr when there is none.
QPushButton* button(const QWidget& window, const QString& text) {
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The parent folder is made first, because Config/ETips.INI under a fresh temporary dir does not
// yet exist.
void writeTips(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(toCp1251(text));
}

const QString kThreeTips = QStringLiteral("[Tips]\nCount=3\n1=Первый\n2=Второй\n3=Третий\n");

ProgramInfoCommands& infoCommands(MainWindow& form) {
    return *form.findChild<ProgramInfoCommands*>();
}

} // namespace

class TestTips : public QObject {
    Q_OBJECT

private slots:
    void drawing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("drawn"); // every text seen in many draws
        QTest::newRow("three tips") << kThreeTips << QStringList{"Первый", "Второй", "Третий"};
        QTest::newRow("one tip") << "[Tips]\nCount=1\n1=Один\n" << QStringList{"Один"};
        // Without Count only key 1 is drawn, so "Два" never comes.
        QTest::newRow("count missing: one tip") << "[Tips]\n1=Один\n2=Два\n" << QStringList{"Один"};
        QTest::newRow("a key missing") << "[Tips]\nCount=3\n1=Первый\n3=Третий\n"
                                       << QStringList{"Первый", kNothingToSay, "Третий"};
        // With Count=0 the existing key 1 is never drawn.
        QTest::newRow("no tips") << "[Tips]\nCount=0\n1=Один\n" << QStringList{kNothingToSay};
        // Empty text stands for no file at all.
        QTest::newRow("no file") << "" << QStringList{kNothingToSay};
    }

    // Tips are drawn from 1..Count: with every key there, the text for a
    // missing key never comes.
    void drawing() {
        QFETCH(QString, file);
        QFETCH(QStringList, drawn);
        const TipsFile tips(tipsOf(file));
        // A fixed seed makes the 300 draws repeat from run to run.
        QRandomGenerator random(29);
        QStringList seen;
        for (int i = 0; i < 300; ++i) {
            const QString tip = tips.tip(tips.draw(random));
            if (!seen.contains(tip))
                seen << tip;
        }
        // Both lists are sorted, because seen is in first-seen order.
        seen.sort();
        drawn.sort();
        QCOMPARE(seen, drawn);
    }

    // "Следующий" always brings another tip when there is one.
    void theNextTipIsAnother() {
        const TipsFile tips(tipsOf(kThreeTips));
        QRandomGenerator random(7);
        int previous = tips.draw(random);
        // Counts are indexed by tip number; index 0 stays unused.
        QList<int> counts(4, 0);
        for (int i = 0; i < 300; ++i) {
            const int next = tips.draw(random, previous);
            QVERIFY(next != previous);
            QVERIFY(next >= 1 && next <= 3);
            ++counts[next];
            previous = next;
        }
        // Excluding the previous tip still lets all three come up.
        QVERIFY(counts[1] > 0 && counts[2] > 0 && counts[3] > 0);
    }

    void whichFileIsRead_data() {
        QTest::addColumn<bool>("userHasOne");
        QTest::addColumn<bool>("programHasOne");
        QTest::addColumn<QString>("tip");
        QTest::newRow("the user's own") << true << false << "свой";
        QTest::newRow("the user's before the shipped one") << true << true << "свой";
        QTest::newRow("the shipped one") << false << true << "поставленный";
        QTest::newRow("none") << false << false << kNothingToSay;
    }

    // The user's settings folder may hold tips of the user's own; the
    // program directory ships the standard ones.
    void whichFileIsRead() {
        QFETCH(bool, userHasOne);
        QFETCH(bool, programHasOne);
        QFETCH(QString, tip);
        QTemporaryDir user;
        QTemporaryDir program;
        if (userHasOne)
            writeTips(user.filePath("ETips.INI"), "[Tips]\nCount=1\n1=свой\n");
        if (programHasOne)
            writeTips(program.filePath("Config/ETips.INI"), "[Tips]\nCount=1\n1=поставленный\n");
        // tipsFilePath takes the user's folder and the program directory. The user's file sits at
        // the top of the settings folder, the shipped one under Config.
        const TipsFile tips{IniFile(tipsFilePath(user.path(), program.path()))};
        QCOMPARE(tips.tip(1), tip);
    }

    // The program directory's tips: twenty and more, every key there, in
    // code page 1251.
    void shippedTips() {
        const QString path = QStringLiteral(ZL_PROGRAM_DIR "/Config/ETips.INI");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Cyrillic letters in code page 1251 are no UTF-8.
        QVERIFY2(QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter),
                 "the tips are not in code page 1251");

        const IniFile ini(path);
        const TipsFile tips(ini);
        QVERIFY(tips.count() >= 20);
        // Count plus one key per tip means no keys beyond the count.
        QCOMPARE(ini.keys("Tips").size(), tips.count() + 1);
        // Three Cyrillic letters in a row show each tip was decoded as Russian text.
        static const QRegularExpression russian(QStringLiteral("[а-яА-ЯёЁ]{3}"));
        for (int k = 1; k <= tips.count(); ++k) {
            QVERIFY2(ini.valueExists("Tips", QString::number(k)), qPrintable(QString::number(k)));
            QVERIFY2(russian.match(tips.tip(k)).hasMatch(), qPrintable(tips.tip(k)));
        }
    }

    void theTipWindow() {
        QTemporaryDir dir;
        writeTips(dir.filePath("ETips.INI"), kThreeTips);
        bool showAtStart = true;
        // showAtStart is passed by reference; the clicks below show the dialog writing to it.
        TipsDialog tips(dir.filePath("ETips.INI"), showAtStart);
        QCOMPARE(tips.windowTitle(), QStringLiteral("Совет дня"));
        QVERIFY(tips.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!tips.findChildren<QLabel*>().isEmpty());
        const auto texts = [&] {
            QStringList all;
            for (const QLabel* label : tips.findChildren<QLabel*>())
                all << label->text();
            return all;
        };
        QVERIFY(texts().contains(QStringLiteral("А знаете ли Вы что...")));
        auto* box = tips.findChild<QCheckBox*>();
        QCOMPARE(box->text(), QStringLiteral("Показывать \"Совет дня\" при запуске"));

        tips.show();
        // The box takes the setting's current value when the dialog is shown.
        QVERIFY(box->isChecked());
        const QStringList all{"Первый", "Второй", "Третий"};
        QVERIFY(all.contains(tips.tipText()));
        const QString first = tips.tipText();
        button(tips, "Следующий")->click();
        QVERIFY(all.contains(tips.tipText()));
        QVERIFY(tips.tipText() != first);

        // Every click sets the program's setting.
        box->click();
        QVERIFY(!showAtStart);
        box->click();
        QVERIFY(showAtStart);

        button(tips, "Закрыть")->click();
        QVERIFY(!tips.isVisible());
        // Shown again, the box takes the setting as it is now.
        showAtStart = false;
        tips.show();
        QVERIFY(!box->isChecked());
    }

    void shownAtStartWhenSet_data() {
        QTest::addColumn<bool>("setting");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void shownAtStartWhenSet() {
        QFETCH(bool, setting);
        EditorHome home;
        // ZELANTO_HOME names the program directory here, and its Config folder holds the settings
        // and tips.
        const QString config = QString::fromUtf8(qgetenv("ZELANTO_HOME")) + "/Config";
        IniFile ini(config + "/Config.INI");
        ini.writeBool("General", "CheckBoxTips", setting);
        QVERIFY(ini.save());
        writeTips(config + "/ETips.INI", kThreeTips);
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        // No dialog exists before the form is shown.
        QVERIFY(!infoCommands(*form).tipsDialog());
        form->show();
        TipsDialog* tips = infoCommands(*form).tipsDialog();
        // In the "off" row the dialog may be missing or merely hidden; either passes.
        QCOMPARE(tips && tips->isVisible(), setting);
        if (setting) {
            // Turned off in the window, it is off in the settings saved at the end.
            tips->findChild<QCheckBox*>()->click();
            form->close();
            // A default of true makes a missing key fail the check, so the false must have been
            // saved.
            QVERIFY(!IniFile(config + "/Config.INI").readBool("General", "CheckBoxTips", true));
        }
        QCOMPARE(dialogs->messages.size(), 0);
    }

    void theMenuShowsTheTips() {
        EditorHome home;
        ScriptedDialogService::Scope dialogs;
        auto form = makeForm();
        QAction* tipOfDay = form->actions().tipOfDay;
        // The action is enabled even though no tips file exists here.
        QVERIFY(tipOfDay->isEnabled());
        tipOfDay->trigger();
        TipsDialog* tips = infoCommands(*form).tipsDialog();
        QVERIFY(tips && tips->isVisible());
        // No tips file in this program directory.
        QCOMPARE(tips->tipText(), kNothingToSay);
    }
};

QTEST_MAIN(TestTips)
#include "test_tips.moc"
