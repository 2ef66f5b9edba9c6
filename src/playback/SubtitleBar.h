#pragma once
// The two-language subtitle bar over the video, and the word tiles of the current sentence,
// which the subtitle bar and the sentence card both show.

#include "LessonScript.h"
#include "WordMarks.h"

#include <QString>

namespace lumeport {

class Form1;

// What a line that is switched off shows instead of the sentence.
inline const QString EnglishOff = QStringLiteral("Close");
inline const QString ChineseOff = QStringLiteral("已关闭");

// Lays out the bar for the texts Label6 and Label7 hold: one English line, or two when the
// sentence does not fit, with the Chinese row under it.
void ts(Form1& form);

// Rebuilds the word tiles of the current sentence, in the same pass, on the sentence card and
// in the subtitle strip. The card lays its rows out under them.
void BuildWordTiles(Form1& form);

// The ink of the word tiles: hidden in their ground while blind listening veils the sentence,
// otherwise the notebook's words marked (green on the dark subtitle strip, the window's blue on
// the card's paper) and the rest in the design's colour.
void ColourSubtitleTiles(Form1& form, bool veiled, const WordMarks* marks);
void ColourCardTiles(Form1& form, bool veiled, const WordMarks* marks);

} // namespace lumeport
