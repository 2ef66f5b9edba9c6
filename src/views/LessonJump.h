#pragma once
// A sentence of any lesson of the library, heard alone: the lesson becomes the learner's choice
// and loads unless it is the one loaded, and the sentence plays from its start to a pause at its
// end. A search hit and a sentence of the notebook are played this way.

#include "LessonChoice.h"

#include <functional>

namespace lumeport {

class Form1;
class SentenceStarter;

class LessonJump {
public:
    // `openLesson` makes a lesson the learner's choice and loads it, as the course tree does.
    LessonJump(Form1& form, SentenceStarter& starter,
               std::function<void(const LessonPlace&)> openLesson);

    // False when the lesson did not load or has no such sentence; nothing plays then.
    bool Play(const LessonPlace& lesson, int sentence);

private:
    Form1& form_;
    SentenceStarter& starter_;
    std::function<void(const LessonPlace&)> openLesson_;
};

} // namespace lumeport
