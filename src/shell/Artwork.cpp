/*
 * Paints the program's artwork into transparent pixmaps on request. DrawArt looks up an Art value
 * in a table whose rows pair it with a design box and a paint function, and a compile-time check
 * holds the rows in the enum's order. A row with an empty box paints straight into the whole
 * requested size, which suits bars, strips and tracks. A row with a box is an icon drawn in its
 * own unit coordinates, which paintFitted scales evenly into the pixmap. The helpers share the
 * palette colours, gradient builders and pen setup, and several of them leave pen and brush set
 * for the next step, so callers depend on the order of their calls.
 */
#include "Artwork.h"

#include "DesignPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace lumeport {

namespace {

const QColor WindowBlue = Colour(Palette::WindowBlue);
const QColor Navy = Colour(Palette::Navy);
const QColor ListBlue = Colour(Palette::ListBlue);
const QColor Paper = Colour(Palette::Paper);
const QColor Green = Colour(Palette::CurrentRow);
const QColor White = Colour(Palette::White);
const QColor Black = Colour(Palette::Black);
// Shades the bars and buttons are built from, all mixed from the colours above so the set
// reads as one family.
const QColor PaleEdge(0xD2, 0xDF, 0xF1);
// Top and bottom of the raised tile's gradient, used again across the scroll thumb.
const QColor TileTop(0x7B, 0xA8, 0xE8);
const QColor TileBottom(0x44, 0x78, 0xC2);
const QColor DiscTop(0x4F, 0x84, 0xCE);
const QColor DiscBottom(0x1A, 0x4A, 0x8F);
const QColor DeepBlue(0x1F, 0x4C, 0x8E);
const QColor Groove(0x16, 0x26, 0x40);

// The colour is taken by value, so the shared constant keeps its own alpha; the alpha runs from 0
// (clear) to 255 (opaque).
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Puts the stops at i / (n - 1) along the gradient's line: three colours land at 0, 0.5 and 1.
QLinearGradient evenly(QLinearGradient gradient, std::initializer_list<QColor> colours) {
    // The floor of 2 keeps the divisor at least 1, so a single colour sits at 0 rather than
    // dividing by zero; an empty list adds no stops.
    const auto last = static_cast<qreal>(std::max<size_t>(colours.size(), 2) - 1);
    qreal i = 0;
    for (const QColor& colour : colours)
        gradient.setColorAt(i++ / last, colour);
    return gradient;
}

// The line runs down r's left edge in the painter's current coordinates, so the gradient lines up
// with r wherever r sits.
QLinearGradient down(const QRectF& r, std::initializer_list<QColor> colours) {
    return evenly(QLinearGradient(r.topLeft(), r.bottomLeft()), colours);
}

QLinearGradient across(const QRectF& r, std::initializer_list<QColor> colours) {
    return evenly(QLinearGradient(r.topLeft(), r.topRight()), colours);
}

// Left to right: the ends in one colour, a plain middle in another.
QLinearGradient endsAndMiddle(const QRectF& r, const QColor& ends, const QColor& middle,
                              qreal margin) {
    // margin is a fraction of the width: at 0.12 each end blends into the middle over its outer
    // 12%. The stops stay ascending only while margin is at most 0.5.
    QLinearGradient gradient(r.topLeft(), r.topRight());
    gradient.setStops({{0, ends}, {margin, middle}, {1 - margin, middle}, {1, ends}});
    return gradient;
}

// With no pen the polygon covers exactly its corners; the pen stays off and the brush stays set
// for whatever is drawn next.
void fillShape(QPainter& p, std::initializer_list<QPointF> corners, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(corners.begin(), static_cast<int>(corners.size()));
}

// Clearing the brush makes the next rectangle, ellipse or arc an outline only.
void stroke(QPainter& p, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// A thin rule made of three equal bands across its short side, so it stays a rule at any
// length and any scale.
void bands(QPainter& p, const QRectF& r, const std::array<QColor, 3>& colours) {
    // The longer side gives the direction. For a 300 x 3 rule, step is 1 and three 300 x 1 bands
    // stack from top to bottom; for a 2 x 40 rule, three 0.67-wide bands stand side by side.
    const bool upright = r.height() > r.width();
    const qreal step = (upright ? r.width() : r.height()) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF band = upright ? QRectF(r.left() + i * step, r.top(), step, r.height())
                                    : QRectF(r.left(), r.top() + i * step, r.width(), step);
        p.fillRect(band, colours[static_cast<size_t>(i)]);
    }
}

void fadeEnds(QPainter& p, const QRectF& r) {
    // DestinationIn keeps what is already in r only as far as the source is opaque: clear at the
    // ends, full in the middle, so the rule fades over its outer 12%.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillRect(r, endsAndMiddle(r, withAlpha(Black, 0), Black, 0.12));
    // Set back to normal blending, or everything painted afterwards would cut into the pixmap
    // instead of covering it.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---- Icons drawn in a 16-unit square: the small buttons and the course tree ----

void treePage(QPainter& p, const QRectF&) {
    // Half-unit coordinates put the 1-unit pen on the centres of whole units, so at 16 px the
    // lines are one pixel wide.
    p.setPen(QPen(WindowBlue, 1));
    p.setBrush(White);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setPen(QPen(ListBlue, 1));
    for (qreal y : {4.5, 6.5, 8.5, 10.5, 12.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

// Drawn back to front: cover, white page edge, navy spine over the cover's left side, then the
// paper label.
void treeBook(QPainter& p, const QRectF&) {
    p.setPen(Qt::NoPen);
    p.setBrush(WindowBlue);
    p.drawRoundedRect(QRectF(3, 1.5, 10.5, 13), 1.5, 1.5);
    p.setBrush(White);
    p.drawRect(QRectF(5, 12, 7.5, 1.5));
    p.setBrush(Navy);
    p.drawRoundedRect(QRectF(3, 1.5, 2.5, 13), 1, 1);
    p.setBrush(Paper);
    p.drawRect(QRectF(7.5, 4, 4, 2.5));
}

// The small square buttons share one raised tile so they read as a set wherever they sit.
void tile(QPainter& p, const QRectF& box) {
    // Inset by half a unit so the 1-unit outline stays inside the box instead of being clipped at
    // its edges.
    const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(withAlpha(White, 200), 1));
    p.setBrush(down(r, {TileTop, TileBottom}));
    p.drawRoundedRect(r, 3, 3);
}

void lessonStep(QPainter& p, const QRectF& box, bool forward) {
    tile(p, box);
    // The two triangles mirror each other about x = 8, the middle of the 16-unit square.
    if (forward)
        fillShape(p, {{6.5, 4.5}, {11, 8}, {6.5, 11.5}}, White);
    else
        fillShape(p, {{9.5, 4.5}, {5, 8}, {9.5, 11.5}}, White);
}

// A filled bar on the left inside the outline of the whole panel.
void panelToggle(QPainter& p, const QRectF& box) {
    tile(p, box);
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawRect(QRectF(4, 4.5, 3, 7));
    stroke(p, White, 1);
    p.drawRect(QRectF(4.5, 5, 7, 6));
}

// Both triangles are 7 units wide and centred on x = 8, pointing down or up.
void scrollStep(QPainter& p, const QRectF& box, bool downwards) {
    tile(p, box);
    if (downwards)
        fillShape(p, {{4.5, 6}, {11.5, 6}, {8, 10.5}}, White);
    else
        fillShape(p, {{4.5, 10}, {11.5, 10}, {8, 5.5}}, White);
}

// A screen outline with a green block in its lower right corner.
void miniMode(QPainter& p, const QRectF& box) {
    tile(p, box);
    stroke(p, White, 1);
    p.drawRoundedRect(QRectF(3.5, 4.5, 9, 7), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawRect(QRectF(7.5, 7.5, 4, 3));
}

// ---- Title-bar buttons, in a 12-unit square: white strokes on the bar itself ----

void closeCross(QPainter& p, const QRectF&) {
    // The cross spans 3 to 9 in the 12-unit square, leaving a 3-unit margin on every side.
    stroke(p, White, 1.5);
    p.drawLine(QPointF(3, 3), QPointF(9, 9));
    p.drawLine(QPointF(9, 3), QPointF(3, 9));
}

void minimiseBar(QPainter& p, const QRectF&) {
    stroke(p, White, 1.5);
    p.drawLine(QPointF(2.5, 8.5), QPointF(9.5, 8.5));
}

// ---- The program's mark: two overlapping speech bubbles, the two languages of a course ----

QPainterPath bubble(const QRectF& body, QPointF tailBase, QPointF tailTip) {
    // Corners are rounded by 35% of the body's height; the tail is a triangle whose base, 36% of
    // that height wide, is centred on tailBase. Uniting the two gives one outline with no seam
    // between body and tail.
    QPainterPath path;
    path.addRoundedRect(body, body.height() * 0.35, body.height() * 0.35);
    QPainterPath tail;
    tail.moveTo(tailBase - QPointF(body.height() * 0.18, 0));
    tail.lineTo(tailTip);
    tail.lineTo(tailBase + QPointF(body.height() * 0.18, 0));
    tail.closeSubpath();
    return path.united(tail);
}

// Drawn in a 28 x 20 box; the back bubble is cut where the front one covers it, so the two stay
// apart on any background.
void mark(QPainter& p, const QRectF& box, const QColor& back, const QColor& front) {
    // save and restore keep the translation and scaling from reaching the caller, which goes on
    // drawing in its own coordinates after the mark.
    p.save();
    p.translate(box.topLeft());
    // A box that is not 28:20 would stretch the mark, so callers size the box at that aspect.
    p.scale(box.width() / 28, box.height() / 20);
    const QPainterPath behind = bubble({1, 1, 17, 11}, {6, 11.5}, {4, 16});
    const QPainterPath before = bubble({9, 6.5, 18, 11}, {21, 17}, {23.5, 19.5});
    QPainterPathStroker gap;
    // The stroke reaches 1.5 units either side of the front bubble's outline, so cutting it from
    // the back bubble leaves a 1.5-unit gap between them.
    gap.setWidth(3);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawPath(behind.subtracted(before.united(gap.createStroke(before))));
    p.setBrush(front);
    p.drawPath(before);
    p.restore();
}

void programMark(QPainter& p, const QRectF& box) {
    mark(p, box, Green, White);
}

// The mark between two hairlines that fade out towards the bar's ends.
void titleEmblem(QPainter& p, const QRectF& r) {
    // The mark is 70% of the bar's height and keeps its 28:20 aspect: on a 30-high bar it is 21
    // high and 29.4 wide, centred in the bar.
    const qreal height = r.height() * 0.7;
    const QSizeF size(height * 28 / 20, height);
    const QRectF box(r.center() - QPointF(size.width(), size.height()) / 2, size);
    mark(p, box, Green, White);
    // Each hairline is 1 unit tall, starting half a unit above the rounded centre line.
    const qreal y = std::round(r.center().y()) - 0.5;
    // The hairlines stop 40% of the bar's height short of the mark on each side, and go from clear
    // at the bar's ends to alpha 150 next to it.
    const qreal gap = r.height() * 0.4;
    const QRectF left(r.left(), y, box.left() - gap - r.left(), 1);
    const QRectF right(box.right() + gap, y, r.right() - box.right() - gap, 1);
    p.fillRect(left, across(left, {withAlpha(White, 0), withAlpha(White, 150)}));
    p.fillRect(right, across(right, {withAlpha(White, 150), withAlpha(White, 0)}));
}

// ---- Bars and strips, drawn at the size they are given ----

void titleBar(QPainter& p, const QRectF& r) {
    // WindowBlue is the middle stop, with a lighter blue above it and a darker one below; the top
    // row gets a faint white highlight and the bottom row a navy shadow.
    p.fillRect(r, down(r, {QColor(0x40, 0x76, 0xC0), WindowBlue, QColor(0x2F, 0x62, 0xAA)}));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), withAlpha(White, 45));
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), withAlpha(Navy, 110));
}

void titleDivider(QPainter& p, const QRectF& r) {
    // The left half is dark and the right half light, each fading out at the top and bottom, so
    // together they look cut into the bar.
    const QRectF half(r.left(), r.top(), r.width() / 2, r.height());
    p.fillRect(half, down(half, {withAlpha(Navy, 0), withAlpha(Navy, 160), withAlpha(Navy, 0)}));
    const QRectF light = half.translated(half.width(), 0);
    p.fillRect(light,
               down(light, {withAlpha(White, 0), withAlpha(White, 110), withAlpha(White, 0)}));
}

void tabStrip(QPainter& p, const QRectF& r) {
    // A navy line over a faint white one along the top edge separates the strip from what sits
    // above it.
    p.fillRect(r, down(r, {QColor(0x4A, 0x7F, 0xC8), WindowBlue}));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), withAlpha(Navy, 90));
    p.fillRect(QRectF(r.left(), r.top() + 1, r.width(), 1), withAlpha(White, 40));
}

QLinearGradient panelFill(const QRectF& r) {
    // White at the top through Paper to PaleEdge at the bottom; banner and linkPanel share it.
    return down(r, {White, Paper, PaleEdge});
}

// The link text scrolls over the plain middle; only the left end carries the mark.
void banner(QPainter& p, const QRectF& r) {
    // The frame is inset half a unit so its 1-unit pen stays inside r.
    const QRectF frame = r.adjusted(0.5, 0.5, -0.5, -0.5);
    // A quarter of the height, but never more than 10.
    const qreal radius = std::min(r.height() * 0.25, 10.0);
    p.setPen(QPen(withAlpha(Navy, 120), 1));
    p.setBrush(panelFill(r));
    p.drawRoundedRect(frame, radius, radius);
    p.setPen(QPen(withAlpha(White, 200), 1));
    p.setBrush(Qt::NoBrush);
    // A white inner line, one unit inside the frame, with a radius one unit smaller.
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    const qreal height = r.height() * 0.36;
    // The left end is 83% of the height wide, but at most half the width, and the mark, 36% of the
    // height, is centred in it. For a 400 x 60 banner, end is 49.8 and the mark is 21.6 high,
    // 30.24 wide, centred 25.9 from the left edge.
    const qreal end = std::min(r.height() * 0.83, r.width() / 2);
    const QSizeF size(height * 28 / 20, height);
    const QPointF centre(r.left() + end / 2 + 1, r.center().y());
    mark(p, QRectF(centre - QPointF(size.width(), size.height()) / 2, size), ListBlue, WindowBlue);
}

void linkPanel(QPainter& p, const QRectF& r) {
    p.fillRect(r, panelFill(r));
}

void separator(QPainter& p, const QRectF& r) {
    // Serves both Separator and VerticalSeparator, since bands picks its direction from the shape.
    bands(p, r, {DeepBlue, WindowBlue, ListBlue});
}

void edgeStrip(QPainter& p, const QRectF& r) {
    // Dark at both ends, with an even lighter middle between 35% and 65% of the width.
    p.fillRect(r, endsAndMiddle(r, DeepBlue, QColor(0x40, 0x75, 0xBE), 0.35));
}

void listRule(QPainter& p, const QRectF& r) {
    // A clear band, a light one and a faint navy one across the rule, then both ends faded out.
    bands(p, r, {withAlpha(Navy, 0), withAlpha(White, 170), withAlpha(Navy, 90)});
    fadeEnds(p, r);
}

// The top of the bar is the progress bar's dark track; the rest is a light panel for the
// buttons and the navy labels.
qreal trackDepth(const QRectF& r) {
    // A 59-high bar gets a 10-high track; bottomBar and bottomBarEnd both use this, so the track
    // stays level across the two.
    return r.height() * 150 / 885;
}

void bottomBar(QPainter& p, const QRectF& r) {
    const QRectF track(r.left(), r.top(), r.width(), trackDepth(r));
    const QRectF panel(r.left(), track.bottom(), r.width(), r.height() - track.height());
    // The track darkens downwards from Navy; the panel goes from Paper to PaleEdge, with a white
    // line where it meets the track.
    p.fillRect(track, down(track, {Navy, QColor(0x0C, 0x36, 0x73)}));
    p.fillRect(panel, down(panel, {Paper, PaleEdge}));
    p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 1), White);
}

// The bar's right end, with a size grip in the corner of the frameless window.
void bottomBarEnd(QPainter& p, const QRectF& r) {
    bottomBar(p, r);
    // The dots are spaced in fourteenths of the height with radius 0.3 step. across + up < 3 gives
    // a triangle of six dots (3 + 2 + 1), 1.2 to 3.2 steps in from the bottom-right corner.
    const qreal step = r.height() / 14;
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Navy, 110));
    for (int across = 0; across < 3; ++across)
        for (int up = 0; across + up < 3; ++up)
            p.drawEllipse(r.bottomRight() - QPointF(1.2 + across, 1.2 + up) * step, step * 0.3,
                          step * 0.3);
}

void progressFill(QPainter& p, const QRectF& r) {
    // A light green top, Green in the middle and a darker green at the bottom.
    p.fillRect(r, down(r, {QColor(0xC8, 0xF6, 0x6A), Green, QColor(0x86, 0xC8, 0x00)}));
}

// Both thumbs are one light pill with a small grip, so they read as things to drag on the dark
// tracks.
void thumb(QPainter& p, const QRectF& r, qreal radius) {
    // Inset by half a unit so the 1-unit navy outline stays inside r.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(withAlpha(Navy, 150), 1));
    p.setBrush(down(body, {White, PaleEdge}));
    p.drawRoundedRect(body, radius, radius);
    stroke(p, ListBlue, 1);
    const QPointF c = body.center();
    const qreal reach = std::min(body.width(), body.height()) * 0.22;
    for (qreal offset : {-1.5, 1.5})
        p.drawLine(c + QPointF(offset, -reach), c + QPointF(offset, reach));
}

void progressThumb(QPainter& p, const QRectF& r) {
    // A radius of half the height, less the half-unit inset, rounds the ends fully into a pill.
    thumb(p, r, r.height() / 2 - 0.5);
}

void progressEnd(QPainter& p, const QRectF& r) {
    // The disc's side is r's shorter side, centred in r; the green dot in it has a radius of 0.18
    // times that side.
    const qreal side = std::min(r.width(), r.height());
    const QRectF disc(r.center() - QPointF(side, side) / 2, QSizeF(side, side));
    p.setPen(QPen(withAlpha(Navy, 150), 1));
    p.setBrush(down(disc, {White, PaleEdge}));
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(disc.center(), side * 0.18, side * 0.18);
}

// The volume control sits on a black plate; track and fill both carry that black and share one
// groove, so the fill lines up with the track whatever width it is given.
QRectF volumeGroove(const QRectF& r) {
    // 40% of the height rounded to whole units, at least 2: an 11-high control gets a 4-deep
    // groove. The groove depends only on the height, so a track and a fill of equal height share
    // it.
    const qreal depth = std::max(2.0, std::round(r.height() * 0.4));
    return {r.left(), r.center().y() - depth / 2, r.width(), depth};
}

void volumeTrack(QPainter& p, const QRectF& r) {
    p.fillRect(r, Black);
    // The track's groove is inset 1.5 units at both ends.
    const QRectF groove = volumeGroove(r).adjusted(1.5, 0, -1.5, 0);
    p.setPen(QPen(withAlpha(ListBlue, 120), 1));
    p.setBrush(Groove);
    p.drawRoundedRect(groove, groove.height() / 2, groove.height() / 2);
}

void volumeFill(QPainter& p, const QRectF& r) {
    p.fillRect(r, Black);
    // The fill is inset only on the left, so on the right it reaches the full width it is given.
    const QRectF groove = volumeGroove(r).adjusted(1.5, 0, 0, 0);
    p.fillRect(groove, down(groove, {QColor(0x9C, 0xC0, 0xF0), ListBlue}));
}

void volumeThumb(QPainter& p, const QRectF& r) {
    // Narrowed by one unit on each side, with a fixed corner radius of 3.
    thumb(p, r.adjusted(1, 0, -1, 0), 3);
}

// A shallow groove: darker on the side it is sunk into, with a hairline against the list.
void scrollTrack(QPainter& p, const QRectF& r) {
    // The colours run left to right, darkest at the left, where a navy hairline marks the edge
    // against the list.
    p.fillRect(r, across(r, {QColor(0x4A, 0x7D, 0xC8), QColor(0x5A, 0x8D, 0xD6), ListBlue}));
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), withAlpha(Navy, 80));
}

void scrollThumb(QPainter& p, const QRectF& r) {
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(withAlpha(White, 200), 1));
    p.setBrush(across(body, {TileTop, TileBottom}));
    p.drawRoundedRect(body, 3, 3);
    stroke(p, withAlpha(White, 220), 1);
    const QPointF c = body.center();
    const qreal reach = body.width() * 0.22;
    for (qreal offset : {-3.0, 0.0, 3.0})
        p.drawLine(c + QPointF(-reach, offset), c + QPointF(reach, offset));
}

void listBackground(QPainter& p, const QRectF& r) {
    p.fillRect(r, down(r, {QColor(0x68, 0x99, 0xE0), ListBlue, QColor(0x58, 0x8B, 0xD6)}));
    // A faint white glow from the top-left corner, reaching 70% of the longer side and fading from
    // alpha 18 to nothing.
    QRadialGradient glow(r.topLeft(), std::max(r.width(), r.height()) * 0.7);
    glow.setColorAt(0, withAlpha(White, 18));
    glow.setColorAt(1, withAlpha(White, 0));
    p.fillRect(r, glow);
}

// ---- Transport, in a 24-unit square: round buttons with white signs ----

void disc(QPainter& p) {
    // After the disc the pen is off and the brush white, so the sign drawn next by pause and stop
    // fills white without an outline.
    const QRectF body(0.75, 0.75, 22.5, 22.5);
    p.setPen(QPen(withAlpha(Navy, 200), 1));
    p.setBrush(down(body, {DiscTop, DiscBottom}));
    p.drawEllipse(body);
    p.setPen(QPen(withAlpha(White, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(body.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(White);
}

void play(QPainter& p, const QRectF&) {
    disc(p);
    // A right-pointing triangle, placed a little right of centre.
    fillShape(p, {{9.5, 7}, {17.5, 12}, {9.5, 17}}, White);
}

void pause(QPainter& p, const QRectF&) {
    disc(p);
    p.drawRoundedRect(QRectF(8, 7, 3, 10), 0.75, 0.75);
    p.drawRoundedRect(QRectF(13, 7, 3, 10), 0.75, 0.75);
}

void stop(QPainter& p, const QRectF&) {
    disc(p);
    p.drawRoundedRect(QRectF(8, 8, 8, 8), 1, 1);
}

void sentenceStep(QPainter& p, const QRectF& box, bool forward) {
    if (forward) {
        // Forward mirrors the painter about the middle of the box: translating by the design box's
        // 24-unit width and then flipping x maps x to 24 - x, so one drawing serves both
        // directions.
        p.translate(box.width(), 0);
        p.scale(-1, 1);
    }
    disc(p);
    p.drawRoundedRect(QRectF(7, 7.5, 2.25, 9), 0.5, 0.5);
    fillShape(p, {{16.5, 7.5}, {9.75, 12}, {16.5, 16.5}}, White);
}

void repeat(QPainter& p, const QRectF&) {
    disc(p);
    const QPointF centre(12, 12);
    // Qt gives arc angles in sixteenths of a degree, counter-clockwise from three o'clock;
    // starting at 100 with a span of 290 leaves a 70-degree gap in the ring.
    const qreal radius = 5, start = 100, span = 290;
    stroke(p, White, 2);
    p.drawArc(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
              static_cast<int>(start * 16), static_cast<int>(span * 16));
    // The head points on along the arc from where it ends.
    const qreal end = (start + span) * std::numbers::pi / 180;
    // y is negated because screen y grows downwards, which puts the tip on the arc's end point.
    const QPointF tip = centre + radius * QPointF(std::cos(end), -std::sin(end));
    const QPointF along(std::sin(end), std::cos(end));
    const QPointF outward(std::cos(end), -std::sin(end));
    fillShape(
        p,
        {tip + along * 3.2, tip - along * 0.6 + outward * 3.2, tip - along * 0.6 - outward * 3.2},
        White);
}

// ---- The voice icon of a sentence, on the light text panes: its 870 x 270 twips box (58 x 18)
// holds the speaker at its left end, clear of the text that starts part of the way along ----

void speaker(QPainter& p, const QRectF&) {
    // Everything is drawn one unit lower in the box.
    p.translate(0, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(WindowBlue);
    p.drawRoundedRect(QRectF(1.5, 5.5, 3.5, 5), 0.75, 0.75);
    fillShape(p, {{4.5, 5.5}, {9.5, 2}, {9.5, 14}, {4.5, 10.5}}, WindowBlue);
    // Three arcs, each spanning 45 degrees either side of three o'clock around (10.5, 8), grow
    // fainter as their radius grows.
    const std::array<std::pair<qreal, int>, 3> waves{{{3.5, 255}, {6.5, 200}, {9.5, 140}}};
    for (const auto& [radius, alpha] : waves) {
        stroke(p, withAlpha(WindowBlue, alpha), 1.5);
        const QRectF around(QPointF(10.5, 8) - QPointF(radius, radius),
                            QSizeF(2 * radius, 2 * radius));
        p.drawArc(around, -45 * 16, 90 * 16);
    }
}

// ---- The tabs, in a 64 x 61 box: a white icon in the upper part, the caption drawn below it ----

// The icon's own 24-unit square, centred in the space above the caption.
void inTabIcon(QPainter& p, const std::function<void()>& draw) {
    // Shifted right by (64 - 24) / 2 = 20 and down by 7. save and restore keep this shift, and any
    // rotation inside draw, from reaching the caller's later drawing.
    p.save();
    p.translate(20, 7);
    draw();
    p.restore();
}

void tabPlay(QPainter& p, const QRectF&) {
    inTabIcon(p, [&p] {
        stroke(p, White, 1.6);
        p.drawRoundedRect(QRectF(1, 3, 22, 16), 2.5, 2.5);
        p.drawLine(QPointF(8, 22.5), QPointF(16, 22.5));
        fillShape(p, {{9.5, 7}, {16.5, 11}, {9.5, 15}}, White);
    });
}

void tabSentenceCard(QPainter& p, const QRectF&) {
    inTabIcon(p, [&p] {
        stroke(p, White, 1.6);
        p.drawRoundedRect(QRectF(1, 4, 22, 15), 2, 2);
        p.drawLine(QPointF(5, 9), QPointF(19, 9));
        p.drawLine(QPointF(5, 14), QPointF(14, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawEllipse(QRectF(15.5, 12, 4, 4));
    });
}

void tabFullText(QPainter& p, const QRectF&) {
    inTabIcon(p, [&p] {
        stroke(p, White, 1.6);
        p.drawRoundedRect(QRectF(4, 1, 16, 22), 1.5, 1.5);
        stroke(p, White, 1.2);
        for (qreal y : {6.0, 10.0, 14.0, 18.0})
            p.drawLine(QPointF(7.5, y), QPointF(y == 18.0 ? 13 : 16.5, y));
    });
}

void tabTranslation(QPainter& p, const QRectF&) {
    inTabIcon(p, [&p] {
        stroke(p, White, 1.6);
        p.drawRoundedRect(QRectF(1, 2, 13, 11), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(White, 230));
        p.drawRoundedRect(QRectF(10, 11, 13, 11), 2, 2);
        stroke(p, White, 1.2);
        p.drawLine(QPointF(4, 6), QPointF(11, 6));
        p.drawLine(QPointF(4, 9), QPointF(9, 9));
        stroke(p, WindowBlue, 1.2);
        p.drawLine(QPointF(13, 15), QPointF(20, 15));
        p.drawLine(QPointF(13, 18), QPointF(18, 18));
    });
}

void tabDictation(QPainter& p, const QRectF&) {
    // Two ruled lines with a pen over them: the pen is rotated 45 degrees about (12, 8), its body
    // running from -10 to 4 and its point down to 8.5.
    inTabIcon(p, [&p] {
        stroke(p, White, 1.2);
        for (qreal y : {17.0, 21.0})
            p.drawLine(QPointF(1, y), QPointF(23, y));
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.save();
        p.translate(12, 8);
        p.rotate(45);
        p.drawRect(QRectF(-2.2, -10, 4.4, 14));
        fillShape(p, {{-2.2, 4.5}, {2.2, 4.5}, {0, 8.5}}, White);
        p.restore();
    });
}

void tabNotes(QPainter& p, const QRectF&) {
    inTabIcon(p, [&p] {
        stroke(p, White, 1.6);
        p.drawRoundedRect(QRectF(4, 2, 17, 20), 1.5, 1.5);
        // Short ticks cross the page's left edge like a binding.
        for (qreal y : {6.0, 11.0, 16.0})
            p.drawLine(QPointF(2, y), QPointF(6, y));
        stroke(p, White, 1.2);
        p.drawLine(QPointF(9, 8), QPointF(17, 8));
        p.drawLine(QPointF(9, 12), QPointF(17, 12));
        p.drawLine(QPointF(9, 16), QPointF(14, 16));
    });
}

// A card with a circling arrow: what comes back.
void tabReview(QPainter& p, const QRectF&) {
    inTabIcon(p, [&p] {
        stroke(p, White, 1.6);
        p.drawRoundedRect(QRectF(3, 4, 14, 17), 1.5, 1.5);
        stroke(p, White, 1.2);
        p.drawLine(QPointF(6, 9), QPointF(14, 9));
        p.drawLine(QPointF(6, 13), QPointF(12, 13));
        stroke(p, White, 1.6);
        p.drawArc(QRectF(12, 10, 10, 10), 30 * 16, 270 * 16);
        // A filled triangle at the open end of the arc, as the arrow's head.
        fillShape(p, {{21.5, 10.5}, {22.8, 15.2}, {18.4, 13.6}}, White);
    });
}

void tabSelected(QPainter& p, const QRectF& r) {
    // Inset by 1.5 units so the 1-unit outline stays inside r; alpha 255 keeps both colours fully
    // opaque.
    const QRectF frame = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(withAlpha(White, 170), 1));
    p.setBrush(down(frame, {withAlpha(ListBlue, 255), withAlpha(WindowBlue, 255)}));
    p.drawRoundedRect(frame, 6, 6);
}

void tabHover(QPainter& p, const QRectF& r) {
    const QRectF frame = r.adjusted(1.5, 1.5, -1.5, -1.5);
    // A translucent white fill, so the strip beneath shows through.
    p.setPen(QPen(withAlpha(White, 120), 1));
    p.setBrush(withAlpha(White, 40));
    p.drawRoundedRect(frame, 6, 6);
}

// ---- The table ----

using Paint = void (*)(QPainter&, const QRectF&);

struct Drawing {
    Art art;
    QSizeF box; // the design box an icon keeps the shape of; empty: drawn at the size given
    Paint paint;
};

// A default QSizeF is (-1, -1), which isEmpty, so rows with AtSize are drawn at the size given.
constexpr QSizeF AtSize;
constexpr QSizeF Small(16, 16);
constexpr QSizeF TitleButton(12, 12);
constexpr QSizeF Transport(24, 24);
constexpr QSizeF Tab(64, 61);

// Indexed by the Art value itself, so the lookup in DrawArt is a single array access.
constexpr std::array<Drawing, static_cast<size_t>(Art::Count)> Drawings{{
    {Art::None, AtSize, nullptr},
    {Art::TreePage, Small, treePage},
    {Art::TreeBook, Small, treeBook},
    {Art::LessonPrevious, Small, [](QPainter& p, const QRectF& b) { lessonStep(p, b, false); }},
    {Art::LessonNext, Small, [](QPainter& p, const QRectF& b) { lessonStep(p, b, true); }},
    {Art::PanelToggle, Small, panelToggle},
    {Art::Close, TitleButton, closeCross},
    {Art::Minimise, TitleButton, minimiseBar},
    {Art::TitleBar, AtSize, titleBar},
    {Art::TitleEmblem, AtSize, titleEmblem},
    {Art::TitleDivider, AtSize, titleDivider},
    {Art::ProgramMark, QSizeF(28, 20), programMark},
    {Art::TabStrip, AtSize, tabStrip},
    {Art::Banner, AtSize, banner},
    {Art::LinkPanel, AtSize, linkPanel},
    {Art::Separator, AtSize, separator},
    {Art::VerticalSeparator, AtSize, separator},
    {Art::EdgeStrip, AtSize, edgeStrip},
    {Art::ListRule, AtSize, listRule},
    {Art::BottomBar, AtSize, bottomBar},
    {Art::BottomBarEnd, AtSize, bottomBarEnd},
    {Art::Play, Transport, play},
    {Art::Pause, Transport, pause},
    {Art::Stop, Transport, stop},
    {Art::PreviousSentence, Transport,
     [](QPainter& p, const QRectF& b) { sentenceStep(p, b, false); }},
    {Art::NextSentence, Transport, [](QPainter& p, const QRectF& b) { sentenceStep(p, b, true); }},
    {Art::Repeat, Transport, repeat},
    {Art::MiniMode, Small, miniMode},
    {Art::ProgressFill, AtSize, progressFill},
    {Art::ProgressThumb, AtSize, progressThumb},
    {Art::ProgressEnd, AtSize, progressEnd},
    {Art::VolumeTrack, AtSize, volumeTrack},
    {Art::VolumeFill, AtSize, volumeFill},
    {Art::VolumeThumb, AtSize, volumeThumb},
    {Art::ScrollUp, Small, [](QPainter& p, const QRectF& b) { scrollStep(p, b, false); }},
    {Art::ScrollDown, Small, [](QPainter& p, const QRectF& b) { scrollStep(p, b, true); }},
    {Art::ScrollTrack, AtSize, scrollTrack},
    {Art::ScrollThumb, AtSize, scrollThumb},
    {Art::ListBackground, AtSize, listBackground},
    {Art::Speaker, QSizeF(58, 18), speaker},
    {Art::TabPlay, Tab, tabPlay},
    {Art::TabSentenceCard, Tab, tabSentenceCard},
    {Art::TabFullText, Tab, tabFullText},
    {Art::TabTranslation, Tab, tabTranslation},
    {Art::TabDictation, Tab, tabDictation},
    {Art::TabNotes, Tab, tabNotes},
    {Art::TabReview, Tab, tabReview},
    {Art::TabSelected, AtSize, tabSelected},
    {Art::TabHover, AtSize, tabHover},
}};

// Row i must hold Art i, and every row except None must have a paint function. The array's length
// is Art::Count, so a row left out or out of order fails this check and stops the build.
constexpr bool EveryArtHasItsRow() {
    for (size_t i = 0; i < Drawings.size(); ++i)
        if (static_cast<size_t>(Drawings[i].art) != i || (i > 0 && !Drawings[i].paint))
            return false;
    return true;
}
static_assert(EveryArtHasItsRow(), "one row per Art, in the enum's order, each with a drawing");

// Icons keep their shape: the design box is scaled into the largest area of its aspect that
// fits, centred on whole device pixels so straight edges stay sharp.
void paintFitted(QPainter& p, const Drawing& drawing, const QSizeF& size, qreal dpr) {
    const qreal scale =
        std::min(size.width() / drawing.box.width(), size.height() / drawing.box.height());
    const QPointF spare = QPointF(size.width(), size.height()) -
                          QPointF(drawing.box.width(), drawing.box.height()) * scale;
    p.translate(std::round(spare.x() / 2 * dpr) / dpr, std::round(spare.y() / 2 * dpr) / dpr);
    p.scale(scale, scale);
    drawing.paint(p, QRectF(QPointF(), drawing.box));
}

} // namespace

// Returns a null pixmap for None, for a value past the table, and for an empty size. The pixmap
// has size times the ratio in device pixels but is marked with the ratio, so all painting below
// uses logical units.
QPixmap DrawArt(Art art, QSize size, qreal devicePixelRatio) {
    const auto index = static_cast<size_t>(art);
    if (art == Art::None || index >= Drawings.size() || size.isEmpty()) return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // Starts fully clear, so whatever a drawing leaves unpainted shows what lies behind it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const Drawing& drawing = Drawings[index];
    if (drawing.box.isEmpty())
        drawing.paint(painter, QRectF(QPointF(), QSizeF(size)));
    else
        paintFitted(painter, drawing, QSizeF(size), devicePixelRatio);
    return pixmap;
}

} // namespace lumeport
