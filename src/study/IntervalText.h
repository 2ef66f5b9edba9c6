#pragma once
// How long until a card comes back, as its grade button shows it: "1分钟", "10分钟", "3小时",
// "3天", "2个月", "1.5年".

#include <QString>
#include <chrono>

namespace lumeport {

// Minutes, hours and days are whole; months (30 days) and years (365 days) keep one decimal, and
// a whole number drops it. Rounding is to the nearest, halves up. A length that rounds up to the
// size of the next unit is written in that unit (59.6 minutes is "1小时", not "60分钟"), and
// anything under a minute is "1分钟", the shortest step a card is given.
QString intervalText(std::chrono::seconds interval);

} // namespace lumeport
