#pragma once

#include <QList>
#include <cstdint>
#include <random>
#include <utility>

namespace zl {

// The random draws of one attempt. The engine's output is fixed by the
// language standard and the draws below use no library distribution, so a
// seed gives the same sequence of pages with every compiler and library.
class AttemptRandom {
public:
    explicit AttemptRandom(std::uint64_t seed) : m_engine(seed) {}

    std::uint64_t next() { return m_engine(); }
    // Uniform in 0..n-1 by rejection; n must be above 0.
    std::uint64_t below(std::uint64_t n);
    // From the last item down, each swapped with one drawn at or before it.
    template <class T> void shuffle(QList<T>& list) {
        for (qsizetype i = list.size() - 1; i >= 1; --i)
            std::swap(list[i], list[qsizetype(below(std::uint64_t(i) + 1))]);
    }

    // A seed from the system's random source.
    static std::uint64_t freshSeed();

private:
    std::mt19937_64 m_engine;
};

} // namespace zl
