#pragma once
// The scheduler's published outputs round as a browser's Math.round does (halves go up, towards
// +∞) and keep 8 decimals at every step of the memory model. Doing the same here keeps every
// card the same to the last digit as the published reference, and with it the seeded fuzz.

#include <cmath>

namespace lumeport {

inline double roundHalfUp(double x) {
    const double down = std::floor(x);
    return x - down >= 0.5 ? down + 1 : down;
}

inline double roundTo8Places(double x) {
    constexpr double kScale = 1e8;
    return roundHalfUp(x * kScale) / kScale;
}

} // namespace lumeport
