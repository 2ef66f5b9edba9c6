#pragma once
// A study record at the size a year of daily study gives, for the benchmarks: 10,000 sentence
// cards with 50,000 reviews over the past year, 5,000 notebook words met twice each, due dates
// spread over the 60 days around `now`.

#include "StudyTypes.h"

#include <QString>

namespace lumeport {

// Makes SETTING/study.db below `programDir` and fills it; the failure's text, or empty.
QString FillStudyRecord(const QString& programDir, Instant now);

} // namespace lumeport
