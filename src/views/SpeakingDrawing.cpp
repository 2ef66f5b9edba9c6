/*
 * Lays out and paints the speaking panel. LayOutSpeaking derives every rectangle from the panel's
 * size and the font's metrics, and DrawSpeaking paints a SpeakingScene into that layout. Each
 * strip gets a white ground, then its waveform scaled to its own peak and its melody mapped onto
 * the picture's semitone range. After the strips come the labels, any message, the cursor, and the
 * score line and take list at the right. Hit testing with rowAt gives matching rows only when its
 * layout comes from the same size and font as the one painted.
 */
#include "SpeakingDrawing.h"

#include "DesignPalette.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 4;        // between the two strips
constexpr int kListGap = 12;   // between the strips and the list
constexpr int kRowPadding = 6; // a row is this much taller than its text
const QString kOriginalLabel = QStringLiteral("原音");
const QString kTakeLabel = QStringLiteral("跟读");
// The widest row the list will show, which sets its width.
const QString kWidestRow = QStringLiteral("12-31 23:59  语调 100 · 节奏 100");

// Takes a palette colour and sets its opacity, 0 for clear to 255 for solid.
QColor withAlpha(QRgb rgb, int alpha) {
    QColor colour = Colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

// Maps time linearly across the strip, e.g. left 100, width 400, axis 8 s: 2 s lands at x 200.
double xAt(const QRect& strip, double seconds, double axisSeconds) {
    return strip.left() + seconds / axisSeconds * strip.width();
}

// One min/max line per column, as loud as the strip allows: a quiet take and a loud original
// both fill their strips.
void drawWave(QPainter& painter, const QRect& strip, const std::vector<WaveColumn>& wave) {
    // An empty wave draws nothing, not even the middle line.
    if (wave.empty()) return;
    float peak = 0;
    for (const WaveColumn& c : wave)
        peak = std::max({peak, std::abs(c.low), std::abs(c.high)});
    const double middle = strip.top() + strip.height() / 2.0;
    // The loudest column reaches 2 px short of the strip's half-height, e.g. height 100 and peak
    // 0.5 give 96 px per unit. A silent wave gets scale 0 and collapses onto the middle.
    const double scale = peak > 0 ? (strip.height() / 2.0 - 2) / peak : 0;
    QVector<QLineF> lines;
    lines.reserve(qsizetype(wave.size()));
    // Width per column, e.g. 400 px over 800 columns is 0.5. The pen is at least 1 px wide, so
    // narrow columns overlap rather than leaving gaps.
    const double step = double(strip.width()) / double(wave.size());
    for (std::size_t c = 0; c < wave.size(); ++c) {
        const double x = strip.left() + (double(c) + 0.5) * step;
        // Screen y grows downward, so values are subtracted from the middle: high lies above, low
        // below.
        lines.append(QLineF(x, middle - wave[c].high * scale, x, middle - wave[c].low * scale));
    }
    painter.setPen(QPen(withAlpha(Palette::ListBlue, 110), std::max(1.0, step)));
    painter.drawLines(lines);
    // A pen width of 0 draws a one-pixel line whatever the painter's scale.
    painter.setPen(QPen(Colour(Palette::Underline), 0));
    painter.drawLine(QPointF(strip.left(), middle), QPointF(strip.right(), middle));
}

// Each voiced stretch as one line; unvoiced stretches stay blank, and so does a stretch of a
// single frame, a blip of the tracker more often than a voice (drawn, it stands as a stray dot).
void drawMelody(QPainter& painter, const QRect& strip, const SoundPicture& sound,
                const SpeechPicture& picture, QRgb colour) {
    // A sound of zero length would divide by zero in xAt.
    if (sound.seconds <= 0) return;
    // At least one semitone, so a flat melody does not divide by zero.
    const double range = std::max(1.0f, picture.highSemitones - picture.lowSemitones);
    const auto yAt = [&](float semitones) {
        // highSemitones sits at the top, e.g. high 12, range 10, height 80: 7 semitones lands 40
        // px below the top.
        return strip.top() + (picture.highSemitones - semitones) / range * strip.height();
    };
    painter.setPen(QPen(Colour(colour), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const MelodyRun& run : sound.melody) {
        if (run.size() < 2) continue;
        QPolygonF line;
        line.reserve(qsizetype(run.size()));
        for (const MelodyPoint& p : run)
            line.append(QPointF(xAt(strip, p.seconds, sound.seconds), yAt(p.semitones)));
        painter.drawPolyline(line);
    }
}

void drawStrip(QPainter& painter, const QRect& strip, const SoundPicture* sound,
               const SpeechPicture* picture, QRgb melodyColour) {
    painter.fillRect(strip, Colour(Palette::White));
    // With no sound or no picture the strip stays plain white.
    if (!sound || !picture) return;
    painter.save();
    // The clip keeps lines and wide pens inside the strip. restore() drops the clip and pen again
    // before the labels are drawn.
    painter.setClipRect(strip);
    drawWave(painter, strip, sound->wave);
    drawMelody(painter, strip, *sound, *picture, melodyColour);
    painter.restore();
}

void drawLabel(QPainter& painter, const QRect& labels, const QRect& strip, const QString& text) {
    const QRect where(labels.left(), strip.top(), labels.width(), strip.height());
    painter.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void drawCursor(QPainter& painter, const SpeakingLayout& layout, const SpeakingScene& scene) {
    // The cursor needs a time, a picture and an original of positive length. It runs through both
    // strips, which share left and width, in the original's time.
    if (!scene.cursorSeconds || !scene.picture || scene.picture->original.seconds <= 0) return;
    const QRect area = layout.picture();
    const double x = xAt(area, *scene.cursorSeconds, scene.picture->original.seconds);
    // A cursor time beyond the picture's span draws nothing.
    if (x < area.left() || x > area.right()) return;
    painter.setPen(QPen(Colour(Palette::Legend), 2));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}

void drawList(QPainter& painter, const SpeakingLayout& layout, const SpeakingScene& scene) {
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Colour(Palette::Navy));
    painter.drawText(layout.scoreLine, Qt::AlignLeft | Qt::AlignVCenter, scene.scoreLine);
    painter.restore();
    for (int i = 0; i < int(scene.rows.size()); ++i) {
        const QRect row = layout.row(i);
        // The list does not scroll: a row that does not fit whole inside the list ends the
        // drawing, and the rows after it stay hidden.
        if (!layout.list.contains(row)) break;
        if (i == scene.shownRow) painter.fillRect(row, Colour(Palette::CurrentRow));
        painter.setPen(Colour(Palette::Black));
        painter.drawText(row.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         scene.rows[std::size_t(i)]);
    }
}

} // namespace

QRect SpeakingLayout::row(int i) const {
    return QRect(list.left(), list.top() + i * rowHeight, list.width(), rowHeight);
}

int SpeakingLayout::rowAt(QPoint point, int rows) const {
    // Rows count from the list's top, e.g. rowHeight 24 and a point 50 px down gives row 2. A row
    // past the last take, or a zero rowHeight, gives -1.
    if (!list.contains(point) || rowHeight <= 0) return -1;
    const int i = (point.y() - list.top()) / rowHeight;
    return i < rows ? i : -1;
}

SpeakingLayout LayOutSpeaking(QSize size, const QFont& font) {
    const QFontMetrics metrics(font);
    SpeakingLayout layout;
    layout.rowHeight = metrics.height() + kRowPadding;
    // The list is as wide as the widest row text it is meant to show, plus 16 px of room, and is
    // pinned to the right margin.
    const int listWidth = metrics.horizontalAdvance(kWidestRow) + 16;
    const int listLeft = size.width() - kMargin - listWidth;
    layout.button = QRect(listLeft, kMargin, listWidth, metrics.height() + 10);
    layout.scoreLine = QRect(listLeft, layout.button.bottom() + 5, listWidth, layout.rowHeight);
    const int listTop = layout.scoreLine.bottom() + 3;
    layout.list = QRect(listLeft, listTop, listWidth, size.height() - kMargin - listTop);
    // The labels' column takes the width of the take label plus 10 px.
    const int labelWidth = metrics.horizontalAdvance(kTakeLabel) + 10;
    layout.labels = QRect(kMargin, kMargin, labelWidth, size.height() - 2 * kMargin);
    const int left = layout.labels.right() + 1;
    // The strips take what lies between the labels and the list, never less than 0 when the list
    // fills the panel.
    const int width = std::max(0, listLeft - kListGap - left);
    // The height is split into two equal strips, e.g. height 200: (200 - 12 - 4) / 2 = 92, so the
    // take strip starts at 6 + 92 + 4 = 102.
    const int half = std::max(0, (size.height() - 2 * kMargin - kGap) / 2);
    layout.original = QRect(left, kMargin, width, half);
    layout.take = QRect(left, kMargin + half + kGap, width, half);
    return layout;
}

void DrawSpeaking(QPainter& painter, const SpeakingLayout& layout, const SpeakingScene& scene) {
    const SpeechPicture* picture = scene.picture;
    drawStrip(painter, layout.original, picture ? &picture->original : nullptr, picture,
              Palette::WindowBlue);
    // Without a take the lower strip is painted blank, so only the original shows.
    drawStrip(painter, layout.take, picture && scene.withTake ? &picture->takeOnOriginal : nullptr,
              picture, Palette::Navy);
    painter.setPen(Colour(Palette::Navy));
    drawLabel(painter, layout.labels, layout.original, kOriginalLabel);
    drawLabel(painter, layout.labels, layout.take, kTakeLabel);
    if (!scene.message.isEmpty()) {
        // When there is a picture but no take, the message fills the empty take strip. Otherwise
        // it is centred over both strips.
        const QRect where = picture && !scene.withTake ? layout.take : layout.picture();
        painter.setPen(Colour(Palette::Underline));
        painter.drawText(where, Qt::AlignCenter, scene.message);
    }
    drawCursor(painter, layout, scene);
    drawList(painter, layout, scene);
}

} // namespace lumeport
