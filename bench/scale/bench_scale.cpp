// Times how the editor and the player keep up as a test grows: tests of 10,
// 100, 1000 and 3000 pages, each page a label and three answers, once
// without groups and once with every page in one of ten question groups.
// For each size:
//  - the editor's open, through "Открыть..." of its window, to the first
//    page shown;
//  - the delete command on one selected component of the current page;
//  - "Добавить страницу" and "Удалить страницу" on the page added;
//  - "Сохранить" into the file opened;
//  - the player in this process: the unpacking of the file, and from the
//    unpacked folder to the first page shown;
//  - the write of config.ini alone;
// then how each time grows with the pages: the slope of log time over log
// pages fitted by least squares on 100, 1000 and 3000 pages.
// Usage: bench_scale [rounds]   (default 3; the best of the rounds counts;
// 1000 pages take at most 2 rounds and 3000 pages one)
//        bench_scale --write PAGES FILE   writes such a test of PAGES pages
// (without groups) to FILE and ends, to try the editor and player on it.
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "besttime.h"
#include "editor/pagefixture.h"
#include "player/playerfixture.h"
#include "playerlaunch.h"

#include "components/labels/textlabel.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "project/files/pagefolders.h"
#include "project/model/questiongroups.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

using namespace zl;
using zl::bench::bestOf;

namespace {

constexpr int kSizes[] = {10, 100, 1000, 3000};
// The sizes the growth is fitted on: the smallest is too quick to weigh.
constexpr int kFittedSizes[] = {100, 1000, 3000};
constexpr int kGroups = 10;

enum Measure {
    Open,
    DeleteComponent,
    AddPage,
    DeletePage,
    Save,
    PlayerUnpacking,
    PlayerFirstPage,
    ConfigWrite,
    kMeasureCount
};

const char* const kMeasureNames[kMeasureCount] = {
    "open to first page", "delete a component", "add a page",       "delete a page", "save",
    "player: unpacking",  "player: first page", "config.ini write",
};

// Best times in ms, by measure.
using Figures = std::array<double, kMeasureCount>;
// Figures by page count.
using Series = std::map<int, Figures>;

Figures unmeasured() {
    Figures figures;
    figures.fill(1e18);
    return figures;
}

void keepBest(double& best, double time) {
    best = std::min(best, time);
}

int roundsFor(int pages, int rounds) {
    if (pages >= 3000)
        return 1;
    return pages >= 1000 ? std::min(rounds, 2) : rounds;
}

[[noreturn]] void fail(const char* what, int pages) {
    qFatal("%d pages: %s", pages, what);
}

// The pages in `groups` runs of consecutive pages, one group each.
void groupPages(Project& project, int groups) {
    const int pages = project.Questions.Count;
    for (int g = 0; g < groups; ++g) {
        const int group =
            addGroup(project, QStringLiteral("Группа %1").arg(g + 1), 0x00C08040 + g * 16);
        QList<int> members;
        for (int p = g * pages / groups + 1; p <= (g + 1) * pages / groups; ++p)
            members.append(p);
        addPagesToGroup(project, group, members);
    }
}

// Writes the test into `file`: each page a question label and three
// answers, the pages grouped when asked.
void writeTestFile(int pages, bool grouped, const QString& file) {
    test::ProjectBuilder builder(pages);
    for (int p = 1; p <= pages; ++p) {
        builder.label(p, QStringLiteral("Вопрос %1: сколько будет %1 + %1?").arg(p));
        builder.answer(p, 1, QString::number(2 * p));
        builder.answer(p, 0, QString::number(2 * p + 1));
        builder.answer(p, 0, QString::number(p));
    }
    if (grouped)
        groupPages(builder.project, kGroups);
    const QString folder = builder.write();
    if (grouped && !writeGroupingsToPageFiles(builder.project, PageFolders(folder)).isEmpty())
        fail("the page files did not take their groups", pages);
    if (!bench::packTestFile(folder, file))
        fail("the test was not packed", pages);
}

// One action of the main window until its effect is painted.
void runCommand(QAction* action) {
    action->trigger();
    QApplication::processEvents();
}

int pageCount(test::PageFixture& editor) {
    return editor.form->project().Questions.Count;
}

// "Открыть...", the file chosen in the dialog; a project open before is
// dropped unsaved.
double openTime(test::PageFixture& editor, const QString& file, int pages) {
    ScriptedDialogService& dialogs = editor.dialogs();
    dialogs.answers.enqueue(Answer::No);
    dialogs.fileAnswers.enqueue(file);
    const double time = bestOf(1, [&] { runCommand(editor.form->actions().fileOpen); });
    // An editor with nothing to lose did not ask.
    dialogs.answers.clear();
    if (pageCount(editor) != pages || editor.form->componentCount() == 0)
        fail("the test did not open", pages);
    return time;
}

// The author clicks the question label, then deletes it.
double deleteComponentTime(test::PageFixture& editor, int pages) {
    PageEditor& page = editor.editor();
    const int before = editor.form->componentCount();
    const auto label = std::ranges::find_if(page.components(), [](const Component* component) {
        return qobject_cast<const TTextLabel*>(component) != nullptr;
    });
    if (label == page.components().end())
        fail("the page shows no label", pages);
    editor.click((*label)->bounds().center());
    if (page.selection().count() != 1)
        fail("the label was not selected", pages);
    const double time = bestOf(1, [&] { runCommand(editor.form->actions().deleteObject); });
    if (editor.form->componentCount() != before - 1)
        fail("the label was not deleted", pages);
    return time;
}

double addPageTime(test::PageFixture& editor, int pages) {
    const int before = pageCount(editor);
    const double time = bestOf(1, [&] { runCommand(editor.form->actions().addPage); });
    if (pageCount(editor) != before + 1)
        fail("no page was added", pages);
    return time;
}

// Deletes the current page, the question answered "Yes".
double deletePageTime(test::PageFixture& editor, int pages) {
    const int before = pageCount(editor);
    editor.dialogs().answers.enqueue(Answer::Yes);
    const double time = bestOf(1, [&] { runCommand(editor.form->actions().deletePage); });
    if (pageCount(editor) != before - 1)
        fail("the page was not deleted", pages);
    return time;
}

double saveTime(test::PageFixture& editor, int pages) {
    const qsizetype messages = editor.dialogs().messages.size();
    const double time = bestOf(1, [&] { runCommand(editor.form->actions().fileSave); });
    if (editor.dialogs().messages.size() != messages)
        fail("the save was refused", pages);
    return time;
}

double configWriteTime(test::PageFixture& editor, int pages) {
    bool written = false;
    const double time =
        bestOf(1, [&] { written = editor.form->fileCommands().writeProjectSettingsFile(); });
    if (!written)
        fail("config.ini was not written", pages);
    return time;
}

// Each round opens the file again, dropping the round before's changes.
// The save comes before the delete, so the file keeps every component; the
// page added is the one deleted.
void benchEditor(Figures& figures, const QString& file, int pages, int rounds) {
    test::PageFixture editor;
    editor.form->fileCommands().setArchiverFolder(QStringLiteral(ZL_PROGRAM_DIR));
    for (int round = 0; round < rounds; ++round) {
        keepBest(figures[Open], openTime(editor, file, pages));
        keepBest(figures[AddPage], addPageTime(editor, pages));
        keepBest(figures[DeletePage], deletePageTime(editor, pages));
        keepBest(figures[ConfigWrite], configWriteTime(editor, pages));
        keepBest(figures[Save], saveTime(editor, pages));
        keepBest(figures[DeleteComponent], deleteComponentTime(editor, pages));
    }
}

void benchPlayer(Figures& figures, const QString& file, int pages, int rounds) {
    ScriptedDialogService::Scope dialogs;
    bench::PlayerLaunch player;
    for (int round = 0; round < rounds; ++round) {
        const std::optional<bench::PlayerStartTimes> times = player.start(file);
        if (!times)
            fail("the player did not open the test", pages);
        keepBest(figures[PlayerUnpacking], times->unpacking);
        keepBest(figures[PlayerFirstPage], times->firstPage);
    }
}

Series benchVariant(bool grouped, const QString& scratch, int rounds) {
    Series series;
    for (const int pages : kSizes) {
        const QString file = scratch + QStringLiteral("/Тест %1%2.zlt")
                                           .arg(pages)
                                           .arg(grouped ? QStringLiteral(" группы") : QString());
        writeTestFile(pages, grouped, file);
        Figures figures = unmeasured();
        benchEditor(figures, file, pages, roundsFor(pages, rounds));
        benchPlayer(figures, file, pages, roundsFor(pages, rounds));
        series[pages] = figures;
        std::fprintf(stderr, "%s, %d pages done\n", grouped ? "groups" : "no groups", pages);
    }
    return series;
}

// The least-squares slope of log time over log pages.
double growthExponent(const Series& series, Measure measure) {
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    const int n = int(std::size(kFittedSizes));
    for (const int pages : kFittedSizes) {
        const double x = std::log(double(pages));
        const double y = std::log(std::max(series.at(pages)[measure], 1e-6));
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

// Prints the table and returns its worst growth exponent.
double printTable(const char* title, const Series& series, int rounds) {
    std::printf("\n%s (ms; best of the rounds)\n", title);
    std::printf("%-22s", "pages");
    for (const int pages : kSizes)
        std::printf(" %10d", pages);
    std::printf("   exponent\n%-22s", "rounds");
    for (const int pages : kSizes)
        std::printf(" %10d", roundsFor(pages, rounds));
    std::printf("\n");
    double worst = -1e18;
    for (int m = 0; m < kMeasureCount; ++m) {
        std::printf("%-22s", kMeasureNames[m]);
        for (const int pages : kSizes)
            std::printf(" %10.2f", series.at(pages)[m]);
        const double exponent = growthExponent(series, Measure(m));
        worst = std::max(worst, exponent);
        std::printf("   %8.2f\n", exponent);
    }
    return worst;
}

void printTarget(const char* what, double time, double limit) {
    std::printf("  %-40s %9.2f ms  (target <= %g ms)  %s\n", what, time, limit,
                time <= limit ? "ok" : "over");
}

void printTargets(const char* title, const Series& series) {
    const Figures& largest = series.at(kSizes[std::size(kSizes) - 1]);
    std::printf("\ntargets at %d pages, %s:\n", kSizes[std::size(kSizes) - 1], title);
    printTarget("open", largest[Open], 1000);
    printTarget("delete a component", largest[DeleteComponent], 20);
    printTarget("add a page", largest[AddPage], 100);
    printTarget("delete a page", largest[DeletePage], 100);
    printTarget("player's first page after unpacking", largest[PlayerFirstPage], 500);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--write") {
        writeTestFile(std::max(1, QByteArray(argv[2]).toInt()), false, QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    QTemporaryDir scratch;
    const Series plain = benchVariant(false, scratch.path(), rounds);
    const Series grouped = benchVariant(true, scratch.path(), rounds);

    std::printf("Pages of a question label and three answers. The editor is its main window\n"
                "offscreen, driven through its commands; the player is PlayerWindow in this\n"
                "process, its unpacking (the archiver into a private folder) timed apart.\n");
    const char* const plainTitle = "no groups";
    const char* const groupedTitle = "every page in one of ten question groups";
    const double plainWorst = printTable(plainTitle, plain, rounds);
    const double worst = std::max(plainWorst, printTable(groupedTitle, grouped, rounds));
    printTargets(plainTitle, plain);
    printTargets(groupedTitle, grouped);
    std::printf("\nworst growth exponent: %.2f (target <= 1.15)\n", worst);
    return 0;
}
