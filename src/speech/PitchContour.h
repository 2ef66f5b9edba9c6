#pragma once
// Repairs to a raw pitch track that a listener would agree with: a tracker that locks for a few
// frames onto half or double the voice's pitch is folded back, a voiced blip too short to be a
// syllable is dropped, and frame-to-frame jitter is smoothed. Nothing else is invented: a frame
// the tracker did not hear stays blank.

#include <optional>
#include <vector>

namespace lumeport {

// Pitch per frame on a semitone scale (12 × log2 of Hz); nothing where unvoiced.
using Contour = std::vector<std::optional<float>>;

// A frame more than 9 semitones from the median of its voiced neighbours (±150 ms) is taken
// to be an octave error and moved by 12 semitones towards them; one still more than 6 away
// is blanked, since no honest value for it is known.
void RepairOctaveJumps(Contour& contour);

// Blanks voiced runs shorter than `minFrames`.
void DropShortRuns(Contour& contour, int minFrames);

// A 5-frame median within each voiced run; blanks stay blank and runs do not bleed together.
void SmoothRuns(Contour& contour);

// The median of the voiced frames, or nothing when none is voiced.
std::optional<float> MedianOf(const Contour& contour);

} // namespace lumeport
