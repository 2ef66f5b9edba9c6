/*
 * Converts between Instant and local dates through QDateTime, so day lengths follow the zone's
 * clock changes.
 */
#include "LocalDays.h"

#include <QDateTime>

namespace lumeport {

QDate localDay(Instant moment, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count(), zone).date();
}

Instant startOfLocalDay(QDate day, const QTimeZone& zone) {
    return Instant{std::chrono::milliseconds{day.startOfDay(zone).toMSecsSinceEpoch()}};
}

std::vector<Instant> localDayStarts(QDate first, int count, const QTimeZone& zone) {
    std::vector<Instant> starts;
    // count + 1 starts, so the last day also has an end.
    starts.reserve(std::size_t(count + 1));
    for (int i = 0; i <= count; ++i)
        starts.push_back(startOfLocalDay(first.addDays(i), zone));
    return starts;
}

} // namespace lumeport
