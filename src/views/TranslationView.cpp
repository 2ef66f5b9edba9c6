#include "TranslationView.h"

#include "Form1.h"
#include "InterfaceSounds.h"
#include "MediaPlayer.h"
#include "Notices.h"
#include "ScrollControls.h"
#include "SentenceDisplay.h"
#include "SentenceStarter.h"
#include "TipBox.h"
#include "TransportState.h"

#include <QTimer>
#include <cmath>
#include <utility>

namespace lumeport {

namespace {

// Rows are taken over from lesson to lesson, so a row finds its index when it is used.
template <class T> int rowOf(const T& control, const ControlArray<T>& rows) {
    for (int i = 1; i <= rows.upperBound(); ++i)
        if (rows[i] == &control) return i;
    return 0;
}

// Whole twips, as the wrap estimate divides them.
long long wholeTwips(double twips) {
    return std::llrint(twips);
}

} // namespace

TranslationView::TranslationView(Form1& form, MediaPlayer& player, SentenceDisplay& display,
                                 SoundPlayer& sounds, Notices& notices)
    : form_(form)
    , player_(player)
    , display_(display)
    , sounds_(sounds)
    , notices_(notices)
    , scrolling_(std::make_unique<ScrollControls>(
          form, [this] { return panel(); }, form.Combo2, [&form] { form.Combo2->setFocus(); })) {
    connect(form.Command26, &Control::clicked, this, &TranslationView::OpenMenu);
    connect(form.Command20, &Control::clicked, this, &TranslationView::Restore);
    connect(form.Picture14, &Control::mouseDown, this, [this] {
        form_.Combo2->setFocus();
        CloseMenu();
    });
    connect(&form, &Control::clicked, this, &TranslationView::CloseMenu);
    wireMenu();
    wireRows();
}

TranslationView::~TranslationView() = default;

ScrolledPanel TranslationView::panel() const {
    Form1& f = form_;
    return {f.Picture16, f.Picture14, f.Command16,       f.Command17,
            f.Image17,   nullptr,     f.state.ScaleRatio};
}

// Each part of a row, as it is made: the English line, the Chinese line and its strip, the
// voice icon.
void TranslationView::wireRows() {
    Form1& f = form_;
    f.Label14.onCreate([this](Label& line) {
        connect(&line, &Control::mouseDown, this, [this] {
            chineseAtRelease_ = 0;
            if (respondsEnglish()) PlayInterfaceSound(form_, sounds_, PressSound);
        });
        connect(&line, &Control::mouseUp, this, [this, &line] {
            releaseEnglish(rowOf(line, form_.Label14));
            showChineseAfterRelease();
        });
        connect(&line, &Control::doubleClicked, this,
                [this, &line] { doubleClickEnglish(rowOf(line, form_.Label14)); });
    });
    auto chineseParts = [this](ControlArray<Label>& parts) {
        parts.onCreate([this, &parts](Label& part) {
            connect(&part, &Control::mouseDown, this, [this] {
                if (respondsChinese()) PlayInterfaceSound(form_, sounds_, PressSound);
            });
            connect(&part, &Control::mouseUp, this,
                    [this, &part, &parts] { toggleChinese(rowOf(part, parts)); });
        });
    };
    chineseParts(f.Label8);
    chineseParts(f.Label58);
    f.Image18.onCreate([this](Image& icon) {
        MakePressable(icon, form_, sounds_, {},
                      [this, &icon] { playSentence(rowOf(icon, form_.Image18)); });
    });
}

void TranslationView::wireMenu() {
    Form1& f = form_;
    Label* const areas[] = {f.Label27, f.Label26, f.Label25};
    for (int kind = FromChinese; kind <= FromVoice; ++kind) {
        Label* area = areas[kind - 1];
        connect(area, &Control::mouseMove, this, [this, kind] { highlightMenuRow(kind); });
        connect(area, &Control::clicked, this, [this, kind] { chooseKind(kind); });
    }
}

// ---- Rows

void TranslationView::RemoveRows() {
    for (auto* rows : {&form_.Label14, &form_.Label8, &form_.Label58})
        rows->UnloadAll();
    form_.Image18.UnloadAll();
    form_.Line1.UnloadAll();
}

void TranslationView::BuildRows() {
    RemoveRows();
    for (int i = 1; i <= form_.state.Sentences.SentenceCount(); ++i)
        buildRow(i);
}

// An English line over its Chinese line, under the row before; an English line wider than the
// wrap width wraps into as many lines as the estimate gives.
void TranslationView::buildRow(int i) {
    Form1& f = form_;
    const double r = f.state.ScaleRatio;
    const double wrap = f.state.RowWrapWidth;
    const SentenceEntry& sentence = f.state.Sentences[i];
    const Label& above = *f.Label8[i - 1];
    Label& english = *f.Label14.Load(i);
    english.setWordWrap(false);
    english.setAutoSize(true);
    english.setCaption(sentence.EnglishText);
    english.setGeometry(557 * r, above.top() + above.height() + 90 * r, english.width(),
                        english.height());
    const double natural = english.width();
    if (natural > wrap && wrap > 0) {
        const long long lines = wholeTwips(natural + 45 * r) / std::max(wholeTwips(wrap), 1LL);
        english.setAutoSize(false);
        english.setWordWrap(true);
        english.setGeometry(english.left(), english.top(), wrap,
                            (lines + 1) * f.Label14.Template()->height());
    }
    Label& chinese = *f.Label8.Load(i);
    chinese.setAutoSize(true);
    chinese.setCaption(sentence.ChineseText);
    chinese.setGeometry(550 * r, english.top() + english.height() + 90 * r, chinese.width(),
                        chinese.height());
    Label& strip = *f.Label58.Load(i);
    strip.setGeometry(555 * r, chinese.top() - 75 * r, chinese.width(), 330 * r);
    Image& icon = *f.Image18.Load(i);
    icon.setGeometry(60 * r, english.top(), icon.width(), icon.height());
    const double underlineAt = english.top() + english.height();
    Line& underline = *f.Line1.Load(i);
    underline.setEnds(557 * r, underlineAt, 557 * r + english.width(), underlineAt);
    underline.setVisible(false);
    for (Control* part : {static_cast<Control*>(&strip), static_cast<Control*>(&chinese),
                          static_cast<Control*>(&english), static_cast<Control*>(&icon)}) {
        part->setVisible(true);
        part->bringToFront();
    }
    cover(english, true);
    f.Picture14->setHeight(underlineAt + 300 * r);
}

void TranslationView::ResetRows() {
    for (int i = 1; i <= form_.Label14.upperBound(); ++i) {
        if (Label* english = form_.Label14[i]) cover(*english, true);
        if (Label* chinese = form_.Label8[i]) chinese->setPointer(Pointer::Hand);
        if (Label* strip = form_.Label58[i]) strip->setPointer(Pointer::Hand);
    }
}

void TranslationView::ShowScrollBarIfNeeded() {
    lumeport::ShowScrollBarIfNeeded(panel(), form_.Image16);
}

// ---- Covering

// Covered: the line in its own background colour, text and all, so only a block shows.
void TranslationView::cover(Label& line, bool covered) {
    line.setTransparent(!covered);
    line.setBackColor(Colour(Palette::Cover));
    line.setForeColor(Colour(covered ? Palette::Cover : Palette::Black));
}

void TranslationView::coverChinese(int i, bool covered) {
    if (Label* chinese = form_.Label8[i]) cover(*chinese, covered);
    if (Label* strip = form_.Label58[i]) {
        strip->setTransparent(!covered);
        strip->setBackColor(Colour(Palette::Cover));
    }
}

bool TranslationView::englishCovered(int i) const {
    const Label* english = form_.Label14[i];
    return english && !english->transparent();
}

bool TranslationView::chineseCovered(int i) const {
    const Label* chinese = form_.Label8[i];
    return chinese && !chinese->transparent();
}

// Each row's lines covered or uncovered as the kind asks; only the lines the kind exercises
// take clicks, and show the hand.
void TranslationView::applyKind() {
    for (int i = 1; i <= form_.Label14.upperBound(); ++i) {
        if (Label* english = form_.Label14[i]) {
            cover(*english, respondsEnglish());
            english->setPointer(respondsEnglish() ? Pointer::Hand : Pointer::Arrow);
        }
        coverChinese(i, respondsChinese());
        if (Label* chinese = form_.Label8[i])
            chinese->setPointer(respondsChinese() ? Pointer::Hand : Pointer::Arrow);
        if (Label* strip = form_.Label58[i]) strip->setPointer(Pointer::Hand);
    }
}

void TranslationView::Restore() {
    applyKind();
    form_.Combo2->setFocus();
}

void TranslationView::SetExerciseKind(int kind) {
    kind_ = std::clamp(kind, int(FromChinese), int(FromVoice));
}

// ---- The menu of kinds

void TranslationView::OpenMenu() {
    form_.Picture21->setVisible(true);
    form_.Picture21->bringToFront();
    form_.Combo2->setFocus();
}

void TranslationView::CloseMenu() {
    form_.Picture21->setVisible(false);
    highlightMenuRow(0);
}

// The row under the mouse in white on blue; 0 leaves every row plain.
void TranslationView::highlightMenuRow(int kind) {
    Form1& f = form_;
    Label* const boxes[] = {f.Label32, f.Label33, f.Label34};
    Label* const texts[] = {f.Label29, f.Label30, f.Label31};
    for (int k = FromChinese; k <= FromVoice; ++k) {
        const bool lit = k == kind;
        boxes[k - 1]->setBackColor(Colour(lit ? Palette::MenuHover : Palette::White));
        texts[k - 1]->setForeColor(Colour(lit ? Palette::White : Palette::Black));
    }
}

void TranslationView::chooseKind(int kind) {
    SetExerciseKind(kind);
    applyKind();
    CloseMenu();
    const Label* const texts[] = {form_.Label29, form_.Label30, form_.Label31};
    form_.Label41->setTop(texts[kind - 1]->top() - 105 * form_.state.ScaleRatio);
}

// ---- The learner's hand

// An English line of the exercised kind makes its sentence the current one everywhere and
// turns over; in the other kind it only takes the keys back.
void TranslationView::releaseEnglish(int i) {
    HideTip(form_);
    FormState& s = form_.state;
    if (respondsEnglish() && s.Sentences.contains(i)) {
        PlayInterfaceSound(form_, sounds_, ReleaseSound);
        s.CurrentSentence = i;
        display_.SelectSentence();
        display_.ShowCurrentSentence();
        UpdateProgressBar(form_, player_.Position());
        form_.Combo2->setFocus();
        if (Label* english = form_.Label14[i]) cover(*english, !englishCovered(i));
        display_.UnderlineSentenceInFullText();
        display_.CenterSentenceInList();
        display_.CenterSentenceInFullText();
    }
    form_.Combo2->setFocus();
}

void TranslationView::toggleChinese(int i) {
    if (!respondsChinese() || i < 1) return;
    PlayInterfaceSound(form_, sounds_, ReleaseSound);
    coverChinese(i, !chineseCovered(i));
}

// In English-only mode the sentence pauses at once, and its Chinese is shown after the release
// that ends the double click.
void TranslationView::doubleClickEnglish(int i) {
    if (!parallel_ || parallel_() || !form_.state.Sentences.contains(i)) return;
    player_.Pause();
    chineseAtRelease_ = i;
}

// Once the release is over: a box opened inside the double click would swallow that release,
// and a line of the exercised kind would stay turned instead of ending as it was.
void TranslationView::showChineseAfterRelease() {
    const int i = std::exchange(chineseAtRelease_, 0);
    if (i == 0) return;
    QTimer::singleShot(0, this, [this, i] {
        if (const SentenceEntry* sentence = form_.state.Sentences.find(i))
            notices_.Inform(QStringLiteral("中文"), sentence->ChineseText);
    });
}

void TranslationView::playSentence(int i) {
    if (!form_.state.Sentences.contains(i)) return;
    if (starter_)
        starter_->Start(i, Follow::Sentence,
                        {SentenceDisplay::Place::SentenceList, SentenceDisplay::Place::FullText});
    form_.Combo2->setFocus();
}

// ---- The current sentence

void TranslationView::SentenceSelected() {
    const int current = form_.state.CurrentSentence;
    for (int k = 1; k <= form_.Line1.upperBound(); ++k)
        if (Line* line = form_.Line1[k]) line->setVisible(k == current);
}

void TranslationView::KeepSentenceInView() {
    KeepRowInView(panel(), form_.Label14[form_.state.CurrentSentence]);
}

void TranslationView::CenterSentence() {
    CenterRow(panel(), form_.Label8[form_.state.CurrentSentence]);
}

} // namespace lumeport
