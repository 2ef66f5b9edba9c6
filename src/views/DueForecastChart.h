#pragma once
// How many cards fall due on each of the coming days, as bars: today's bar (which carries
// every card already overdue) in the current row's green, the others in the window's blue;
// the largest count and zero on the left, today and every seventh day under the bars, a
// day's count in its tooltip.

#include "StudyTypes.h"

#include <QRectF>
#include <QWidget>
#include <vector>

namespace lumeport {

class DueForecastChart : public QWidget {
    Q_OBJECT
public:
    explicit DueForecastChart(QWidget* parent = nullptr);

    // Cards due on each day, today first.
    void SetDays(std::vector<DayCount> days);
    const std::vector<DayCount>& days() const { return days_; }
    // The top of the scale: the largest count rounded up to 1, 2 or 5 times a power of ten.
    int ScaleTop() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF plot() const;
    QRectF barOf(size_t day) const;

    std::vector<DayCount> days_;
};

} // namespace lumeport
