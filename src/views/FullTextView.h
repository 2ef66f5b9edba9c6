#pragma once
// View 1, the whole lesson as running text: one tile per word token, each sentence closed by an
// invisible end marker, in parallel mode (a voice icon before and the Chinese line after each
// sentence) or English only. A left click plays the word's sentence alone, a right click looks
// the word up, a double click in English-only mode shows the sentence's Chinese; the current
// sentence is underlined.
//
// A lesson of 300 sentences has some 6,000 tiles. They are items the content panel draws
// itself, not controls: making, placing and hiding that many widgets costs more than a frame
// (bench/ViewsBench.cpp measures both).

#include "ScrolledPanel.h"
#include "SentencePlace.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace lumeport {

class Form1;
class MediaPlayer;
class Notices;
class ScrollControls;
class SentenceDisplay;
class SoundPlayer;
class SentenceStarter;
class TranslationView;
class WordPopupOpener;

class FullTextView : public QObject, public SentencePlace {
    Q_OBJECT
public:
    // One word tile or end marker, in twips of the content panel.
    struct Tile {
        QString text;
        QRectF box;
        int sentence = 0;    // the sentence the tile belongs to
        bool marker = false; // the sentence's end: never shown
        bool shown = false;
        bool underlined = false;
    };

    FullTextView(Form1& form, MediaPlayer& player, SentenceDisplay& display, SoundPlayer& sounds,
                 Notices& notices, WordPopupOpener& popup, TranslationView& translation);
    ~FullTextView() override;

    // Timer5's first tick after a lesson load: every tile, Chinese line and voice icon anew.
    void BuildFullText();
    void LayoutFullTextParallel();
    void LayoutFullTextEnglishOnly();
    // Lesson loading removes the previous lesson's Chinese lines and voice icons.
    void RemoveSentenceParts();
    // The routine that starts a sentence playing, shared with every other place that does.
    void setStarter(SentenceStarter& starter) { starter_ = &starter; }
    // The mode button: parallel and English-only in turn.
    void SwitchMode();
    bool parallel() const { return parallel_; }

    // Underlines the current sentence and the end marker before it.
    void UnderlineSentence() override;
    // Scrolls the tile the underline stopped at to mid-height, then takes the keys.
    void CenterSentence() override;
    // Blind listening: the text of sentences not yet revealed painted in the paper's colour.
    void VeilChanged() override;
    void MarksChanged() override;

    // The tiles as the learner sees them: 1..tileCount(); 0 is the template.
    int tileCount() const { return static_cast<int>(tiles_.size()) - 1; }
    const Tile& tile(int k) const { return tiles_[static_cast<size_t>(k)]; }
    // The shown tile at a point of the content panel (twips), or 0.
    int tileAt(double x, double y) const;
    ScrolledPanel panel() const;

private:
    void wireEvents();
    void addSentence(int i);
    void placeAfter(int k, double lineLimit);
    void placeUnderline(int k) const;
    void underlineRange(int from, int to);
    void clearUnderlines();
    void finishLayout();
    void paintTiles(QPainter& painter, const QRect& exposed) const;
    void repaintTiles(int from, int to);

    void pressed(Qt::MouseButton button, double x, double y);
    void released(Qt::MouseButton button, double x, double y);
    void actOnRelease(Qt::MouseButton button, int k, double x, double y);
    void doubleClicked(double x, double y);
    void moved(double x, double y);
    void clickWord(int k);
    void lookUpWord(int k);
    void showChinese(int k);
    void playSentenceOfIcon(int i);
    void clickBackground();
    int sentenceAround(int k);

    Form1& form_;
    MediaPlayer& player_;
    SentenceDisplay& display_;
    SoundPlayer& sounds_;
    Notices& notices_;
    WordPopupOpener& popup_;
    TranslationView& translation_;
    SentenceStarter* starter_ = nullptr;
    std::unique_ptr<ScrollControls> scrolling_;

    std::vector<Tile> tiles_;  // index 0: the template, which anchors the first line
    std::vector<int> markers_; // markers_[i]: the tile index of sentence i's end marker
    int underlinedFrom_ = 0, underlinedTo_ = -1;
    int centerTile_ = -1; // where the underline stopped: the marker before the sentence, 0, -1
    bool parallel_ = true;
    int clickCount_ = 0;
    int pressedTile_ = 0;
    bool chineseAtRelease_ = false; // the release ends a double click that shows the Chinese
    bool pressedOnTile_ = false;
};

} // namespace lumeport
