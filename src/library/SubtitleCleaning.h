#pragma once
// A cue's text cleaned of the formatting subtitle files carry, down to the plain lines a
// learner reads: no tags, no style overrides, no entities, single spaces, no empty lines, and
// none of the marks that build a lesson script.

#include <QString>
#include <QStringList>

namespace lumeport {

enum class SubtitleMarkup {
    Html, // SubRip, WebVTT, LRC: <i>, <font ...>, <c.x>, <v Name>, <00:01.000>, {\an8}
    Ass,  // ASS/SSA: every {...} block, drawings {\p1}..{\p0}, \N \n \h; the tags above too
};

// The lines of a cue's text ("\n" between the file's lines). White space runs become one
// space, control and invisible direction characters go, and "*", "#", "^" become the
// full-width "＊", "＃", "＾" the lesson script can hold.
QStringList CleanCueText(const QString& text, SubtitleMarkup markup);

// "*", "#" and "^" as their full-width stand-ins.
QString WithoutScriptMarks(QString text);

} // namespace lumeport
