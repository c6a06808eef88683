// Times one undo step on a page of 200 labels, the storage benchmark's page:
//  - recording it (the page and the project compared with the last step's
//    and the step kept) after one label was moved;
//  - undoing it and redoing it (the page read back onto the canvas);
//  - the memory a step keeps, from the heap's growth over many steps.
// Usage: bench_undo [rounds]   (the best of the rounds counts, default 20)
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "../besttime.h"
#include "../labelpage.h"
#include "editor/pages/pagestore.h"
#include "editor/undo/edithistory.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

using namespace zl;
using zl::bench::bestOf;

namespace {

constexpr int kLabels = 200;
constexpr int kStepsMeasured = 100;

qsizetype heapInUse() {
    return qsizetype(mallinfo2().uordblks);
}

// Moves one label of the page by a pixel: the smallest change a step holds.
void nudge(MainWindow& form, int step) {
    Component* label = form.pageEditor().components().at(step % kLabels);
    label->setBounds(label->bounds().translated(step % 2 ? -1 : 1, 0));
    form.pageEditor().notePageEdited();
}

void benchUndoStep(MainWindow& form, int rounds) {
    EditHistory& history = *form.editHistory();
    bench::fillPage(form, kLabels);
    history.commit();
    int step = 0;
    const double recording = bestOf(rounds, [&] {
        nudge(form, step++);
        history.commit();
    });
    const double undoing = bestOf(rounds, [&] { history.stack().undo(); });
    const double redoing = bestOf(rounds, [&] { history.stack().redo(); });

    history.clear();
    const qsizetype heapBefore = heapInUse();
    for (int i = 0; i < kStepsMeasured; ++i) {
        nudge(form, i);
        history.commit();
    }
    const double perStep = double(heapInUse() - heapBefore) / kStepsMeasured;

    std::printf("one undo step on a page of %d labels\n", kLabels);
    std::printf("  recording it:  %8.2f ms\n", recording);
    std::printf("  undoing it:    %8.2f ms  (target <= 30 ms)\n", undoing);
    std::printf("  redoing it:    %8.2f ms  (target <= 30 ms)\n", redoing);
    std::printf("  memory kept:   %8.1f KB a step, over %d steps  (target <= 2048 KB)\n",
                perStep / 1024, kStepsMeasured);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20;
    QTemporaryDir home;
    qputenv("ZELANTO_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    ScriptedDialogService::Scope dialogs;
    {
        MainWindow form;
        benchUndoStep(form, rounds);
        DeleteTree(form.workingDirectory(), true);
        form.pageStore().clearCanvas();
    }
    return 0;
}
