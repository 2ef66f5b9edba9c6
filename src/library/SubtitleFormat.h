#pragma once
// Which of the four subtitle formats a text is in. The content decides, so a .txt holding
// SubRip reads and an .srt holding LRC reads; the extension only breaks a tie.

#include <QString>
#include <optional>

namespace lumeport {

enum class SubtitleFormat { SubRip, WebVtt, Ass, Lrc };

// The format of a decoded subtitle text: the one the path's extension names when the text
// shows its signs, else the first whose signs it shows of WebVTT (a "WEBVTT" first line), ASS
// (a section header such as "[Events]"), SubRip (a "start --> end" line) and LRC (a time
// stamp or ID tag opening a line). A text without any signs is in the extension's format when
// it is blank (an empty file holds no cues, which is no error), else in none.
std::optional<SubtitleFormat> DetectSubtitleFormat(const QString& text, const QString& path);

} // namespace lumeport
