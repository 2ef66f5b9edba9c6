/*
 * Lays out a lesson's full text as word tiles painted on one picture box, with Chinese lines and
 * voice icons between sentences, and turns presses on the tiles into playback, lookups and hints.
 * BuildFullText rebuilds the tiles from the sentence list, and then one of the two layouts places
 * them. Tile 0 holds the template label's caption, and each sentence adds its word tiles and one
 * hidden end marker whose index markers_ keeps. The underlined range, the centre tile and the
 * pressed tile all index tiles_, so they are reset or rechecked when the tiles are rebuilt.
 */
#include "FullTextView.h"

#include "Form1.h"
#include "InterfaceSounds.h"
#include "LessonScript.h"
#include "MediaPlayer.h"
#include "Notices.h"
#include "ScrollControls.h"
#include "SentenceDisplay.h"
#include "SentenceStarter.h"
#include "SubtitleBar.h"
#include "TipBox.h"
#include "TranslationView.h"
#include "TransportState.h"
#include "WordPopupOpener.h"

#include <QPainter>
#include <QTimer>
#include <cmath>
#include <utility>

namespace lumeport {

namespace {

const QString EnglishOnlyTip = QStringLiteral("双击英文句子可以查看译文。");
// Each caption names the mode the button switches to, not the one showing.
const QString ToParallel = QStringLiteral("对照模式");    // the caption while English only
const QString ToEnglishOnly = QStringLiteral("原文模式"); // the caption while parallel

// Only a token starting with an ASCII letter counts as a word: spaces and punctuation never wrap
// to a new row and open no lookup.
bool startsWord(const QString& text) {
    return !text.isEmpty() && IsAsciiLetter(text.front());
}

} // namespace

FullTextView::FullTextView(Form1& form, MediaPlayer& player, SentenceDisplay& display,
                           SoundPlayer& sounds, Notices& notices, WordPopupOpener& popup,
                           TranslationView& translation)
    : form_(form)
    , player_(player)
    , display_(display)
    , sounds_(sounds)
    , notices_(notices)
    , popup_(popup)
    , translation_(translation)
    , scrolling_(std::make_unique<ScrollControls>(
          form, [this] { return panel(); }, form.Combo3)) {
    // Tile 0 always exists, so the first word has a tile to be placed after and the layouts can
    // move it before any lesson is built.
    tiles_.resize(1);
    wireEvents();
}

FullTextView::~FullTextView() = default;

void FullTextView::wireEvents() {
    Form1& f = form_;
    connect(f.Timer5, &QTimer::timeout, this, [this] {
        // The timer stops itself first, so each start of it builds the text once.
        form_.Timer5->stop();
        BuildFullText();
    });
    connect(f.Command14, &Control::clicked, this, &FullTextView::SwitchMode);
    PictureBox& content = *f.AllWordMainPicture;
    content.setPainter([this](QPainter& p, const QRect& exposed) { paintTiles(p, exposed); });
    connect(&content, &Control::mouseDown, this, &FullTextView::pressed);
    connect(&content, &Control::mouseUp, this, &FullTextView::released);
    connect(&content, &Control::doubleClicked, this,
            [this](Qt::MouseButton, double x, double y) { doubleClicked(x, y); });
    connect(&content, &Control::mouseMove, this,
            [this](Qt::MouseButtons, double x, double y) { moved(x, y); });
    // Voice icons are created later, one per sentence; a pressed icon finds itself by searching
    // the array, so its index is the sentence it plays.
    f.AllVoiceImage.onCreate([this](Image& icon) {
        MakePressable(icon, form_, sounds_, {}, [this, &icon] {
            for (int i = 1; i <= form_.AllVoiceImage.upperBound(); ++i)
                if (form_.AllVoiceImage[i] == &icon) playSentenceOfIcon(i);
        });
    });
}

ScrolledPanel FullTextView::panel() const {
    Form1& f = form_;
    return {f.AllWordTextPicture, f.AllWordMainPicture, f.AllWordUpCommand,
            f.AllWordDownCommand, f.AllWordMoveImage,   nullptr,
            f.state.ScaleRatio};
}

// ---- Building

void FullTextView::BuildFullText() {
    // The old underline is cleared while its tiles still exist, so its area is repainted before
    // they are replaced.
    clearUnderlines();
    const Label& model = *form_.AllWordTextLabel.Template();
    tiles_.assign(
        1, Tile{model.caption(), QRectF(model.left(), model.top(), model.width(), model.height())});
    const int count = form_.state.Sentences.SentenceCount();
    // One end-marker index per sentence, 1-based; entry 0 stays 0 and stands for the place before
    // the first sentence.
    markers_.assign(static_cast<size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        addSentence(i);
    if (parallel_)
        LayoutFullTextParallel();
    else
        LayoutFullTextEnglishOnly();
    UnderlineSentence();
    finishLayout();
}

// The sentence's word tiles, its end marker (the record from its first "#" on), its Chinese
// line and its voice icon, the last two hidden until a layout shows them.
void FullTextView::addSentence(int i) {
    const double r = form_.state.ScaleRatio;
    const Label& model = *form_.AllWordTextLabel.Template();
    const SentenceEntry& sentence = form_.state.Sentences[i];
    // Text before the first field mark becomes word tiles; with no mark the whole record is words
    // and the marker text is empty.
    const qsizetype firstMark = sentence.Record.indexOf(FieldMark);
    const QString field = firstMark < 0 ? sentence.Record : sentence.Record.left(firstMark);
    for (const QString& token : WordTokens(field)) {
        const QSizeF size = model.textSize(token);
        tiles_.push_back({token, QRectF(QPointF(), size), i});
    }
    const QString markerText = firstMark < 0 ? QString() : sentence.Record.mid(firstMark);
    // The marker is 15 scaled units wide and carries the sentence number like its words;
    // markers_[i] takes its index, since tiles are numbered up to tileCount().
    tiles_.push_back({markerText, QRectF(0, 0, 15 * r, model.height()), i, true});
    markers_[static_cast<size_t>(i)] = tileCount();

    Label& chinese = *form_.AllChineseLabel.Load(i);
    chinese.setAutoSize(true);
    chinese.setCaption(sentence.ChineseText);
    // A veiled sentence's Chinese is written in the paper colour rather than hidden, so the
    // layouts still place and show the line.
    chinese.setForeColor(veiled(i) ? Colour(Palette::Paper)
                                   : form_.AllChineseLabel.Template()->foreColor());
    form_.AllVoiceImage.Load(i);
}

// Recolours every loaded Chinese line and repaints the text, whose veiled word tiles take the
// paper pen in paintTiles.
void FullTextView::VeilChanged() {
    const QColor ink = form_.AllChineseLabel.Template()->foreColor();
    for (int i = 1; i <= form_.AllChineseLabel.upperBound(); ++i)
        if (Label* line = form_.AllChineseLabel[i])
            line->setForeColor(veiled(i) ? Colour(Palette::Paper) : ink);
    form_.AllWordMainPicture->widget()->update();
}

void FullTextView::MarksChanged() {
    form_.AllWordMainPicture->widget()->update();
}

void FullTextView::RemoveSentenceParts() {
    form_.AllChineseLabel.UnloadAll();
    form_.AllVoiceImage.UnloadAll();
}

// ---- Layouts

// Right after the tile before it; a word that passes the line limit starts the next line at
// the text column's edge. Spaces and punctuation stay on their line, even past the limit.
void FullTextView::placeAfter(int k, double lineLimit) {
    Tile& tile = tiles_[static_cast<size_t>(k)];
    const Tile& previous = tiles_[static_cast<size_t>(k - 1)];
    tile.box.moveTo(previous.box.left() + previous.box.width(), previous.box.top());
    // k > 1 keeps the first word beside tile 0. A wrapped word goes back to the first word's left
    // edge, one previous-tile height lower. Example: with a limit of 1000 and the previous tile
    // ending at 980, a 60-wide word would end at 1040, so it starts the next row.
    if (k > 1 && startsWord(tile.text) && tile.box.right() > lineLimit)
        tile.box.moveTo(tiles_[1].box.left(), previous.box.top() + previous.box.height());
    // Placing a tile shows it, except an end marker, which is never drawn and never hit by the
    // pointer.
    tile.shown = !tile.marker;
}

void FullTextView::LayoutFullTextParallel() {
    const double r = form_.state.ScaleRatio;
    PictureBox& content = *form_.AllWordMainPicture;
    // The content is 300 scaled units narrower than the viewport, and words wrap a further 300
    // units before its right edge.
    content.setGeometry(0, 0, form_.AllWordTextPicture->width() - 300 * r, content.height());
    form_.AllWordMoveImage->setTop(255 * r);
    for (int i = 1; i <= form_.AllChineseLabel.upperBound(); ++i) {
        if (Label* line = form_.AllChineseLabel[i]) line->setVisible(false);
        if (Image* icon = form_.AllVoiceImage[i]) icon->setVisible(false);
    }
    // Sentence 1's icon is placed beside tile 0's row; each later icon is placed when the loop
    // reaches its sentence.
    if (Image* first = form_.AllVoiceImage[1]) {
        first->setGeometry(60 * r, 245 * r, first->width(), first->height());
        first->setVisible(true);
    }
    tiles_[0].box.moveTo(465 * r, 245 * r);
    const double limit = content.width() - 300 * r;
    int placedLines = 0; // Chinese lines placed so far: the sentences closed
    for (int k = 1; k <= tileCount(); ++k) {
        Tile& before = tiles_[static_cast<size_t>(k - 1)];
        const Label* chinese = form_.AllChineseLabel[placedLines];
        // When the previous tile closed a sentence that has a Chinese line, that marker moves to
        // 90 units under the line. The tile placed after it then opens the next sentence's row
        // there, and that sentence's icon takes the row's height.
        if (k > 1 && before.marker && chinese) {
            before.box.moveTo(tiles_[1].box.left() - 15,
                              chinese->top() + chinese->height() + 90 * r);
            if (Image* icon = form_.AllVoiceImage[placedLines + 1]) {
                icon->setGeometry(60 * r, before.box.top(), icon->width(), icon->height());
                icon->setVisible(true);
            }
        }
        placeAfter(k, limit);
        const Tile& tile = tiles_[static_cast<size_t>(k)];
        if (tile.marker) {
            // A marker closes its sentence: the count becomes that sentence's number, and its
            // Chinese line goes 90 units under the marker at the first word's left.
            if (Label* line = form_.AllChineseLabel[++placedLines]) {
                line->setGeometry(tiles_[1].box.left(), tile.box.bottom() + 90 * r, line->width(),
                                  line->height());
                line->setVisible(true);
            }
        }
    }
    const Label* last = form_.AllChineseLabel[placedLines];
    // The content ends 180 units below the last Chinese line, or is 180 units tall when no line
    // was placed.
    const double bottom = placedLines > 0 && last ? last->top() + last->height() : 0;
    content.setHeight(bottom + 180 * r);
    // The scroll bar hangs on the viewport's right edge.
    const ScrolledPanel p = panel();
    const double viewportWidth = form_.AllWordTextPicture->width();
    p.up->setGeometry(viewportWidth - p.up->width(), 0, p.up->width(), p.up->height());
    p.down->setGeometry(p.up->left(), form_.AllWordTextPicture->height() - p.down->height(),
                        p.down->width(), p.down->height());
    p.thumb->setLeft(p.up->left());
    form_.AllWordVScrollImage->setLeft(p.up->left() - 15 * r);
    content.repaint(QRectF(0, 0, content.width(), content.height()));
}

void FullTextView::LayoutFullTextEnglishOnly() {
    const double r = form_.state.ScaleRatio;
    PictureBox& content = *form_.AllWordMainPicture;
    content.setGeometry(0, 0, form_.AllWordTextPicture->width() - 300 * r, content.height());
    form_.AllWordMoveImage->setTop(255 * r);
    tiles_[0].box.moveTo(365 * r, 260 * r);
    for (int i = 1; i <= form_.AllChineseLabel.upperBound(); ++i) {
        if (Label* line = form_.AllChineseLabel[i]) line->setVisible(false);
        if (Image* icon = form_.AllVoiceImage[i]) icon->setVisible(false);
    }
    const double limit = content.width() - 300 * r;
    double height = 0;
    for (int k = 1; k <= tileCount(); ++k) {
        placeAfter(k, limit);
        Tile& tile = tiles_[static_cast<size_t>(k)];
        const Tile& before = tiles_[static_cast<size_t>(k - 1)];
        if (k > 1 && before.marker) // a new paragraph under the sentence before
            tile.box.moveTo(tiles_[1].box.left(), before.box.bottom() + 135 * r);
        // Each tile sets the height to its top plus 880 units, so the content leaves that much
        // room under the last row.
        height = tile.box.top() + 880 * r;
    }
    content.setHeight(height);
    content.repaint(QRectF(0, 0, content.width(), content.height()));
}

// Both views' scroll bars show only when their content does not fit: this runs after every
// lesson load, after the translation rows were built.
void FullTextView::finishLayout() {
    ShowScrollBarIfNeeded(panel(), form_.AllWordVScrollImage);
    translation_.ShowScrollBarIfNeeded();
}

void FullTextView::SwitchMode() {
    const double r = form_.state.ScaleRatio;
    // The flag flips before the layout runs, so presses afterwards see the new mode; the
    // double-click tip is shown only on entering English only.
    parallel_ = !parallel_;
    if (parallel_) {
        HideTip(form_);
        form_.Command14->setCaption(ToEnglishOnly);
        LayoutFullTextParallel();
    } else {
        ShowTip(form_, 1260 * r, 2300 * r, EnglishOnlyTip);
        form_.Command14->setCaption(ToParallel);
        LayoutFullTextEnglishOnly();
    }
    finishLayout();
    form_.Combo3->setFocus();
}

// ---- The current sentence

void FullTextView::UnderlineSentence() {
    clearUnderlines();
    const int s = form_.state.CurrentSentence;
    if (s < 1 || s >= static_cast<int>(markers_.size())) {
        centerTile_ = -1; // the view holds fewer sentences: nothing to mark or centre
        return;
    }
    // Sentence s runs from the marker after sentence s-1 up to its own marker; before is that
    // previous marker, or tile 0 for the first sentence.
    const int before = s > 1 ? markers_[static_cast<size_t>(s - 1)] : 0;
    // The range starts at the hidden previous marker and stops short of the sentence's own marker.
    // Example: markers 5 and 9 for sentences 1 and 2 underline tiles 5 to 8 for sentence 2.
    underlineRange(std::max(before, 1), markers_[static_cast<size_t>(s)] - 1);
    // Centring uses the previous marker's top, which in the parallel layout is the row where this
    // sentence starts; for sentence 1 it is tile 0's row.
    centerTile_ = before;
}

void FullTextView::CenterSentence() {
    if (centerTile_ >= 0) CenterRowAt(panel(), tiles_[static_cast<size_t>(centerTile_)].box.top());
    form_.Combo3->setFocus();
}

void FullTextView::clearUnderlines() {
    // The tileCount bound keeps an old range from reaching past the current tiles; the reset to
    // 0..-1 makes a second call repaint nothing.
    for (int k = underlinedFrom_; k <= underlinedTo_ && k <= tileCount(); ++k)
        tiles_[static_cast<size_t>(k)].underlined = false;
    repaintTiles(underlinedFrom_, underlinedTo_);
    underlinedFrom_ = 0;
    underlinedTo_ = -1;
}

void FullTextView::underlineRange(int from, int to) {
    to = std::min(to, tileCount());
    for (int k = from; k <= to; ++k)
        tiles_[static_cast<size_t>(k)].underlined = true;
    underlinedFrom_ = from;
    underlinedTo_ = to;
    repaintTiles(from, to);
}

// ---- Drawing

void FullTextView::repaintTiles(int from, int to) {
    QRectF area;
    // Tile 0 is never repainted here; the union of the range's boxes is what gets redrawn.
    for (int k = std::max(from, 1); k <= to && k <= tileCount(); ++k)
        area |= tiles_[static_cast<size_t>(k)].box;
    if (area.isEmpty()) return;
    const double onePixel = form_.AllWordMainPicture->twipsFromPixels(1);
    // The area reaches two pixels lower to cover the underline drawn one pixel under a tile's box.
    form_.AllWordMainPicture->repaint(area.adjusted(0, 0, 0, 2 * onePixel));
}

void FullTextView::paintTiles(QPainter& painter, const QRect& exposed) const {
    const PictureBox& content = *form_.AllWordMainPicture;
    const Label& model = *form_.AllWordTextLabel.Template();
    painter.setFont(model.qtFont());
    const QPen text(model.foreColor());
    const QPen hidden(Colour(Palette::Paper));
    const QPen marked(Colour(Palette::WindowBlue));
    const QPen line(Colour(Palette::Underline));
    const WordMarks* marks = wordMarks();
    for (int k = 1; k <= tileCount(); ++k) {
        const Tile& tile = tiles_[static_cast<size_t>(k)];
        if (!tile.shown) continue;
        const int x = content.pixelsFromTwips(tile.box.left());
        const int y = content.pixelsFromTwips(tile.box.top());
        const QRect box(x, y, content.pixelsFromTwips(tile.box.right()) - x,
                        content.pixelsFromTwips(tile.box.bottom()) - y);
        // The box counts one pixel taller, so an exposed underline alone still redraws its tile.
        if (!box.adjusted(0, 0, 0, 1).intersects(exposed)) continue;
        if (tile.shown) {
            const bool inNotebook = marks && marks->Marked(tile.text);
            // A veiled sentence's words take the paper pen ahead of the notebook colour.
            painter.setPen(veiled(tile.sentence) ? hidden : inNotebook ? marked : text);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, tile.text);
        }
        // An end marker is never seen, and neither is the stub of underline under it.
        if (tile.underlined && !tile.marker) {
            painter.setPen(line);
            painter.drawLine(box.left(), box.bottom() + 1, box.right() + 1, box.bottom() + 1);
        }
    }
}

int FullTextView::tileAt(double x, double y) const {
    for (int k = 1; k <= tileCount(); ++k) {
        const Tile& tile = tiles_[static_cast<size_t>(k)];
        // Hidden tiles are never hit, end markers included; 0 means no tile, since tile 0 is
        // skipped.
        if (tile.shown && tile.box.contains(x, y)) return k;
    }
    return 0;
}

// ---- The learner's hand

void FullTextView::pressed(Qt::MouseButton, double x, double y) {
    pressedTile_ = tileAt(x, y);
    // A new press cancels any Chinese still pending from an earlier double click.
    chineseAtRelease_ = false;
}

// The release that ends a double click in English-only mode shows the sentence's Chinese first,
// once this event is over: a box opened inside the double click would swallow the release,
// which plays the sentence once more after the box is closed.
void FullTextView::released(Qt::MouseButton button, double x, double y) {
    const int k = std::exchange(pressedTile_, 0);
    if (!std::exchange(chineseAtRelease_, false)) {
        actOnRelease(button, k, x, y);
        return;
    }
    QTimer::singleShot(0, this, [this, button, k, x, y] {
        if (k > tileCount()) return; // the lesson changed meanwhile
        showChinese(k);
        actOnRelease(button, k, x, y);
    });
}

// A tile acts on the release of the button pressed on it, wherever the pointer went since.
void FullTextView::actOnRelease(Qt::MouseButton button, int k, double x, double y) {
    if (k > 0 && k <= tileCount()) {
        if (button == Qt::LeftButton) clickWord(k);
        if (button == Qt::RightButton) lookUpWord(k);
    } else if (button == Qt::LeftButton && tileAt(x, y) == 0) {
        clickBackground();
    }
}

// The second press of a double click: in English-only mode the sentence pauses at once, and
// its Chinese is shown at the release.
void FullTextView::doubleClicked(double x, double y) {
    pressedTile_ = tileAt(x, y);
    // In parallel mode the Chinese is already on screen, so the release of a double click acts
    // like a plain click on the tile.
    chineseAtRelease_ = pressedTile_ > 0 && !parallel_;
    if (chineseAtRelease_) player_.Pause();
}

// The words lie on the panel but are not the panel: only its background hides the tip, so the
// mode button's tip stays while the pointer crosses the text.
void FullTextView::moved(double x, double y) {
    const bool overWord = tileAt(x, y) > 0;
    if (!overWord) HideTip(form_);
    form_.AllWordMainPicture->setPointer(overWord ? Pointer::Hand : Pointer::Arrow);
}

// The tile's sentence, underlined from the end marker before it through its own.
int FullTextView::sentenceAround(int k) {
    const int s = tiles_[static_cast<size_t>(k)].sentence;
    // Unlike UnderlineSentence, this range includes the sentence's own end marker and starts at
    // tile 1 for the first sentence.
    const int before = s > 1 ? markers_[static_cast<size_t>(s - 1)] : 1;
    clearUnderlines();
    underlineRange(before, markers_[static_cast<size_t>(s)]);
    return s;
}

void FullTextView::clickWord(int k) {
    FormState& s = form_.state;
    const double r = s.ScaleRatio;
    form_.WordPicture->setVisible(false);
    ++clickCount_;
    PictureBox& hint = *form_.Picture32;
    // The hint appears beside the word only while clickCount_, after counting this click, is under
    // 2 and RunCount is under 3; any other click hides it.
    if (clickCount_ < 2 && s.RunCount < 3) {
        const QRectF& box = tiles_[static_cast<size_t>(k)].box;
        hint.setGeometry(box.right() + 60 * r, box.bottom() + 60 * r, hint.width(), hint.height());
        hint.setVisible(true);
        hint.bringToFront();
    } else {
        hint.setVisible(false);
    }
    // Keep is passed because sentenceAround has already underlined the sentence; without a starter
    // the click only underlines.
    if (starter_)
        starter_->Start(sentenceAround(k), Follow::Sentence,
                        {SentenceDisplay::Place::Translation, SentenceDisplay::Place::SentenceList},
                        SentenceStarter::FullTextUnderline::Keep);
    form_.Combo3->setFocus();
}

void FullTextView::lookUpWord(int k) {
    const QString& text = tiles_[static_cast<size_t>(k)].text;
    if (!startsWord(text)) return;
    form_.Picture32->setVisible(false);
    // The word and its sentence are stored in the form state before the popup is opened.
    form_.state.ClickedWord = text;
    form_.state.ClickedSentence = tiles_[static_cast<size_t>(k)].sentence;
    popup_.ShowWordPopup();
}

void FullTextView::showChinese(int k) {
    player_.Pause();
    FormState& s = form_.state;
    s.CurrentSentence = tiles_[static_cast<size_t>(k)].sentence;
    // The current sentence changes either way; the notice appears only when the sentence is found
    // in the list.
    if (const SentenceEntry* sentence = s.Sentences.find(s.CurrentSentence))
        notices_.Inform(QStringLiteral("中文"), sentence->ChineseText);
}

void FullTextView::playSentenceOfIcon(int i) {
    // An icon whose number is not in the sentence list does nothing.
    if (!form_.state.Sentences.contains(i)) return;
    if (starter_)
        starter_->Start(
            i, Follow::Sentence,
            {SentenceDisplay::Place::SentenceList, SentenceDisplay::Place::Translation});
    form_.Combo3->setFocus();
}

void FullTextView::clickBackground() {
    form_.WordPicture->setVisible(false);
    form_.Picture32->setVisible(false);
    form_.Combo3->setFocus();
}

} // namespace lumeport
