#pragma once
// The learner's calendar: the local day a moment falls on and the moments local days begin, in
// the time zone the caller names (the learner's own in the program, a fixed one in tests). A
// day is not always 24 hours long: clocks change.

#include "Fsrs.h"

#include <QDate>
#include <QTimeZone>
#include <vector>

namespace lumeport {

QDate localDay(Instant moment, const QTimeZone& zone);

// The first moment of `day`.
Instant startOfLocalDay(QDate day, const QTimeZone& zone);

// The starts of `count` consecutive days from `first`, followed by the start of the day after
// the last: count + 1 moments.
std::vector<Instant> localDayStarts(QDate first, int count, const QTimeZone& zone);

} // namespace lumeport
