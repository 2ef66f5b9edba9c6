#pragma once
// The sentences of a lesson from the ordered cues of one file, or of two: the English file's
// cues are the sentences and the other file's cues are their translations.

#include "ImportedSentence.h"
#include "SubtitleCue.h"

#include <QStringList>
#include <vector>

namespace lumeport {

// One sentence per cue, its English and Chinese lines apart. `cues` as OrderedCues gives them.
std::vector<ImportedSentence> SentencesOfCues(const std::vector<SubtitleCue>& cues);

struct PairedSentences {
    std::vector<ImportedSentence> sentences;
    QStringList warnings; // one per cue of the other file that no sentence took
};

struct PairingFiles {
    QString english; // the files' names, for the warnings
    QString other;
};

// The English cues' sentences with each cue of the other file added to the Chinese of the
// sentence it overlaps longest, else of the nearest sentence within 1 s, else left out with a
// warning. Several cues reaching one sentence join in time order. From a cue of the other file
// only its Chinese lines count, when it has any (the English of a bilingual translation would
// repeat the sentence); otherwise its text is the translation. Both lists as OrderedCues
// gives them.
PairedSentences PairTranslation(const std::vector<SubtitleCue>& english,
                                const std::vector<SubtitleCue>& other, const PairingFiles& files);

} // namespace lumeport
