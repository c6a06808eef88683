/*
 * Draws unbiased numbers below n by rejecting engine outputs past the largest multiple of n within
 * 2^64, and takes seeds from the system's random source.
 */
#include "player/attempt/attemptrandom.h"

#include <QRandomGenerator>

namespace zl {

std::uint64_t AttemptRandom::below(std::uint64_t n) {
    // 2^64 mod n, without a 65-bit number.
    const std::uint64_t rest = (std::uint64_t(0) - n) % n;
    const std::uint64_t limit = std::uint64_t(0) - rest; // 2^64 - rest, 0 meaning 2^64
    for (;;) {
        const std::uint64_t x = next();
        if (limit == 0 || x < limit)
            return x % n;
    }
}

std::uint64_t AttemptRandom::freshSeed() {
    return QRandomGenerator::system()->generate64();
}

} // namespace zl
