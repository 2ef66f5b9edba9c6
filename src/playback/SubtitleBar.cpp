#include "SubtitleBar.h"

#include "DesignPalette.h"
#include "Form1.h"
#include "LessonScript.h"

namespace lumeport {

namespace {

// Places `tile` after `previous`; a word that passes `limit` starts a new line at `first`'s
// left. Tiles ending in a space or punctuation stay on their line.
void placeAfter(Label& tile, const Label& previous, const Label& first, double limit) {
    tile.setLeft(previous.left() + previous.width());
    tile.setTop(previous.top());
    const QString& text = tile.caption();
    if (tile.left() + tile.width() > limit && !text.isEmpty() && IsAsciiLetter(text.back())) {
        tile.setTop(previous.top() + previous.height());
        tile.setLeft(first.left());
    }
}

Label& makeTile(ControlArray<Label>& tiles, int n, const QString& caption) {
    Label& tile = *tiles.Load(n);
    tile.setCaption(caption);
    const bool word = !caption.isEmpty() && IsAsciiLetter(caption.front());
    tile.setPointer(word ? Pointer::Hand : Pointer::Arrow);
    return tile;
}

// A tile kept from the sentence before is already shown in front of its panel.
void showInFront(Label& tile) {
    if (tile.visible()) return;
    tile.setVisible(true);
    tile.bringToFront();
}

// How wide the current sentence's word tiles stand in one row when the English line shows
// them. Tiles are measured one by one, each to whole pixels, so the row can be a little wider
// than the sentence measured whole; the line is judged by what the learner sees.
double tileRowWidth(const Form1& form) {
    const SentenceEntry* sentence = form.state.Sentences.find(form.state.CurrentSentence);
    const Label* model = form.WriteWordLabel.Template();
    if (!sentence || !model || form.Label6->caption() != sentence->EnglishText) return 0;
    double width = 0;
    for (const QString& token : WordTokens(sentence->EnglishField))
        width += model->textSize(token).width();
    return width;
}

void colourTiles(ControlArray<Label>& tiles, const QColor& hidden, const QColor& mark, bool veiled,
                 const WordMarks* marks) {
    const QColor plain = tiles.Template() ? tiles.Template()->foreColor() : QColor();
    for (int i = 1; i <= tiles.upperBound(); ++i) {
        Label* tile = tiles[i];
        if (!tile) continue;
        const bool marked = !veiled && marks && marks->Marked(tile->caption());
        tile->setForeColor(veiled ? hidden : marked ? mark : plain);
    }
}

} // namespace

void ColourSubtitleTiles(Form1& form, bool veiled, const WordMarks* marks) {
    colourTiles(form.WriteWordLabel, Colour(Palette::Black), Colour(Palette::CurrentRow), veiled,
                marks);
}

void ColourCardTiles(Form1& form, bool veiled, const WordMarks* marks) {
    colourTiles(form.SenWordLabel, Colour(Palette::Paper), Colour(Palette::WindowBlue), veiled,
                marks);
}

void ts(Form1& form) {
    const double r = form.state.ScaleRatio;
    Label& english = *form.Label6;
    english.setAutoSize(true);
    const double usable = form.Picture2->width() - english.left() - 60 * r;
    double a = 70, b = 45;
    if (usable < std::max(english.width(), tileRowWidth(form))) {
        english.setAutoSize(false);
        english.setWordWrap(true);
        english.setGeometry(english.left(), english.top(), usable, 615 * r);
        form.Picture30->setHeight(english.height());
        form.Picture30->setWidth(english.width());
        a = 45;
        b = 140;
    } else {
        english.setWordWrap(false);
    }
    english.setTop(form.Image21->top() - b * r);
    form.Picture30->setTop(english.top());
    form.Picture22->setTop(english.top() + english.height() + a * r);
}

void BuildWordTiles(Form1& form) {
    const double r = form.state.ScaleRatio;
    auto& card = form.SenWordLabel;
    auto& subtitle = form.WriteWordLabel;
    const SentenceEntry* sentence = form.state.Sentences.find(form.state.CurrentSentence);
    const QStringList tokens = sentence ? WordTokens(sentence->EnglishField) : QStringList();
    // The previous sentence's tiles go; those this sentence needs as well are taken over
    // rather than made again, which keeps a sentence change cheap.
    card.UnloadFrom(tokens.size() + 1);
    subtitle.UnloadFrom(tokens.size() + 1);
    for (int n = 1; n <= tokens.size(); ++n) {
        Label& c = makeTile(card, n, tokens[n - 1]);
        placeAfter(c, *card[n - 1], *card[1], form.Picture29->width() - 300 * r);
        showInFront(c);
        Label& s = makeTile(subtitle, n, c.caption());
        s.setGeometry(s.left(), s.top(), c.width(), c.height());
        placeAfter(s, *subtitle[n - 1], *subtitle[1], form.Picture30->width());
        showInFront(s);
    }
}

} // namespace lumeport
