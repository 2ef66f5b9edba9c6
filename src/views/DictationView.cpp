#include "DictationView.h"

#include "CheckImages.h"
#include "Form1.h"
#include "InterfaceSounds.h"
#include "SentenceDisplay.h"
#include "StudySession.h"
#include "SubtitleBar.h"
#include "TipBox.h"
#include "Transport.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <cmath>

namespace lumeport {

namespace {

const char* const EnglishTip =
    "设置是否始终显示或关闭英文字幕（当英文字幕设为关闭时点击右侧“英文”标签可以临时显示英文字幕）";
const char* const ChineseTip =
    "设置是否始终显示或关闭中文字幕（当中文字幕设为关闭时点击右侧“中文”标签可以临时显示中文字幕）";

// Whole twips, rounded half to even, as the integer division of the layout takes them.
long long wholeTwips(double twips) {
    return std::llrint(twips);
}

QString lettersOf(const QString& text) {
    QString letters;
    for (QChar c : text)
        if (IsAsciiLetter(c)) letters += c.toLower();
    return letters;
}

} // namespace

QString MaskOf(const QString& english) {
    QString mask = english;
    for (QChar& c : mask)
        if (IsAsciiLetter(c)) c = u'_';
    return mask;
}

// The answer is walked letter by letter against the sentence's letters; the walk stops at the
// character that brings the first letter that does not match.
DictationCheck CheckDictation(const QString& english, const QString& answer) {
    const QString expected = lettersOf(english);
    QString typed;
    qsizetype i = 0;
    for (; i < answer.size(); ++i) {
        if (IsAsciiLetter(answer[i])) typed += answer[i].toLower();
        if (!typed.isEmpty() &&
            (typed.size() > expected.size() || typed.back() != expected[typed.size() - 1]))
            break;
    }
    if (typed == expected) return {true, -1};
    return {false, i < answer.size() ? static_cast<int>(i) : -1};
}

DictationView::DictationView(Form1& form, SoundPlayer& sounds, Transport& transport,
                             SentenceDisplay& display)
    : form_(form)
    , sounds_(sounds)
    , transport_(transport)
    , display_(display) {
    ShowCheck(form, *form.Image20, showEnglish_);
    ShowCheck(form, *form.Image19, showChinese_);
    wireControls();
}

void DictationView::wireControls() {
    Form1& f = form_;
    f.Text1->widget()->installEventFilter(this);
    MakePressable(*f.Label21, f, sounds_, {}, [this] { RevealEnglish(); });
    MakePressable(*f.Label22, f, sounds_, {}, [this] { RevealChinese(); });
    connect(f.Image20, &Control::clicked, this, &DictationView::ToggleEnglish);
    connect(f.Image19, &Control::clicked, this, &DictationView::ToggleChinese);
    // The tips stand where the scale of the screen puts them, known only after start-up.
    connect(f.Image20, &Control::mouseMove, this, [this] {
        const double r = form_.state.ScaleRatio;
        ShowTip(form_, 2760 * r, 2985 * r, QString::fromUtf8(EnglishTip));
    });
    connect(f.Image19, &Control::mouseMove, this, [this] {
        const double r = form_.state.ScaleRatio;
        ShowTip(form_, 3450 * r, 2985 * r, QString::fromUtf8(ChineseTip));
    });
    connect(f.Picture18, &Control::mouseMove, this, [this] { HideTip(form_); });
    connect(f.Command21, &Control::clicked, &transport_, &Transport::Repeat);
    connect(f.Command4, &Control::clicked, &transport_, &Transport::PreviousSentence);
    connect(f.Command22, &Control::clicked, &transport_, &Transport::NextSentence);
}

QString DictationView::english() const {
    const SentenceEntry* sentence = form_.state.Sentences.find(form_.state.CurrentSentence);
    return sentence ? sentence->EnglishText : QString();
}

QString DictationView::chinese() const {
    const SentenceEntry* sentence = form_.state.Sentences.find(form_.state.CurrentSentence);
    return sentence ? sentence->ChineseText : QString();
}

// ---- RefreshDictation

void DictationView::ShowSentence() {
    followSentence();
    FormState& s = form_.state;
    const double r = s.ScaleRatio;
    Label& line = *form_.Label16;
    line.setCaption(QString());
    s.MaskedSentence = MaskOf(english());
    line.setCaption(showEnglish_ ? english() : s.MaskedSentence);

    // One line as wide as its text, or fixed to the line width with room for the rows the
    // text is estimated to wrap into.
    line.setWordWrap(false);
    line.setAutoSize(true);
    lineWidth_ = form_.Picture18->width() - 1500 * r;
    const double natural = line.width();
    if (natural > lineWidth_ && lineWidth_ > 0) {
        const long long rows = wholeTwips(natural + 45 * r) / std::max(wholeTwips(lineWidth_), 1LL);
        line.setAutoSize(false);
        line.setWordWrap(true);
        line.setGeometry(line.left(), line.top(), lineWidth_, (rows + 1) * 315 * r);
    }
    form_.Label17->setCaption(showChinese_ && !chinese().isNull() ? chinese() : ChineseOff);
    layOutRows();
}

void DictationView::layOutRows() {
    const double r = form_.state.ScaleRatio;
    const Label& line = *form_.Label16;
    Label& chineseLine = *form_.Label17;
    chineseLine.setTop(line.top() + line.height() + 240 * r);
    form_.Label22->setTop(chineseLine.top());
    form_.Image19->setTop(chineseLine.top());
    form_.Text1->setTop(chineseLine.top() + chineseLine.height() + 60 * r);
    form_.Label23->setTop(form_.Text1->top() + 75 * r);
    form_.Label24->setTop(form_.Label23->top() - 60 * r);
}

// ---- Toggles

void DictationView::RevealEnglish() {
    const QString& mask = form_.state.MaskedSentence;
    const bool reveal = form_.Label16->caption() == mask;
    form_.Label16->setCaption(reveal ? english() : mask);
    if (reveal) hinted_ = true;
}

void DictationView::RevealChinese() {
    const bool reveal = form_.Label17->caption() == ChineseOff;
    form_.Label17->setCaption(reveal ? chinese() : ChineseOff);
    if (reveal) hinted_ = true;
}

void DictationView::ToggleEnglish() {
    showEnglish_ = !showEnglish_;
    ShowCheck(form_, *form_.Image20, showEnglish_);
    form_.Label16->setCaption(showEnglish_ ? english() : form_.state.MaskedSentence);
    if (showEnglish_) hinted_ = true;
}

void DictationView::ToggleChinese() {
    showChinese_ = !showChinese_;
    ShowCheck(form_, *form_.Image19, showChinese_);
    form_.Label17->setCaption(showChinese_ ? chinese() : ChineseOff);
    if (showChinese_) hinted_ = true;
}

void DictationView::KeyDown(int key) {
    const bool here = display_.viewMode() == ViewMode::Dictation;
    switch (key) {
    case Qt::Key_F8:
        RevealEnglish();
        break;
    case Qt::Key_F9:
        RevealChinese();
        break;
    case Qt::Key_Up:
        if (here) transport_.PreviousSentence();
        break;
    case Qt::Key_Down:
        if (here) transport_.NextSentence();
        break;
    default:
        break;
    }
}

// ---- Typing and checking

bool DictationView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_.Text1->widget() || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return typed(key->key(), !key->text().isEmpty());
}

bool DictationView::typed(int key, bool producesText) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && !producesText && key != Qt::Key_Backspace) return false;
    if (!showEnglish_) form_.Label16->setCaption(form_.state.MaskedSentence);
    if (!enter) {
        PlayInterfaceSound(form_, sounds_, TypeSound);
        return false; // the key goes into the box as typed
    }
    checkAnswer();
    return true; // Enter never breaks the line
}

void DictationView::checkAnswer() {
    auto* box = static_cast<QPlainTextEdit*>(form_.Text1->widget());
    const QString answer = box->toPlainText();
    const DictationCheck check = CheckDictation(english(), answer);
    QTextCursor cursor = box->textCursor();
    if (check.select >= 0) {
        cursor.setPosition(check.select);
        cursor.setPosition(check.select + 1, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    box->setTextCursor(cursor);
    if (check.passed) {
        gradeCurrent();
        transport_.NextSentence();
    } else {
        hinted_ = true;
        PlayInterfaceSound(form_, sounds_, WrongSound);
    }
}

// The study record hears how the sentence went: right at the first Enter with nothing shown is
// Good; right after a wrong check, or with the English or a closed Chinese line shown, Again.
void DictationView::gradeCurrent() {
    if (!study_) return;
    const FormState& s = form_.state;
    const Rating rating = hinted_ || showEnglish_ ? Rating::Again : Rating::Good;
    study_->GradeSentence(StudySentenceOf(s, s.CurrentSentence), rating);
}

// A new sentence starts with nothing shown and nothing wrong.
void DictationView::followSentence() {
    const FormState& s = form_.state;
    const std::pair<QString, int> lesson{s.Lesson.CourseName, s.Lesson.LessonNo};
    if (lesson == hintLesson_ && s.CurrentSentence == hintSentence_) return;
    hintLesson_ = lesson;
    hintSentence_ = s.CurrentSentence;
    hinted_ = false;
}

} // namespace lumeport
