/*
 * Plays one sentence of a given lesson. When another lesson is loaded, openLesson_ loads this one
 * first; the starter then plays the sentence alone, with the sentence list, the translation and
 * the full text following it.
 */
#include "LessonJump.h"

#include "Form1.h"
#include "SentenceStarter.h"

namespace lumeport {

LessonJump::LessonJump(Form1& form, SentenceStarter& starter,
                       std::function<void(const LessonPlace&)> openLesson)
    : form_(form)
    , starter_(starter)
    , openLesson_(std::move(openLesson)) {}

bool LessonJump::Play(const LessonPlace& lesson, int sentence) {
    const LessonIdentity& loaded = form_.state.Lesson;
    if (loaded.loadedPlace() != lesson && openLesson_) openLesson_(lesson);
    // The loaded place is checked again because openLesson_ may be unset or may fail to load the
    // lesson.
    if (loaded.loadedPlace() != lesson || !form_.state.Sentences.contains(sentence)) return false;
    starter_.Start(sentence, Follow::Sentence,
                   {SentenceDisplay::Place::SentenceList, SentenceDisplay::Place::Translation,
                    SentenceDisplay::Place::FullText});
    return true;
}

} // namespace lumeport
