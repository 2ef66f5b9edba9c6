#include "SentenceCardView.h"

#include "AnnotationWriteBack.h"
#include "CheckImages.h"
#include "CoursePaths.h"
#include "Form1.h"
#include "InterfaceSounds.h"
#include "LessonScript.h"
#include "SubtitleBar.h"
#include "TipBox.h"
#include "Transport.h"

#include <QDir>
#include <algorithm>

namespace lumeport {

namespace {

const char* const EnglishTip =
    "设置是否始终显示或关闭英文字幕（当英文字幕设为关闭时点击右侧“英文”标签可以临时显示英文字幕）";
const char* const ChineseTip =
    "设置是否始终显示或关闭中文字幕（当中文字幕设为关闭时点击右侧“中文”标签可以临时显示中文字幕）";

} // namespace

SentenceCardView::SentenceCardView(Form1& form, SoundPlayer& sounds, Transport& transport,
                                   Notices& notices)
    : form_(form)
    , sounds_(sounds)
    , transport_(transport)
    , failure_(notices, QStringLiteral("提示")) {
    for (Image* image : {form.Image31, form.Image32, form.Image33})
        ShowCheck(form, *image, true);
    wireControls();
    wireTips();
}

void SentenceCardView::wireControls() {
    Form1& f = form_;
    connect(f.Image31, &Control::clicked, this, &SentenceCardView::ToggleEnglish);
    connect(f.Image32, &Control::clicked, this, &SentenceCardView::ToggleChinese);
    connect(f.Image33, &Control::clicked, this, &SentenceCardView::ToggleNote);
    MakePressable(*f.Label53, f, sounds_, {}, [this] { RevealEnglish(); });
    MakePressable(*f.Label54, f, sounds_, {}, [this] { RevealChinese(); });
    connect(f.Label57, &Control::clicked, this, &SentenceCardView::OpenNote);
    connect(f.Picture26, &Control::clicked, this, &SentenceCardView::OpenNote);
    connect(f.Text11, &Control::lostFocus, this, &SentenceCardView::WriteBackNote);
    connect(f.Text11, &Control::windowLostFocus, this, &SentenceCardView::SaveTypedNote);
    // A button leaves the focus in the box: its press is where the learner moves on.
    connect(&f, &Form1::buttonPressed, this, &SentenceCardView::SaveTypedNote);
    // A click on the card, its tile panel, its Chinese or its note box puts the word popup away.
    for (Control* part : {static_cast<Control*>(f.Picture25), static_cast<Control*>(f.Picture29),
                          static_cast<Control*>(f.Label56), static_cast<Control*>(f.Text11)})
        connect(part, &Control::clicked, this, [this] { form_.WordPicture->setVisible(false); });
}

// The tips stand where the scale of the screen puts them, known only after start-up.
void SentenceCardView::wireTips() {
    Form1& f = form_;
    connect(f.Image31, &Control::mouseMove, this, [this] {
        const double r = form_.state.ScaleRatio;
        ShowTip(form_, 2300 * r, 2985 * r, QString::fromUtf8(EnglishTip));
    });
    connect(f.Image32, &Control::mouseMove, this, [this] {
        const double r = form_.state.ScaleRatio;
        ShowTip(form_, 2900 * r, 2985 * r, QString::fromUtf8(ChineseTip));
    });
    connect(f.Picture25, &Control::mouseMove, this, [this] {
        if (form_.Picture24->visible()) HideTip(form_);
    });
}

QString SentenceCardView::english() const {
    const SentenceEntry* sentence = form_.state.Sentences.find(form_.state.CurrentSentence);
    return sentence ? sentence->EnglishText : QString();
}

QString SentenceCardView::chinese() const {
    const SentenceEntry* sentence = form_.state.Sentences.find(form_.state.CurrentSentence);
    return sentence ? sentence->ChineseText : QString();
}

// ---- The note

// The note is read from the table, not from the sentence's fields copied when it was
// selected: a note saved for this very sentence a moment ago (stop goes back to sentence 1
// through sentence 0) is already in the table. A note that could not be written in this run
// comes back from the notes kept for it.
void SentenceCardView::SentenceSelected() {
    SaveTypedNote();
    const FormState& s = form_.state;
    noteSentence_ = s.CurrentSentence;
    noteScript_ = LessonScriptPath(s.ProgramDir, s.Lesson.CourseName, s.Lesson.LessonNo);
    form_.Text11->setText(AnnotationAsTyped(noteOf(noteSentence_)));
    form_.Picture26->setVisible(form_.Text11->text().isEmpty());
}

QString SentenceCardView::noteOf(int i) const {
    const auto kept = unsaved_.find(noteScript_);
    if (kept != unsaved_.end() && kept->second.contains(i)) return kept->second.at(i);
    const SentenceEntry* sentence = form_.state.Sentences.find(i);
    return sentence ? sentence->NoteText : QString();
}

void SentenceCardView::SaveTypedNote() {
    if (form_.Text11->modified()) WriteBackNote();
}

// Notes of this script that failed to be written before are written with this one.
void SentenceCardView::WriteBackNote() {
    FormState& s = form_.state;
    if (!s.Sentences.contains(noteSentence_)) return;
    std::map<int, QString>& kept = unsaved_[noteScript_];
    for (const auto& [i, note] : kept)
        Annotate(s.ScriptText, s.Sentences, i, note);
    const QString note = form_.Text11->text();
    const FileResult written =
        WriteAnnotation(s.ScriptText, s.Sentences, noteSentence_, note, noteScript_);
    form_.Text11->setModified(false);
    if (noteSentence_ == s.CurrentSentence) s.SentenceNote = s.Sentences[noteSentence_].NoteText;
    emit noteWritten(bool(written));
    if (written) {
        unsaved_.erase(noteScript_);
        return;
    }
    kept[noteSentence_] = s.Sentences[noteSentence_].NoteText;
    failure_.Tell(QStringLiteral("注释未能保存到文件：\n%1\n\n%2\n\n本次运行中注释仍然保留。")
                      .arg(QDir::toNativeSeparators(noteScript_), written.error));
}

void SentenceCardView::OpenNote() {
    form_.Text11->setFocus();
    form_.Picture26->setVisible(false);
}

// ---- RefreshSentenceCard

void SentenceCardView::ShowSentence() {
    const FormState& s = form_.state;
    form_.Label52->setCaption(
        showEnglish_ && s.Sentences.contains(s.CurrentSentence) ? english() : s.MaskedSentence);
    form_.Picture29->setVisible(showEnglish_);
    rebuildTiles();
    VeilChanged();
}

void SentenceCardView::VeilChanged() {
    const bool hidden = veiled(form_.state.CurrentSentence);
    const QColor ink = Colour(hidden ? Palette::Paper : Palette::Black);
    form_.Label52->setForeColor(ink);
    form_.Label56->setForeColor(ink);
    MarksChanged();
}

// The card builds the subtitle strip's tiles with its own, so it colours both.
void SentenceCardView::MarksChanged() {
    const bool hidden = veiled(form_.state.CurrentSentence);
    ColourCardTiles(form_, hidden, wordMarks());
    ColourSubtitleTiles(form_, hidden, wordMarks());
}

// The tiles, then the rows under them, which end with the Chinese row's setting.
void SentenceCardView::rebuildTiles() {
    BuildWordTiles(form_);
    MarksChanged();
    if (form_.SenWordLabel.upperBound() > 0)
        layOutRows();
    else
        applyShowChinese();
}

// The Chinese row under the tile panel, the note row under the Chinese.
void SentenceCardView::layOutRows() {
    const double r = form_.state.ScaleRatio;
    const Label* last = form_.SenWordLabel[form_.SenWordLabel.upperBound()];
    PictureBox& panel = *form_.Picture29;
    if (last) panel.setHeight(last->top() + last->height() + 60 * r);
    const double chineseTop = panel.top() + panel.height() + 150 * r;
    for (Control* c : {static_cast<Control*>(form_.Label56), static_cast<Control*>(form_.Label54),
                       static_cast<Control*>(form_.Image32)})
        c->setTop(chineseTop);
    const double noteTop = chineseTop + form_.Label56->height() + 110 * r;
    for (Control* c : {static_cast<Control*>(form_.Label55), static_cast<Control*>(form_.Image33)})
        c->setTop(noteTop);
    // The note row follows the Chinese row's setting whenever the rows are laid out again, so a
    // rebuild never brings back a note row that the Chinese row keeps out of sight.
    applyShowChinese();
}

void SentenceCardView::applyShowChinese() {
    setNoteShown(showChinese_);
    form_.Label56->setCaption(showChinese_ ? chinese() : ChineseOff);
    form_.Label55->setVisible(showChinese_);
    form_.Image33->setVisible(showChinese_);
}

// The note image's picture kept in step with the note row, so it never shows off while the
// row is in place.
void SentenceCardView::setNoteShown(bool shown) {
    noteShown_ = shown;
    placeNoteRow(shown);
    ShowCheck(form_, *form_.Image33, shown);
}

void SentenceCardView::placeNoteRow(bool inPlace) {
    const double r = form_.state.ScaleRatio;
    form_.Picture26->setTop(inPlace ? form_.Label55->top() : form_.height() + 60 * r);
    form_.Text11->setTop(form_.Picture26->top());
    // The box ends above the voices, however far a long sentence pushed it down.
    if (inPlace)
        form_.Text11->setHeight(
            std::max(form_.SpeakingPicture->top() - form_.Text11->top() - 60 * r, 630 * r));
}

// ---- Settings and toggles

void SentenceCardView::ToggleEnglish() {
    showEnglish_ = !showEnglish_;
    ShowCheck(form_, *form_.Image31, showEnglish_);
    form_.Label52->setCaption(showEnglish_ ? english() : form_.state.MaskedSentence);
    form_.Picture29->setVisible(showEnglish_);
    if (form_.state.CurrentSentence == 1) { // back to sentence 1, which plays again
        transport_.NextSentence();
        transport_.PreviousSentence();
    }
    rebuildTiles();
}

void SentenceCardView::ToggleChinese() {
    showChinese_ = !showChinese_;
    ShowCheck(form_, *form_.Image32, showChinese_);
    applyShowChinese();
}

void SentenceCardView::ToggleNote() {
    setNoteShown(!noteShown_);
}

void SentenceCardView::RevealEnglish() {
    const QString& mask = form_.state.MaskedSentence;
    const bool masking = form_.Label52->caption() != mask;
    form_.Label52->setCaption(masking ? mask : english());
    form_.Picture29->setVisible(!masking);
}

void SentenceCardView::RevealChinese() {
    form_.Label56->setCaption(form_.Label56->caption() != ChineseOff ? ChineseOff : chinese());
}

} // namespace lumeport
