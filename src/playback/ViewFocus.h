#pragma once
// Which control holds the keyboard focus in each view, so that the keys reach the view the
// learner works in after a click elsewhere.

#include "ViewMode.h"

namespace lumeport {

class Form1;

// View 0 the sentence list's key sink, 1 the full text's, 2 the translation's, 3 the dictation
// answer box, 4 the notes editor (with the caret put at its start when asked); view 5 leaves
// the focus where the learner put it, unless it is with another view's receiver or out of
// sight: then the card panel takes it.
void FocusViewKeyReceiver(Form1& form, ViewMode view, bool caretToStart = true);

// After an action the keyboard focus goes back to the view the learner works in.
enum class Refocus {
    Plain,
    ClearingDictation, // next and previous sentence empty the dictation answer box first
    AfterRepeat,       // the notes editor keeps its caret after a repeat
};
void RefocusView(Form1& form, ViewMode view, Refocus how = Refocus::Plain);

} // namespace lumeport
