/*
 * Supplies pseudo-random numbers from one generator shared by all callers, so each `rand` call
 * shifts what the others get.
 */
#include "foundation/qnutils.h"

#include "engine/Engine.h"

#include <cstdint>

namespace {

/// Recorded games and tests depend on this sequence bit for bit.
struct Generator {
    constexpr explicit Generator(std::uint32_t seed) : s1(seed), s2(seed ^ 0x49616E42) {}

    std::uint32_t next() {
        // Overflow wraps modulo 2^32 as part of the sequence, so the width must stay 32 bits.
        s1 = (s1 >> 2) + (s1 << 2) + s2;
        s2 += s1;
        return s1;
    }

    std::uint32_t s1;
    std::uint32_t s2;
};

constinit Generator generator(1);

} // namespace

void qnutils::srand(unsigned seed) {
    generator = Generator(seed);
}

void qnutils::srand() {
    qnutils::srand(static_cast<unsigned>(Engine::get().wallTime()));
}

unsigned qnutils::rand() {
    return generator.next();
}
