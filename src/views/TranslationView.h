#pragma once
// View 2, the recall exercise: each sentence as a row, its English line over its Chinese line
// with a voice icon, and by the exercise kind the English lines, the Chinese lines or both
// covered. A click on a covered line uncovers it once the learner has recalled it, and covers
// it again; "恢复" covers the exercised lines again, "设置" chooses the kind. A line is covered by
// painting it in its own background colour: its text never changes.

#include "ScrolledPanel.h"
#include "SentencePlace.h"

#include <QObject>
#include <functional>
#include <memory>

namespace lumeport {

class Form1;
class Label;
class MediaPlayer;
class Notices;
class ScrollControls;
class SentenceDisplay;
class SentenceStarter;
class SoundPlayer;

class TranslationView : public QObject, public SentencePlace {
    Q_OBJECT
public:
    // 1 "根据中文点出英文": English covered; 2 "根据英文点出中文": Chinese covered; 3
    // "根据语音点出英文和中文": both.
    enum Kind { FromChinese = 1, FromEnglish = 2, FromVoice = 3 };

    TranslationView(Form1& form, MediaPlayer& player, SentenceDisplay& display, SoundPlayer& sounds,
                    Notices& notices);
    ~TranslationView() override;

    // The routine that starts a sentence playing, shared with every other place that does.
    void setStarter(SentenceStarter& starter) { starter_ = &starter; }
    // The full-text view's mode, read by the double click on an English line.
    void setFullTextParallel(std::function<bool()> parallel) { parallel_ = std::move(parallel); }

    // Lesson loading: the rows of the loaded lesson, replacing the previous lesson's.
    void RemoveRows();
    void BuildRows();
    // Every row's starting look: English covered, the Chinese line and its strip with the hand.
    void ResetRows();
    // "恢复": the exercise kind's lines covered again.
    void Restore();
    // Start-up and the menu: the exercise kind, for the rest of the run.
    void SetExerciseKind(int kind);
    int exerciseKind() const { return kind_; }
    void OpenMenu();
    // Closes the menu and returns its rows to their plain look (a view switch, a click on the
    // window's background or on the rows' background).
    void CloseMenu();
    void ShowScrollBarIfNeeded();

    bool englishCovered(int i) const;
    bool chineseCovered(int i) const;

    void SentenceSelected() override;
    void KeepSentenceInView() override;
    void CenterSentence() override;
    ScrolledPanel panel() const;

private:
    void wireRows();
    void wireMenu();
    void buildRow(int i);
    void applyKind();
    void cover(Label& line, bool covered);
    void coverChinese(int i, bool covered);
    void highlightMenuRow(int kind);
    void chooseKind(int kind);
    void releaseEnglish(int i);
    void toggleChinese(int i);
    void doubleClickEnglish(int i);
    void showChineseAfterRelease();
    void playSentence(int i);
    bool respondsEnglish() const { return kind_ != FromEnglish; }
    bool respondsChinese() const { return kind_ != FromChinese; }

    Form1& form_;
    MediaPlayer& player_;
    SentenceDisplay& display_;
    SoundPlayer& sounds_;
    Notices& notices_;
    std::unique_ptr<ScrollControls> scrolling_;
    std::function<bool()> parallel_;
    SentenceStarter* starter_ = nullptr;
    int kind_ = FromChinese;
    int chineseAtRelease_ = 0; // the row whose Chinese the double click's release shows
};

} // namespace lumeport
