#pragma once

#include "besttime.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainwindow.h"

#include <QCoreApplication>

namespace zl::bench {

// Writes page 1 as the canvas holds it, then the best time of loading it
// again onto the cleared canvas (the clearing itself not counted), with the
// events its widgets post.
inline double pageReloadTime(MainWindow& form, int rounds) {
    PageStore& store = form.pageStore();
    form.pageEditor().notePageEdited();
    store.SavePage(1);
    double clearing = 1e18;
    return bestOf(rounds,
                  [&] {
                      clearing = qMin(clearing, bestOf(1, [&] { store.clearCanvas(); }));
                      store.LoadPage(1);
                      QCoreApplication::processEvents();
                  }) -
           clearing;
}

} // namespace zl::bench
