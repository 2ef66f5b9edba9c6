#include "PitchContour.h"

#include <gtest/gtest.h>

using namespace lumeport;

namespace {

Contour Steady(int frames, float semitones) {
    return Contour(std::size_t(frames), semitones);
}

void Put(Contour& contour, int from, int to, std::optional<float> value) {
    for (int k = from; k < to; ++k)
        contour[std::size_t(k)] = value;
}

TEST(PitchContour, OctaveErrorsFoldBackAndRealStepsStay) {
    Contour halved = Steady(60, 0);
    Put(halved, 20, 24, -12.2f); // the tracker found half the pitch for 40 ms
    Contour doubled = Steady(60, 3);
    Put(doubled, 30, 32, 15); // and twice the pitch here
    Contour stepped = Steady(60, 0);
    Put(stepped, 30, 60, 5); // a real rise of 5 semitones, held
    Contour stray = Steady(60, 0);
    Put(stray, 40, 41, 7.5f); // neither the voice nor an octave of it

    RepairOctaveJumps(halved);
    RepairOctaveJumps(doubled);
    RepairOctaveJumps(stepped);
    RepairOctaveJumps(stray);

    EXPECT_NEAR(*halved[21], -0.2f, 1e-4);
    EXPECT_NEAR(*doubled[31], 3, 1e-4);
    EXPECT_EQ(stepped, [] {
        Contour expected = Steady(60, 0);
        Put(expected, 30, 60, 5);
        return expected;
    }());
    EXPECT_FALSE(stray[40].has_value());
    EXPECT_TRUE(stray[39].has_value());
}

TEST(PitchContour, ShortRunsGoAndSmoothingKeepsRunsApart) {
    Contour contour(12);
    Put(contour, 0, 5, 0);
    contour[2] = 3;        // a one-frame spike inside a run
    Put(contour, 6, 8, 9); // a 20 ms blip
    Put(contour, 9, 12, 4);

    DropShortRuns(contour, 3);
    SmoothRuns(contour);

    const Contour expected = {0, 0, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              4, 4, 4};
    EXPECT_EQ(contour, expected);
    EXPECT_EQ(MedianOf(expected), 0);
    EXPECT_FALSE(MedianOf(Contour(5)).has_value());
}

} // namespace
