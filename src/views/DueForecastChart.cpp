/*
 * Draws the due forecast as one bar per day. SetDays stores the counts and schedules a repaint.
 * paintEvent and the tooltip handler both find each bar through barOf, which splits the plot area
 * evenly among the days and scales each height against ScaleTop.
 */
#include "DueForecastChart.h"

#include "DayText.h"
#include "DesignPalette.h"
#include "ReviewLook.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>

namespace lumeport {

namespace {

constexpr double kAxis = 34;   // the scale's numbers
constexpr double kTop = 8;     // room for the top number
constexpr double kBottom = 18; // the days under the bars
constexpr double kHeight = 110;
// Days 0, 7, 14 and so on get a date label, so the first day is labelled whenever there is one.
constexpr int kLabelEvery = 7;

} // namespace

DueForecastChart::DueForecastChart(QWidget* parent)
    : QWidget(parent) {
    setFont(ChineseFont(8));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DueForecastChart::SetDays(std::vector<DayCount> days) {
    days_ = std::move(days);
    update();
}

int DueForecastChart::ScaleTop() const {
    int most = 0;
    for (const DayCount& d : days_)
        most = std::max(most, d.count);
    // Tries 1, 2, 5, 10, 20, 50 and so on, and returns the first that is not below the largest
    // count: 37 gives 50, 100 gives 100, and no days or all zeros give 1, so barOf never divides
    // by zero. The 64-bit product keeps the search from overflowing near INT_MAX, where the result
    // is clamped.
    for (qint64 power = 1;; power *= 10)
        for (const qint64 step : {1, 2, 5})
            if (step * power >= most) return int(std::min<qint64>(step * power, INT_MAX));
}

QSize DueForecastChart::sizeHint() const {
    return {600, int(kHeight)};
}

QSize DueForecastChart::minimumSizeHint() const {
    return {int(kAxis) + 30 * 6, int(kHeight)};
}

QRectF DueForecastChart::plot() const {
    return QRectF(kAxis, kTop, width() - kAxis - 4, height() - kTop - kBottom);
}

QRectF DueForecastChart::barOf(size_t day) const {
    const QRectF area = plot();
    // Each day gets an equal share of the plot width, for example (600 - 34 - 4) / 28 ≈ 20.1
    // pixels. A bar starts one pixel into its share and is three pixels narrower, never under one,
    // which leaves gaps between bars.
    const double pitch = area.width() / double(std::max<size_t>(days_.size(), 1));
    const double height = area.height() * days_[day].count / ScaleTop();
    return {area.left() + day * pitch + 1, area.bottom() - height, std::max(pitch - 3, 1.0),
            height};
}

void DueForecastChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = plot();
    const QColor navy = Colour(Palette::Navy);
    painter.setPen(QPen(Colour(Palette::BorderBlue), 1, Qt::DotLine));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(QPointF(area.left(), area.center().y()),
                     QPointF(area.right(), area.center().y()));
    painter.setPen(navy);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    const QRectF numbers(0, 0, kAxis - 6, 12);
    painter.drawText(numbers.translated(0, area.top() - 6), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(ScaleTop()));
    painter.drawText(numbers.translated(0, area.bottom() - 6), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0"));
    painter.setPen(Qt::NoPen);
    for (size_t day = 0; day < days_.size(); ++day) {
        painter.setBrush(Colour(day == 0 ? Palette::CurrentRow : Palette::WindowBlue));
        painter.drawRect(barOf(day));
    }
    painter.setPen(navy);
    // Dates are written relative to the first day; with no days the label loop below does not run.
    const QDate today = days_.empty() ? QDate() : days_.front().day;
    for (size_t day = 0; day < days_.size(); day += kLabelEvery) {
        const QRectF bar = barOf(day);
        painter.drawText(QPointF(bar.left(), area.bottom() + 13), DayText(days_[day].day, today));
    }
}

bool DueForecastChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    for (size_t day = 0; day < days_.size(); ++day) {
        const QRectF bar = barOf(day);
        // Only the pointer's x counts, so anywhere in a bar's column shows its tooltip, while the
        // gaps between bars match no day and hide it.
        if (help->pos().x() < bar.left() || help->pos().x() > bar.right()) continue;
        QToolTip::showText(help->globalPos(),
                           QStringLiteral("%1：%2 张到期")
                               .arg(DayText(days_[day].day, days_.front().day))
                               .arg(days_[day].count),
                           this);
        return true;
    }
    QToolTip::hideText();
    // Every tooltip event is consumed here, whether or not a bar was hit.
    return true;
}

} // namespace lumeport
