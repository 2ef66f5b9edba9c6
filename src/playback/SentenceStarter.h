#pragma once
// The one routine that starts a sentence playing, whoever asks: a row of the sentence list, a
// word or voice icon of the full text, a voice icon of the translation view, the transport's
// repeat, next and previous, and the practice engine. It makes the sentence current, draws it
// everywhere, seeks to its start, plays, shows the playing buttons and the progress, and tells
// those who follow the learner's practice.

#include "SentenceDisplay.h"
#include "ViewFocus.h"

#include <initializer_list>
#include <vector>

namespace lumeport {

class Form1;
class MediaPlayer;

// How playback follows the sentence: on through the lesson (the continuous tracker), or to a
// pause at its end (the sentence tracker).
enum class Follow { Lesson, Sentence };

class SentenceStartListener {
public:
    virtual ~SentenceStartListener() = default;
    // A sentence started from its start, a new one or the current one again.
    virtual void SentenceStarted(int sentence, Follow follow) = 0;
    // The learner took the player in hand (play, pause, stop, a seek): what practice had
    // planned for the sentence's end is off.
    virtual void LearnerTookOver() {}
};

class SentenceStarter {
public:
    SentenceStarter(Form1& form, MediaPlayer& lessonPlayer, SentenceDisplay& display);

    void AddListener(SentenceStartListener& listener);

    // Sentence i becomes current and plays from its start; the places named centre it. A
    // word clicked in the full text marks its sentence there itself, so its start leaves the
    // full text's underline alone.
    enum class FullTextUnderline { Redraw, Keep };
    void Start(int i, Follow follow, std::initializer_list<SentenceDisplay::Place> centre,
               FullTextUnderline underline = FullTextUnderline::Redraw);
    // The current sentence plays again from its start.
    void PlayCurrent(Follow follow);
    // Playback goes on from where it rests, following as asked.
    void Resume(Follow follow);
    void TellLearnerTookOver();
    // The keys go back to the view the learner works in (centring the full text takes them).
    void Refocus(lumeport::Refocus how = lumeport::Refocus::Plain);

private:
    void setTrackers(Follow follow);

    Form1& form_;
    MediaPlayer& player_;
    SentenceDisplay& display_;
    std::vector<SentenceStartListener*> listeners_;
};

} // namespace lumeport
