#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>

namespace zl::bench {

// The shortest of `rounds` runs, in milliseconds: the other runs measure the
// machine's other work as well.
inline double bestOf(int rounds, const std::function<void()>& run) {
    double best = 1e18;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace zl::bench
