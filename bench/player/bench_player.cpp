// Times, for a test of 100 pages with 20 components each: from the start
// of the player to its first page on screen (unpacking included), the move
// to the next page, and the editor's build of the same page.
#include "besttime.h"
#include "player/playerfixture.h"
#include "playerlaunch.h"

#include "components/core/editorstate.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>

using namespace zl;
using namespace zl::test;

namespace {

constexpr int kPages = 100;
constexpr int kRounds = 5;

// Each page: 12 labels, 4 answers, a button, a timer, a flashing-free
// label row and an input-free mix, 20 components in all.
void fillPage(ProjectBuilder& builder, int p) {
    // Twelve labels in three columns 160 px apart and rows 25 px apart: label 11 sits at x = 10 +
    // 2·160 = 330, y = 10 + 3·25 = 85. With the 4 answers, 3 more labels and the button, each page
    // holds 20 components.
    for (int i = 0; i < 12; ++i) {
        TTextLabel& label =
            builder.add<TTextLabel>(p, QRect(10 + (i % 3) * 160, 10 + (i / 3) * 25, 150, 22));
        label.setCaption(QStringLiteral("Строка %1 страницы %2 #NowBalls#").arg(i).arg(p));
        label.setScoreCondition(ScoreCondition::placed());
    }
    for (int i = 0; i < 4; ++i) {
        TTextAnswer& answer = builder.add<TTextAnswer>(p, QRect(10 + i * 120, 120, 110, 30));
        answer.setMarkVisible(true);
        answer.setBalls(i);
        answer.setCaption(QStringLiteral("Ответ %1").arg(i + 1));
    }
    for (int i = 0; i < 3; ++i) {
        TTextLabel& label = builder.add<TTextLabel>(p, QRect(10, 160 + i * 25, 300, 22));
        label.setCaption(QStringLiteral("Пояснение %1").arg(i + 1));
        label.setScoreCondition(ScoreCondition::placed());
    }
    // The button is what the next-page measurement in main clicks through.
    builder.button(p, {QStringLiteral("Next")});
}

// Builds one page as the editor does, with no main window: the page folder read into a document,
// its content read, every component type accepted and placed on a bare 505×273 widget, then shown
// and its events run. The best of kRounds counts.
double editorPageBuild(const QString& folder, int page) {
    return bench::bestOf(kRounds, [&] {
        PageDocument document;
        document.readFolder(pageFolderOf(folder, page));
        const PageContent content = readPage(page, document);
        EditorState state;
        SectionContext context;
        context.encipher = encipherText;
        context.decipher = decipherText;
        // Every setting asked for comes back as an empty QVariant.
        context.setting = [](const QString&) { return QVariant(); };
        QWidget canvas;
        canvas.resize(505, 273);
        PageComponents built = buildPageComponents(content, document, &state, context,
                                                   [](ComponentType) { return true; });
        for (auto& component : built.built)
            component->PlaceOnPanel(&canvas);
        canvas.show();
        QApplication::processEvents();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProjectBuilder builder(kPages);
    for (int p = 1; p <= kPages; ++p)
        fillPage(builder, p);
    // The written folder serves both the packed test file and the editor's build below.
    const QString folder = builder.write();
    QTemporaryDir place;
    const QString file = place.filePath(QStringLiteral("bench.zlt"));
    // Without a test file nothing can be timed, so the run ends with exit code 1.
    if (!bench::packTestFile(folder, file)) {
        std::fprintf(stderr, "packing failed\n");
        return 1;
    }
    ScriptedDialogService::Scope dialogs;

    bench::PlayerLaunch player;
    double first = 1e18;
    // Each start ends the run before it, so every round unpacks and shows the first page afresh;
    // the best sum of both counts.
    for (int i = 0; i < kRounds; ++i) {
        const std::optional<bench::PlayerStartTimes> times = player.start(file);
        if (!times) {
            std::fprintf(stderr, "the test did not open\n");
            return 1;
        }
        first = std::min(first, times->total());
    }
    // The window of the last start is the one stepped through below.
    DrivenPlayer* window = player.window.get();
    double next = 1e18;
    // kRounds·4 = 20 moves, from page 1 to page 21, well inside the 100 pages.
    for (int i = 0; i < kRounds * 4; ++i) {
        const int before = window->currentPage();
        QElapsedTimer timer;
        timer.start();
        window->clickSection(19);
        QApplication::processEvents();
        next = std::min(next, timer.nsecsElapsed() / 1e6);
        // A click that moved no page would time nothing, so it ends the run instead.
        if (window->currentPage() != before + 1) {
            std::fprintf(stderr, "the page did not change\n");
            return 1;
        }
    }
    const double editor = editorPageBuild(folder, 2);
    std::printf("Player, %d pages of 20 components (best of %d):\n", kPages, kRounds);
    std::printf("  start to first page shown, unpacking included: %8.1f ms (target 1000)\n", first);
    std::printf("  next page:                                      %8.1f ms (target 50)\n", next);
    std::printf("  editor's build of the same page:                %8.1f ms\n", editor);
    return 0;
}
