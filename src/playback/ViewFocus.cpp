#include "ViewFocus.h"

#include "Form1.h"

#include <algorithm>

namespace lumeport {

namespace {

// The card has no key receiver of its own: the focus stays where the learner put it and sees it
// (the note box, the course tree, the install path), but never with another view's receiver,
// whose keys would scroll a view that is not shown or type into the dictation box under the
// card. The card panel takes it then, and does nothing with the keys.
void keepFocusOnTheCard(Form1& form) {
    const QWidget* focus = form.widget()->focusWidget();
    const Control* const others[] = {form.Combo1, form.Combo2,       form.Combo3,
                                     form.Text1,  form.RichTextBox7, form.ReviewKeys};
    const bool elsewhere = !focus || !focus->isVisible() ||
                           std::any_of(std::begin(others), std::end(others),
                                       [focus](const Control* c) { return c->widget() == focus; });
    if (elsewhere) form.Picture25->setFocus();
}

} // namespace

void FocusViewKeyReceiver(Form1& form, ViewMode view, bool caretToStart) {
    switch (view) {
    case ViewMode::Play:
        form.Combo1->setFocus();
        break;
    case ViewMode::FullText:
        form.Combo3->setFocus();
        break;
    case ViewMode::Translation:
        form.Combo2->setFocus();
        break;
    case ViewMode::Dictation:
        form.Text1->setFocus();
        break;
    case ViewMode::Notes:
        form.RichTextBox7->setFocus();
        if (caretToStart) form.RichTextBox7->moveCaretToStart();
        break;
    case ViewMode::SentenceCard:
        keepFocusOnTheCard(form);
        break;
    case ViewMode::Review:
        form.ReviewKeys->setFocus();
        break;
    }
}

void RefocusView(Form1& form, ViewMode view, Refocus how) {
    if (view == ViewMode::Notes && how == Refocus::AfterRepeat) return;
    if (view == ViewMode::Dictation && how == Refocus::ClearingDictation) form.Text1->setText({});
    FocusViewKeyReceiver(form, view);
}

} // namespace lumeport
