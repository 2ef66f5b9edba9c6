#pragma once
// How the learner practises: the speed, how many times each sentence plays and at which speeds,
// the silence after each play to say it back (shadowing), moving on by itself in the views that
// pause at a sentence's end, and blind listening. Kept in SETTING/practice.json; at their
// defaults the program plays exactly as it always has.

#include <QString>
#include <vector>

namespace lumeport {

struct PracticeSettings {
    static constexpr int UntilMovedOn =
        0; // a repeat count: every play again until the learner moves

    double speed = 1.0;    // 0.5 to 2.0 in steps of 0.1
    int repeatCount = 1;   // 1, 2, 3, 5, 10 or UntilMovedOn
    double gapFactor = 0;  // the silence after a play, in sentence lengths: 0 to 2
    double gapSeconds = 0; // and a fixed part of it: 0 to 5 s
    std::vector<double>
        speedLadder;            // the speed of play 1, 2, ...; the last one goes on; empty: `speed`
    bool autoAdvance = false;   // in the views that pause at a sentence's end: move on instead
    bool blind = false;         // blind listening
    bool originalFirst = false; // the speaking round: the original before the learner's take

    // Every setting that changes what playback does at a sentence's end is at its default.
    bool playsAsAlways() const;
    // The speed of play k (1-based).
    double speedOfPlay(int k) const;
    // The silence after a play of a sentence `length` seconds long.
    double gapAfter(double length) const;
    // The number of plays, or nothing when they go on until the learner moves.
    bool lastPlay(int k) const { return repeatCount != UntilMovedOn && k >= repeatCount; }

    bool operator==(const PracticeSettings&) const = default;
};

// The steps the keys and the menu move through.
double SlowerSpeed(double speed);
double FasterSpeed(double speed);
int NextRepeatCount(int count);
double NextGapFactor(double factor);
const std::vector<int>& RepeatCounts();
// "3" or "∞" for a repeat count; "0.8×" for a speed.
QString RepeatCountText(int count);
QString SpeedText(double speed);

QString PracticeSettingsPath(const QString& programDir);
// The settings the file holds; the defaults for anything missing or out of range.
PracticeSettings ReadPracticeSettings(const QString& path);
bool WritePracticeSettings(const QString& path, const PracticeSettings& settings);

} // namespace lumeport
