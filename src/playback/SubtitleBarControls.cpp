#include "SubtitleBarControls.h"

#include "CheckImages.h"
#include "Form1.h"
#include "InterfaceSounds.h"
#include "SubtitleBar.h"
#include "TipBox.h"
#include "WordPopupOpener.h"

namespace lumeport {

namespace {

const char* const EnglishTip =
    "设置是否始终显示或关闭英文字幕（当英文字幕设为关闭时点击右侧“英文”标签可以临时显示英文字幕）";
const char* const ChineseTip =
    "设置是否始终显示或关闭中文字幕（当中文字幕设为关闭时点击右侧“中文”标签可以临时显示中文字幕）";

const SentenceEntry* current(const Form1& form) {
    return form.state.Sentences.find(form.state.CurrentSentence);
}

} // namespace

SubtitleBarControls::SubtitleBarControls(Form1& form, SoundPlayer& sounds, WordPopupOpener& popup)
    : form_(form)
    , popup_(popup) {
    ShowCheck(form, *form.Image21, showEnglish_);
    ShowCheck(form, *form.Image26, showChinese_);
    connect(form.Image21, &Control::clicked, this, &SubtitleBarControls::ToggleEnglish);
    connect(form.Image26, &Control::clicked, this, &SubtitleBarControls::ToggleChinese);
    MakePressable(*form.Label44, form, sounds, {}, [this] { RevealEnglish(); });
    MakePressable(*form.Label45, form, sounds, {}, [this] { RevealChinese(); });
    for (ControlArray<Label>* tiles : {&form.WriteWordLabel, &form.SenWordLabel})
        tiles->onCreate([this](Label& tile) {
            connect(&tile, &Control::clicked, this, [this, &tile] { ClickTile(tile); });
        });
    for (Control* bar :
         {static_cast<Control*>(form.Picture2), static_cast<Control*>(form.Picture22),
          static_cast<Control*>(form.Picture30)})
        connect(bar, &Control::clicked, this, &SubtitleBarControls::barClicked);
    connect(form.Picture2, &Control::mouseMove, this, [this] { HideTip(form_); });
    connectTips();
}

// The tips stand where the scale of the screen puts them, known only after start-up.
void SubtitleBarControls::connectTips() {
    const struct {
        Image* image;
        double fromBottom;
        const char* text;
    } tips[] = {{form_.Image21, 1040, EnglishTip}, {form_.Image26, 100, ChineseTip}};
    for (const auto& t : tips)
        connect(t.image, &Control::mouseMove, this, [this, t] {
            const double r = form_.state.ScaleRatio;
            const PictureBox& media = *form_.Picture12;
            ShowTip(form_, media.top() + media.height() - t.fromBottom * r, form_.Image21->left(),
                    QString::fromUtf8(t.text));
        });
}

void SubtitleBarControls::ShowSentence() {
    const SentenceEntry* sentence = current(form_);
    const QString english = sentence ? sentence->EnglishText : QString();
    const QString chinese = sentence ? sentence->ChineseText : QString();
    form_.Label6->setCaption(showEnglish_ ? english : EnglishOff);
    form_.Picture30->setVisible(showEnglish_);
    form_.Label7->setCaption(showChinese_ ? chinese : ChineseOff);
    ts(form_);
    VeilChanged();
}

void SubtitleBarControls::VeilChanged() {
    const QColor ink =
        Colour(veiled(form_.state.CurrentSentence) ? Palette::Black : Palette::White);
    form_.Label6->setForeColor(ink);
    form_.Label7->setForeColor(ink);
    MarksChanged();
}

void SubtitleBarControls::MarksChanged() {
    ColourSubtitleTiles(form_, veiled(form_.state.CurrentSentence), wordMarks());
}

// A click on the bar puts the word popup away; under blind listening it shows the sentence.
void SubtitleBarControls::barClicked() {
    form_.WordPicture->setVisible(false);
    if (veiled(form_.state.CurrentSentence)) revealCurrent();
}

void SubtitleBarControls::ToggleEnglish() {
    showEnglish_ = !showEnglish_;
    ShowCheck(form_, *form_.Image21, showEnglish_);
    const SentenceEntry* sentence = current(form_);
    form_.Label6->setCaption(showEnglish_ && sentence ? sentence->EnglishText : EnglishOff);
    form_.Picture30->setVisible(showEnglish_);
    ts(form_);
}

void SubtitleBarControls::ToggleChinese() {
    showChinese_ = !showChinese_;
    ShowCheck(form_, *form_.Image26, showChinese_);
    const SentenceEntry* sentence = current(form_);
    form_.Label7->setCaption(showChinese_ && sentence ? sentence->ChineseText : ChineseOff);
    ts(form_);
}

void SubtitleBarControls::RevealEnglish() {
    const SentenceEntry* sentence = current(form_);
    const bool hide = form_.Label6->caption() != EnglishOff;
    form_.Label6->setCaption(hide || !sentence ? EnglishOff : sentence->EnglishText);
    form_.Picture30->setVisible(!hide);
    ts(form_);
}

void SubtitleBarControls::RevealChinese() {
    const SentenceEntry* sentence = current(form_);
    const bool hide = form_.Label7->caption() != ChineseOff;
    form_.Label7->setCaption(hide || !sentence ? ChineseOff : sentence->ChineseText);
}

void SubtitleBarControls::ClickTile(const Label& tile) {
    // A hidden word is not looked up: the click shows the sentence instead.
    if (veiled(form_.state.CurrentSentence)) return revealCurrent();
    if (tile.pointer() != Pointer::Hand) return; // spaces and punctuation do nothing
    form_.state.ClickedWord = tile.caption();
    form_.state.ClickedSentence = form_.state.CurrentSentence;
    popup_.ShowWordPopup();
}

} // namespace lumeport
