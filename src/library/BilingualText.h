#pragma once
// Telling the English of a cue from its Chinese. Bilingual subtitles put each language on
// lines of its own, so the line is the unit: a line with a Chinese character is Chinese.

#include "SubtitleCue.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumeport {

// A line holding at least one CJK ideograph.
bool IsChineseLine(QStringView line);

struct BilingualText {
    QString english; // the English lines joined with one space
    QString chinese; // the Chinese lines joined directly
};

BilingualText SplitBilingual(const QStringList& lines);

// How much of the cues' text is Chinese: ideographs among all letters, 0..1 (0 without any).
double ChineseShare(const std::vector<SubtitleCue>& cues);

} // namespace lumeport
