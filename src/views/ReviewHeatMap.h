#pragma once
// The learner's reviews over the past year as a calendar: one column per week (Monday at the
// top), one square per day, darker the more reviews that day saw, today outlined in the
// current row's green; month names above, a legend below, the count of a day in its tooltip.

#include "StudyTypes.h"

#include <QDate>
#include <QRectF>
#include <QWidget>
#include <vector>

class QPainter;

namespace lumeport {

class ReviewHeatMap : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWeeks = 53;

    explicit ReviewHeatMap(QWidget* parent = nullptr);

    // The first day the map shows: the Monday 52 weeks before today's week's.
    static QDate FirstDay(QDate today);
    // How many days the map covers up to today, as the record is asked for them.
    static int DaysShown(QDate today) { return int(FirstDay(today).daysTo(today)) + 1; }

    // Reviews per day, oldest first, the last day being today.
    void SetDays(std::vector<DayCount> days);
    QDate today() const { return days_.empty() ? QDate() : days_.back().day; }
    int CountOn(QDate day) const;
    // The square of a day, in the widget; empty for a day the map does not show.
    QRectF CellOf(QDate day) const;
    // The shade of a count, 0 (none) to 4 (the busiest days).
    int LevelOf(int count) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    double pitch() const;
    QDate dayAt(QPointF point) const;
    void paintMonths(QPainter& painter) const;
    void paintLegend(QPainter& painter) const;

    std::vector<DayCount> days_;
    int busiest_ = 0;
};

} // namespace lumeport
