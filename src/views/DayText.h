#pragma once
// A day as the review tab names it to the learner: "今天", "明天", "12月20日", or with its year
// when it lies in another year ("2027年1月3日"). A day before today is today's business too:
// a card overdue is due today.

#include <QDate>
#include <QString>

namespace lumeport {

QString DayText(QDate day, QDate today);

} // namespace lumeport
