/*
 * Draws a year of daily review counts as a grid of squares and shows a day's count in its tooltip.
 * The grid has seven rows, one per weekday, and kWeeks columns, one per week. SetDays stores the
 * counts and the busiest count, and the last stored day is taken as today; CellOf, dayAt,
 * paintMonths and paintEvent all work from that day, so nothing is drawn until counts arrive. The
 * size of a square follows the widget's width, within fixed bounds. A day's shade is its count as
 * a share of the busiest count. CountOn finds a day by counting days from the first entry, so the
 * entries must be one per consecutive day.
 */
#include "ReviewHeatMap.h"

#include "DesignPalette.h"
#include "ReviewLook.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

namespace lumeport {

namespace {

constexpr double kLeft = 26;   // the weekday names
constexpr double kTop = 18;    // the month names
constexpr double kLegend = 24; // the legend under the squares
// The square plus its gap stays between these bounds; pitch() clamps the value it gets from the
// width into them.
constexpr double kMaxPitch = 15;
constexpr double kMinPitch = 6;
constexpr double kGap = 2;
// Level 0 is a day with no reviews; levels 1 to 4 are rising shares of the busiest day.
constexpr int kLevels = 5;

// Rows 0 to 6 from Monday; only rows 0, 2 and 4 carry a name, the others stay blank.
const std::array<QString, 7> kWeekdays{QStringLiteral("一"),
                                       QString(),
                                       QStringLiteral("三"),
                                       QString(),
                                       QStringLiteral("五"),
                                       QString(),
                                       QString()};

// From the paper of an empty day to the window's blue of the busiest.
QColor shade(int level) {
    // Even level 0 moves 7% toward the blue, so an empty day still differs from plain paper.
    static const std::array<double, kLevels> weights{0.07, 0.3, 0.52, 0.76, 1.0};
    const QColor paper = Colour(Palette::Paper), blue = Colour(Palette::WindowBlue);
    // Levels out of range are clamped, so shade(-1) paints like level 0 and shade(9) like level 4.
    const double w = weights[static_cast<size_t>(std::clamp(level, 0, kLevels - 1))];
    // Linear blend per channel: with a paper red of 1.0 and a blue red of 0.2, weight 0.3 gives
    // 1.0 + (0.2 − 1.0) × 0.3 = 0.76.
    return QColor::fromRgbF(paper.redF() + (blue.redF() - paper.redF()) * w,
                            paper.greenF() + (blue.greenF() - paper.greenF()) * w,
                            paper.blueF() + (blue.blueF() - paper.blueF()) * w);
}

} // namespace

ReviewHeatMap::ReviewHeatMap(QWidget* parent)
    : QWidget(parent) {
    setFont(ChineseFont(8));
    // The height is fixed by the size hints; extra width only changes the pitch.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QDate ReviewHeatMap::FirstDay(QDate today) {
    // dayOfWeek is 1 for Monday and 7 for Sunday, so the first step lands on this week's Monday:
    // for a Wednesday, addDays(1 − 3) goes back two days. The map then steps back 52 more weeks,
    // giving 53 columns that end with today's week.
    return today.addDays(1 - today.dayOfWeek()).addDays(-7 * (kWeeks - 1));
}

void ReviewHeatMap::SetDays(std::vector<DayCount> days) {
    // busiest_ is recomputed on every call, so an empty list leaves it at 0 and every square at
    // level 0.
    days_ = std::move(days);
    busiest_ = 0;
    for (const DayCount& d : days_)
        busiest_ = std::max(busiest_, d.count);
    update();
}

int ReviewHeatMap::CountOn(QDate day) const {
    if (days_.empty()) return 0;
    // A day's index is its distance from the first stored day; days before that day or past the
    // last entry count as 0.
    const qint64 i = days_.front().day.daysTo(day);
    return i >= 0 && i < qint64(days_.size()) ? days_[size_t(i)].count : 0;
}

int ReviewHeatMap::LevelOf(int count) const {
    if (count <= 0 || busiest_ <= 0) return 0;
    // Quarters of the busiest count, rounded up: with a busiest count of 10, a count of 3 gives
    // ceil(1.2) = 2 and a count of 10 gives 4; the clamp keeps every positive count at level 1 or
    // above.
    return std::clamp(int(std::ceil(4.0 * count / busiest_)), 1, kLevels - 1);
}

double ReviewHeatMap::pitch() const {
    // The width left after the weekday column and a 4-pixel margin is shared among the 53 weeks
    // and floored to whole pixels: a width of 500 gives floor(470 / 53) = 8.
    return std::clamp(std::floor((width() - kLeft - 4) / kWeeks), kMinPitch, kMaxPitch);
}

QRectF ReviewHeatMap::CellOf(QDate day) const {
    const QDate now = today();
    // Days after today or before the first Monday get an empty rect, which contains() never
    // matches.
    if (!now.isValid() || day > now || day < FirstDay(now)) return {};
    const qint64 offset = FirstDay(now).daysTo(day);
    const double p = pitch();
    // The column is the week (offset / 7) and the row is the weekday (offset % 7); the gap comes
    // off the right and bottom of each square. Offset 10 at pitch 8 falls in column 1, row 3, at x
    // = 34, y = 42.
    return {kLeft + double(offset / 7) * p, kTop + double(offset % 7) * p, p - kGap, p - kGap};
}

QDate ReviewHeatMap::dayAt(QPointF point) const {
    const QDate now = today();
    if (!now.isValid() || point.x() < kLeft || point.y() < kTop) return {};
    const double p = pitch();
    // Points left of or above the grid were rejected earlier, so truncation here never produces a
    // negative index.
    const int week = int((point.x() - kLeft) / p), weekday = int((point.y() - kTop) / p);
    if (week >= kWeeks || weekday >= 7) return {};
    const QDate day = FirstDay(now).addDays(7 * week + weekday);
    // This check rejects points in the gap between squares and the empty days after today in the
    // last column.
    return CellOf(day).contains(point) ? day : QDate();
}

QSize ReviewHeatMap::sizeHint() const {
    // The height always assumes the largest pitch, so the fixed height fits whatever pitch the
    // width gives.
    return {int(kLeft + kWeeks * kMaxPitch + 4), int(kTop + 7 * kMaxPitch + kLegend)};
}

QSize ReviewHeatMap::minimumSizeHint() const {
    return {int(kLeft + kWeeks * kMinPitch + 4), int(kTop + 7 * kMaxPitch + kLegend)};
}

void ReviewHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QDate now = today();
    // Without counts there is no today, so nothing is painted.
    if (!now.isValid()) return;
    painter.setPen(Colour(Palette::Navy));
    const double p = pitch();
    for (int row = 0; row < 7; ++row)
        painter.drawText(QRectF(0, kTop + row * p - 2, kLeft - 4, p + 2),
                         Qt::AlignRight | Qt::AlignVCenter, kWeekdays[size_t(row)]);
    paintMonths(painter);
    painter.setPen(Qt::NoPen);
    // Each day from the first Monday through today gets a square; the later days of today's week
    // stay blank.
    for (QDate day = FirstDay(now); day <= now; day = day.addDays(1)) {
        painter.setBrush(shade(LevelOf(CountOn(day))));
        painter.drawRect(CellOf(day));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Colour(Palette::CurrentRow), 2));
    // Today's square is drawn again as a 2-pixel outline, grown by one pixel on each side so it
    // rings the square.
    painter.drawRect(CellOf(now).adjusted(-1, -1, 1, 1));
    paintLegend(painter);
}

// A month's name over the first week that starts in it, unless the name before it is too close.
void ReviewHeatMap::paintMonths(QPainter& painter) const {
    const QDate first = FirstDay(today());
    const double p = pitch();
    double freeFrom = 0;
    for (int week = 0; week < kWeeks; ++week) {
        const QDate monday = first.addDays(7 * week);
        // Only a week whose Monday falls in a new month gets a name; week 0 always tries one.
        if (week > 0 && monday.month() == monday.addDays(-7).month()) continue;
        const double x = kLeft + week * p;
        const QString name = QStringLiteral("%1月").arg(monday.month());
        // freeFrom lies 6 pixels past the end of the last name drawn; a name that would start
        // before it is dropped.
        if (x < freeFrom) continue;
        painter.drawText(QPointF(x, kTop - 5), name);
        freeFrom = x + painter.fontMetrics().horizontalAdvance(name) + 6;
    }
}

void ReviewHeatMap::paintLegend(QPainter& painter) const {
    // Legend squares are at most 12 pixels even when the map's pitch is larger; the legend sits 6
    // pixels below the grid.
    const double p = std::min(pitch(), 12.0);
    const double y = kTop + 7 * pitch() + 6;
    const QFontMetricsF metrics(font());
    double x = kLeft;
    // Draws a caption in navy and moves x past it plus 4 pixels; because it sets a pen, the
    // squares that follow must set NoPen again.
    const auto text = [&](const QString& s) {
        painter.setPen(Colour(Palette::Navy));
        painter.drawText(QPointF(x, y + p - 2), s);
        x += metrics.horizontalAdvance(s) + 4;
    };
    text(QStringLiteral("少"));
    painter.setPen(Qt::NoPen);
    for (int level = 0; level < kLevels; ++level) {
        painter.setBrush(shade(level));
        painter.drawRect(QRectF(x, y, p - kGap, p - kGap));
        x += p;
    }
    x += 2;
    text(QStringLiteral("多"));
    // After a gap, a level-0 square with today's outline shows what the outline means.
    x += 12;
    painter.setBrush(shade(0));
    painter.setPen(QPen(Colour(Palette::CurrentRow), 2));
    painter.drawRect(QRectF(x, y, p - kGap, p - kGap));
    x += p + 2;
    text(QStringLiteral("今天"));
}

bool ReviewHeatMap::event(QEvent* event) {
    // Only tooltip events are handled here; every other event goes on to QWidget.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QDate day = dayAt(help->pos());
    // Over no day, any tooltip still showing is hidden and the event is consumed.
    if (!day.isValid()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(help->globalPos(),
                       QStringLiteral("%1年%2月%3日：复习 %4 次")
                           .arg(day.year())
                           .arg(day.month())
                           .arg(day.day())
                           .arg(CountOn(day)),
                       this);
    return true;
}

} // namespace lumeport
