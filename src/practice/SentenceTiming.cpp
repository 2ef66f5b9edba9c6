/*
 * Moves the current sentence's start or end by ear, writes the new pair into the lesson script and
 * plays the sentence again from its new start. Every move and Undo goes through retime, which
 * keeps the sentence's first-seen times for Undo, writes and logs the change, then reselects and
 * replays the sentence.
 */
#include "SentenceTiming.h"

#include "AnnotationWriteBack.h"
#include "CoursePaths.h"
#include "EventLog.h"
#include "FormState.h"
#include "SentenceDisplay.h"
#include "SentenceStarter.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {
// A sentence never gets shorter than this, whatever the nudges.
constexpr double kShortest = 0.1;

double tenths(double seconds) {
    // Rounds to three decimals so repeated 0.1 steps do not pile up floating error: 1.2999999
    // becomes 1.3.
    return std::round(seconds * 1000) / 1000;
}
} // namespace

SentenceTiming::SentenceTiming(FormState& state, SentenceDisplay& display, SentenceStarter& starter,
                               EventLog& log)
    : state_(state)
    , display_(display)
    , starter_(starter)
    , log_(log) {}

void SentenceTiming::MoveStart(double seconds) {
    const double start = state_.SentenceStartSeconds, end = state_.SentenceEndSeconds;
    // A sentence whose times are not finite numbers is not moved at all.
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    // The start stays from 0 up to 0.1 s before the end: start 1.0, end 1.15, +0.1 gives 1.1,
    // clamped to 1.05.
    retime(std::clamp(tenths(start + seconds), 0.0, std::max(end - kShortest, 0.0)), end);
}

void SentenceTiming::MoveEnd(double seconds) {
    const double start = state_.SentenceStartSeconds, end = state_.SentenceEndSeconds;
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    // The end never comes closer than 0.1 s after the start, however far it is moved back.
    retime(start, std::max(tenths(end + seconds), start + kShortest));
}

void SentenceTiming::Undo() {
    const auto loaded = loaded_.constFind(state_.CurrentSentence);
    // A sentence never moved has nothing to go back to, and Undo does nothing.
    if (loaded == loaded_.cend()) return;
    retime(loaded->first, loaded->second);
}

void SentenceTiming::retime(double start, double end) {
    const int i = state_.CurrentSentence;
    if (!state_.Sentences.contains(i)) return;
    // Only the first move records the times, so Undo returns to the times as loaded, not to the
    // step before.
    if (!loaded_.contains(i))
        loaded_.insert(i, {state_.SentenceStartSeconds, state_.SentenceEndSeconds});
    const QString script =
        LessonScriptPath(state_.ProgramDir, state_.Lesson.CourseName, state_.Lesson.LessonNo);
    const FileResult written =
        WriteTimes(state_.ScriptText, state_.Sentences, i, start, end, script);
    log_.Record("note", {{"ok", written.ok}, {"start", start}, {"end", end}});
    if (!written.ok) emit writeFailed(written.error);
    // The sentence's times are cut out of its record again, and it plays from its new start.
    display_.SelectSentence();
    // The play view goes on through the lesson; every other view plays just this sentence.
    starter_.PlayCurrent(display_.viewMode() == ViewMode::Play ? Follow::Lesson : Follow::Sentence);
}

} // namespace lumeport
