#pragma once
// What the learner does with the subtitle bar: switch a line on or off for good with its check
// image, show or hide it for the moment with its label, and click a word to look it up.

#include "SentencePlace.h"

#include <QObject>

namespace lumeport {

class Form1;
class Image;
class Label;
class SoundPlayer;
class WordPopupOpener;

class SubtitleBarControls : public QObject, public SentencePlace {
    Q_OBJECT
public:
    SubtitleBarControls(Form1& form, SoundPlayer& sounds, WordPopupOpener& popup);

    // The English line (as "Close" when switched off) and the Chinese line of the current
    // sentence, the bar laid out for them.
    void ShowSentence() override;
    // Blind listening: the current sentence's lines and tiles painted in the bar's black.
    void VeilChanged() override;
    void MarksChanged() override;

    void ToggleEnglish(); // Image21
    void ToggleChinese(); // Image26
    void RevealEnglish(); // Label44 released
    void RevealChinese(); // Label45 released
    // A click on a word tile of the subtitle bar or the sentence card.
    void ClickTile(const Label& tile);

    bool ShowEnglishSubtitle() const { return showEnglish_; }
    bool ShowChineseSubtitle() const { return showChinese_; }

private:
    void connectTips();
    void barClicked();

    Form1& form_;
    WordPopupOpener& popup_;
    // Both lines on at every start; never stored.
    bool showEnglish_ = true;
    bool showChinese_ = true;
};

} // namespace lumeport
