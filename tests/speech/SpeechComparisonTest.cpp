// The comparison on synthetic voices: glides whose melody is known exactly.

#include "SpeechComparison.h"

#include "SpeechSounds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <thread>

using namespace lumeport;
using lumeport::test::Glide;

namespace {

constexpr double kSilence = 0.2; // Glide's silence either side
constexpr double kVoiced = 1.2;  // and its voiced length

DecodedAudio Delayed(DecodedAudio audio, double seconds) {
    audio.samples.insert(audio.samples.begin(), std::size_t(seconds * audio.sampleRate), 0.0f);
    return audio;
}

DecodedAudio Noise(double seconds, int sampleRate) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> level(-0.3f, 0.3f);
    DecodedAudio audio{sampleRate, {}};
    for (int i = 0; i < int(seconds * sampleRate); ++i)
        audio.samples.push_back(level(random));
    return audio;
}

TEST(SpeechComparison, MelodyFollowsTheGlideInSemitonesAtAnyRateAndRegister) {
    const struct {
        int rate;
        double hz, from, to;
    } glides[] = {
        {16000, 150, -3, 3}, {16000, 150, 3, -3}, {8000, 100, -4, 4},
        {22050, 240, 2, -2}, {44100, 400, -3, 3}, {48000, 80, 3, -3},
    };
    for (const auto& g : glides) {
        SCOPED_TRACE(testing::Message()
                     << g.rate << " Hz, " << g.hz << " Hz voice, " << g.from << " to " << g.to);
        const SpeechTrack track =
            CompareSpeech(Glide(g.hz, g.from, g.to, kVoiced, g.rate), {}).original;
        EXPECT_NEAR(track.medianHz, g.hz, g.hz * 0.01);
        int voiced = 0, inside = 0;
        for (int k = 0; k < track.frameCount; ++k) {
            const double t = track.secondsAt(k) - kSilence;
            const bool wellInside = t > 0.05 && t < kVoiced - 0.05;
            inside += wellInside;
            if (!track.voiced(k)) continue;
            voiced += wellInside;
            EXPECT_GT(t, -0.02);
            EXPECT_LT(t, kVoiced + 0.02);
            EXPECT_NEAR(*track.semitones[k], g.from + (g.to - g.from) * t / kVoiced, 0.3)
                << "at " << track.secondsAt(k) << " s";
        }
        EXPECT_GT(voiced, 0.95 * inside);
    }
}

TEST(SpeechComparison, ATakeAgainstItselfScoresFullMarksHoweverLoudOrOffset) {
    const DecodedAudio glide = Glide(180, -2, 4, kVoiced, 16000, 4);
    const SpeechScores scores = CompareSpeech(glide, glide).scores;
    EXPECT_EQ(scores.intonation, 100);
    EXPECT_EQ(scores.rhythm, 100);
    EXPECT_GT(scores.voicedTake, 0.5);

    DecodedAudio quietAndOffset = glide;
    for (float& s : quietAndOffset.samples)
        s = 0.05f * s + 0.3f; // -26 dB, with the DC offset of a poor microphone
    const SpeechScores moved = CompareSpeech(glide, quietAndOffset).scores;
    EXPECT_GE(moved.intonation.value_or(0), 98);
    EXPECT_GE(moved.rhythm.value_or(0), 98);
}

TEST(SpeechComparison, IntonationHearsTheShapeNotTheRegister) {
    const SpeechScores opposite =
        CompareSpeech(Glide(150, -3, 3, kVoiced, 16000, 4), Glide(150, 3, -3, kVoiced, 16000, 4))
            .scores;
    ASSERT_TRUE(opposite.intonation);
    EXPECT_LT(*opposite.intonation, 25);
    EXPECT_GT(*opposite.intonationMissSemitones, 3);
    EXPECT_GT(opposite.rhythm.value_or(0), 90) << "the timing of the two is the same";

    // The same melody an octave higher, slower and recorded at another rate. (Its rhythm is
    // left to the spoken tests: syllables of one unchanging vowel give the alignment nothing
    // to hold on to but the gaps.)
    const SpeechScores octave =
        CompareSpeech(Glide(110, -3, 3, kVoiced, 16000, 4), Glide(220, -3, 3, 1.5, 44100, 4))
            .scores;
    ASSERT_TRUE(octave.intonation);
    EXPECT_GT(*octave.intonation, 85);
}

TEST(SpeechComparison, TooLittleVoiceMeansNoScores) {
    const DecodedAudio original = Glide(150, -3, 3, kVoiced, 16000, 4);
    const struct {
        const char* what;
        DecodedAudio take;
        double mostVoiced;
    } takes[] = {
        {"silence", DecodedAudio{16000, std::vector<float>(32000, 0.0f)}, 0},
        {"noise", Noise(2, 16000), 0.1},
        {"nothing", DecodedAudio{}, 0},
        {"no rate", DecodedAudio{0, std::vector<float>(32000, 0.1f)}, 0},
        {"a click",
         [] {
             DecodedAudio click{16000, std::vector<float>(16000, 0.0f)};
             click.samples[8000] = 1;
             return click;
         }(),
         0},
        {"not numbers",
         [] {
             DecodedAudio broken{16000, std::vector<float>(32000, NAN)};
             std::fill_n(broken.samples.begin(), 8000, INFINITY);
             return broken;
         }(),
         0},
        {"a 50 ms hum", Glide(150, 0, 0, 0.05), 1}, // voiced, but too short to judge
    };
    for (const auto& t : takes) {
        SCOPED_TRACE(t.what);
        const SpeechScores scores = CompareSpeech(original, t.take).scores;
        EXPECT_FALSE(scores.intonation);
        EXPECT_FALSE(scores.rhythm);
        EXPECT_LE(scores.voicedTake, t.mostVoiced);
        EXPECT_GT(scores.voicedOriginal, 0.5);
        const SpeechScores reversed = CompareSpeech(t.take, original).scores;
        EXPECT_FALSE(reversed.intonation || reversed.rhythm);
    }
}

TEST(SpeechComparison, ALateTakeIsDrawnUnderTheOriginal) {
    constexpr int kWidth = 400;
    const DecodedAudio original = Glide(200, 4, -2);
    const SpeechComparison late = CompareSpeech(original, Delayed(original, 0.5), kWidth);
    const SpeechPicture& picture = late.picture;

    EXPECT_NEAR(late.warp.takeToOriginal(0.9), 0.4, 1e-9);
    EXPECT_NEAR(late.warp.originalToTake(1.0), 1.5, 1e-9);
    for (const SoundPicture* drawn : {&picture.original, &picture.take, &picture.takeOnOriginal})
        ASSERT_EQ(drawn->wave.size(), std::size_t(kWidth));
    EXPECT_DOUBLE_EQ(picture.take.seconds, original.seconds() + 0.5);
    EXPECT_DOUBLE_EQ(picture.takeOnOriginal.seconds, original.seconds());
    for (int c = 0; c < kWidth; ++c) {
        const WaveColumn& said = picture.original.wave[c];
        const WaveColumn& under = picture.takeOnOriginal.wave[c];
        EXPECT_LE(said.low, said.high);
        EXPECT_NEAR(under.low, said.low, 0.02) << "column " << c;
        EXPECT_NEAR(under.high, said.high, 0.02) << "column " << c;
    }
    EXPECT_EQ(picture.original.wave.front().high, 0) << "the silence before the glide";
    EXPECT_GT(picture.original.wave[kWidth / 2].high, 0.2);

    ASSERT_EQ(picture.original.melody.size(), 1u);
    ASSERT_EQ(picture.takeOnOriginal.melody.size(), 1u);
    const MelodyRun& said = picture.original.melody[0];
    const MelodyRun& under = picture.takeOnOriginal.melody[0];
    ASSERT_EQ(said.size(), under.size());
    for (std::size_t p = 0; p < said.size(); ++p) {
        EXPECT_NEAR(under[p].seconds, said[p].seconds, 1e-9);
        EXPECT_NEAR(under[p].semitones, said[p].semitones, 1e-3);
        EXPECT_NEAR(picture.take.melody[0][p].seconds, said[p].seconds + 0.5, 1e-9);
    }
    EXPECT_NEAR(picture.takeOnOriginal.speechStart, picture.original.speechStart, 1e-9);
    EXPECT_LE(picture.lowSemitones, -6);
    EXPECT_GE(picture.highSemitones, 6);
}

TEST(SpeechComparison, ComparisonsOnSeveralThreadsAgreeWithOneAtATime) {
    const std::vector<std::pair<DecodedAudio, DecodedAudio>> pairs = {
        {Glide(150, -3, 3, kVoiced, 16000, 3), Glide(150, 3, -3, kVoiced, 16000, 3)},
        {Glide(110, -2, 2, 1.0, 16000, 2), Glide(220, -2, 2, 1.4, 44100, 2)},
        {Glide(300, 2, -4, 1.0, 22050), Glide(250, 0, 0)},
        {Glide(90, 0, 5, 1.5, 48000), Glide(200, 5, 0, 1.1, 8000)},
    };
    std::vector<SpeechScores> alone, together(pairs.size());
    for (const auto& [original, take] : pairs)
        alone.push_back(CompareSpeech(original, take).scores);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        threads.emplace_back(
            [&, i] { together[i] = CompareSpeech(pairs[i].first, pairs[i].second).scores; });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(together[i].intonation, alone[i].intonation) << i;
        EXPECT_EQ(together[i].rhythm, alone[i].rhythm) << i;
    }
}

} // namespace
