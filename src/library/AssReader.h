#pragma once
// ASS and SSA (.ass, .ssa): sections in brackets; in [Events] a Format line names the columns
// and each Dialogue line gives an event's columns in that order, the text last.

#include "SubtitleCue.h"

namespace lumeport {

// The Dialogue events of an ASS or SSA text, their text cleaned of override blocks and
// drawings. Comment events are left out. A Dialogue before any Format line, a Format line
// without Start, End or Text, a Dialogue with fewer columns than its Format or with times that
// do not read is an error.
SubtitleTrack ReadAss(const QString& text, const QString& file);

} // namespace lumeport
