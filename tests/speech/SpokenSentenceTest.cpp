// The comparison on spoken sentences: espeak-ng's voices stand in for the lesson's speaker and
// the learner, sox for a learner who speaks slower, faster or stops to think.

#include "SpeechComparison.h"
#include "SpeechSounds.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lumeport;
using lumeport::test::Spoken;

namespace {

const QString kWeather = QStringLiteral("The weather is lovely today, so we walked to the river.");
const QString kBooks = QStringLiteral("Please put the green books back on the shelf by nine.");
// In kWeather, the pause at the comma.
constexpr double kCommaSeconds = 1.45;

// Failure is recorded without ending the test, and empty audio comes back so the remaining checks
// still run and report.
DecodedAudio Say(const QString& voice, const QString& text, const QStringList& soxEffects = {}) {
    const std::optional<DecodedAudio> spoken = Spoken(voice, text, soxEffects);
    if (!spoken) {
        ADD_FAILURE()
            << "espeak-ng or sox failed; scripts/install-debian-packages.sh installs them";
        return {};
    }
    return *spoken;
}

// Appends pauseSeconds of zeros at first's sample rate, then second's samples unchanged, so both
// pieces are expected to share one rate.
DecodedAudio Joined(DecodedAudio first, double pauseSeconds, const DecodedAudio& second) {
    first.samples.insert(first.samples.end(), std::size_t(pauseSeconds * first.sampleRate), 0.0f);
    first.samples.insert(first.samples.end(), second.samples.begin(), second.samples.end());
    return first;
}

TEST(SpokenSentence, ItselfScoresFullMarks) {
    // A sentence compared with itself must give perfect intonation and rhythm.
    const DecodedAudio sentence = Say("en-us", kWeather);
    const SpeechScores scores = CompareSpeech(sentence, sentence).scores;
    EXPECT_EQ(scores.intonation, 100);
    EXPECT_EQ(scores.rhythm, 100);
    EXPECT_GT(scores.voicedOriginal, 0.4);
}

TEST(SpokenSentence, AnotherVoiceSayingItBeatsTheSameVoiceSayingSomethingElse) {
    // Each sentence is the original once and the "other words" for the other sentence once.
    for (const QString& text : {kWeather, kBooks}) {
        SCOPED_TRACE(text.toStdString());
        const DecodedAudio original = Say("en-us", text);
        const SpeechScores sameWords = CompareSpeech(original, Say("en+f3", text)).scores;
        const SpeechScores otherWords =
            CompareSpeech(original, Say("en-us", text == kWeather ? kBooks : kWeather)).scores;
        ASSERT_TRUE(sameWords.intonation && sameWords.rhythm && otherWords.intonation &&
                    otherWords.rhythm);
        EXPECT_GT(*sameWords.intonation, 75);
        EXPECT_GT(*sameWords.rhythm, 80);
        // The same words in another voice must beat different words by more than 15 points on both
        // scores.
        EXPECT_GT(*sameWords.intonation, *otherWords.intonation + 15);
        EXPECT_GT(*sameWords.rhythm, *otherWords.rhythm + 15);
    }
}

// The alignment must find each moment of the original in the take, whatever the learner did to
// the timing; `truth` is where sox put it. Rhythm forgives an overall tempo but not a dragged
// half or a pause.
TEST(SpokenSentence, TheAlignmentFindsTheWordsOfAStretchedTake) {
    const DecodedAudio original = Say("en-us", kWeather);
    // Only the part up to the comma is slowed: tempo 0.7 stretches the first 1.45 s to about 2.07
    // s.
    const DecodedAudio slowStart =
        Say("en-us", kWeather, {"trim", "0", "1.45", "tempo", "-s", "0.7"});
    const DecodedAudio rest = Say("en-us", kWeather, {"trim", "1.45"});
    const DecodedAudio head = Say("en-us", kWeather, {"trim", "0", "1.45"});
    // The stretched head's real length is measured here, and the "slow first half" truth uses it.
    const double slowStartSeconds = slowStart.seconds();
    const struct {
        const char* what;
        DecodedAudio take;
        std::function<double(double)> truth;
        double toleranceSeconds;
        int leastRhythm, mostRhythm;
    } takes[] = {
        {"slower", Say("en-us", kWeather, {"tempo", "-s", "0.8"}), [](double t) { return t / 0.8; },
         0.05, 90, 100},
        {"faster", Say("en-us", kWeather, {"tempo", "-s", "1.25"}),
         [](double t) { return t / 1.25; }, 0.05, 90, 100},
        {"slow first half", Joined(slowStart, 0, rest),
         [&](double t) {
             // Before the comma, times scale by the stretch; after it, they shift by the head's
             // growth. With a 2.07 s head, 1.0 s maps to about 1.43 s and 2.0 s to about 2.62 s.
             return t < kCommaSeconds ? t * slowStartSeconds / kCommaSeconds
                                      : slowStartSeconds + t - kCommaSeconds;
         },
         0.05, 50, 85},
        {"pause at the comma", Joined(head, 0.5, rest),
         [](double t) { return t < kCommaSeconds ? t : t + 0.5; }, 0.05, 40, 80},
        {"another voice, slower", Say("en+f3", kWeather, {"tempo", "-s", "0.8"}),
         [](double t) { return t / 0.8; }, 0.15, 75, 100},
    };
    for (const auto& take : takes) {
        SCOPED_TRACE(take.what);
        const SpeechComparison comparison = CompareSpeech(original, take.take);
        const SpeechTrack& said = comparison.original;
        ASSERT_TRUE(comparison.warp.aligned());
        // Ten frames are skipped at each edge of the detected speech, and every fifth frame in
        // between is checked.
        for (int k = said.speechBegin + 10; k < said.speechEnd - 10; k += 5) {
            const double t = said.secondsAt(k);
            if (std::abs(t - kCommaSeconds) < 0.1)
                continue; // inside the pause, any place in the take's pause is right
            // The warp is checked both ways, from original to take here and back from the true
            // take time in the next check.
            EXPECT_NEAR(comparison.warp.originalToTake(t), take.truth(t), take.toleranceSeconds)
                << "original at " << t << " s";
            EXPECT_NEAR(comparison.warp.takeToOriginal(take.truth(t)), t, take.toleranceSeconds)
                << "original at " << t << " s";
        }
        ASSERT_TRUE(comparison.scores.rhythm);
        // Each take's rhythm must fall in its own band: steady tempo changes score high, while a
        // dragged half or an inserted pause must score lower.
        EXPECT_GE(*comparison.scores.rhythm, take.leastRhythm);
        EXPECT_LE(*comparison.scores.rhythm, take.mostRhythm);
    }
}

} // namespace
