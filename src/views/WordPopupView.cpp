#include "WordPopupView.h"

#include "Dictionary.h"
#include "Display.h"
#include "Form1.h"
#include "InterfaceSounds.h"
#include "MediaPlayer.h"
#include "PhoneticCode.h"
#include "Shell.h"
#include "StudySession.h"
#include "WordRecordingPath.h"

#include <QUrl>

namespace lumeport {

namespace {

// The word as the popup shows it: its pronunciation in readable IPA.
DictionaryWord notebookWord(const WordLookupResult& found) {
    return {found.headword, ReadablePronunciation(found.pronunciation), found.chinese};
}

} // namespace

WordPopupView::WordPopupView(Form1& form, const Dictionary& dictionary, MediaPlayer& wordPlayer,
                             Shell& shell, const Display& display, SoundPlayer& sounds)
    : form_(form)
    , dictionary_(dictionary)
    , wordPlayer_(wordPlayer)
    , shell_(shell)
    , display_(display) {
    connect(form.Timer4, &QTimer::timeout, this, &WordPopupView::PlayWordRecording);
    // The link moves when pressed, without a sound, and acts on release.
    MakePressable(*form.WebWordFindLabel, form, sounds, {true, false},
                  [this] { OpenOnlineDictionary(); });
    MakePressable(*form.NotebookLinkLabel, form, sounds, {true, false},
                  [this] { AddToNotebook(); });
    form.NotebookLinkLabel->setVisible(false);
}

void WordPopupView::ShowWordPopup() {
    LookUpWord();
    form_.Timer4->start();
    form_.WordPicture->setVisible(true);
    form_.WordPicture->bringToFront();
}

void WordPopupView::LookUpWord() {
    last_ = dictionary_.LookUp(form_.state.ClickedWord);
    if (last_.how == WordLookupResult::How::None) wordPlayer_.Stop();
    meetNotebookWord();
    fill(last_);
    placeAtMouse();
}

// The headword, its pronunciation made readable, its meaning; the link 90 past the headword,
// or 110 when a suffix rule found the word.
void WordPopupView::fill(const WordLookupResult& result) {
    const double r = form_.state.ScaleRatio;
    Label& headword = *form_.WordEnglishTextLabel;
    headword.setCaption(result.headword);
    form_.WordPronTextLabel->setCaption(ReadablePronunciation(result.pronunciation));
    form_.WordChineseTextLabel->setCaption(result.chinese);
    const double gap = result.how == WordLookupResult::How::Rule ? 110 : 90;
    form_.WebWordFindLabel->setLeft(headword.left() + headword.width() + gap * r);
    showNotebookLink(result);
}

// Beside "<词典>" for a word the dictionary knows, saying whether the notebook has it already.
void WordPopupView::showNotebookLink(const WordLookupResult& result) {
    Label& link = *form_.NotebookLinkLabel;
    const bool offered = study_ && result.how != WordLookupResult::How::None && study_->available();
    link.setVisible(offered);
    if (!offered) return;
    const bool kept = study_->InNotebook(result.headword);
    link.setCaption(kept ? InNotebookCaption : NotebookLinkCaption);
    link.setPointer(kept ? Pointer::Arrow : Pointer::Hand);
    const Label& dictionaryLink = *form_.WebWordFindLabel;
    link.setLeft(dictionaryLink.left() + dictionaryLink.width() + 150 * form_.state.ScaleRatio);
}

// A notebook word looked up again is met again: the notebook counts the sentences it stood in.
void WordPopupView::meetNotebookWord() {
    if (!study_ || last_.how == WordLookupResult::How::None) return;
    if (!study_->InNotebook(last_.headword)) return;
    const FormState& s = form_.state;
    study_->MeetWord(notebookWord(last_), StudySentenceOf(s, s.ClickedSentence));
}

void WordPopupView::AddToNotebook() {
    if (!study_ || last_.how == WordLookupResult::How::None) return;
    if (study_->InNotebook(last_.headword)) return;
    const FormState& s = form_.state;
    if (study_->MeetWord(notebookWord(last_), StudySentenceOf(s, s.ClickedSentence)))
        showNotebookLink(last_);
}

// Beside the mouse, widened for a long headword; to the mouse's left near the window's right
// edge, above it near the bottom edge. The window is taken where it really stands on the
// screen: the window manager may have moved it from its place in the design.
void WordPopupView::placeAtMouse() {
    Form1& f = form_;
    const double r = f.state.ScaleRatio;
    PictureBox& popup = *f.WordPicture;
    const Label& link = f.NotebookLinkLabel->visible() ? *f.NotebookLinkLabel : *f.WebWordFindLabel;
    double width = 2295 * r;
    if (link.left() + link.width() > width) width = link.left() + link.width() + 75 * r;
    const double height = popup.height();
    const QPoint mouse = display_.MousePosition();
    const QPoint window = f.widget()->mapToGlobal(QPoint(0, 0));
    const double mx = mouse.x() * 15 * r, my = mouse.y() * 15 * r;
    const double windowLeft = window.x() * 15 * r, windowTop = window.y() * 15 * r;
    double left = mx - windowLeft + 230 * r;
    if (left + width > f.width()) left = mx - windowLeft - width;
    double top = my - windowTop + 230 * r;
    if (top + height > f.height() - 90 * r) top = my - 210 * r - windowTop - height;
    popup.setGeometry(left, top, width, height);
    f.WordShape->setGeometry(0, 0, width, f.WordShape->height());
}

QString WordPopupView::RecordingPath() const {
    return WordRecordingPath(form_.state.ProgramDir, form_.WordEnglishTextLabel->caption());
}

void WordPopupView::PlayWordRecording() {
    form_.Timer4->stop();
    const QString path = RecordingPath();
    // A new word replaces what plays, even when it names no file it may play.
    if (path.isEmpty())
        wordPlayer_.Stop();
    else
        wordPlayer_.SetFile(path);
}

QString WordPopupView::OnlineAddress(const QString& headword) {
    return OnlineDictionary + QString::fromLatin1(QUrl::toPercentEncoding(headword));
}

void WordPopupView::OpenOnlineDictionary() {
    shell_.Open(OnlineAddress(form_.WordEnglishTextLabel->caption()));
}

} // namespace lumeport
