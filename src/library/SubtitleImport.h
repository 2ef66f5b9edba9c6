#pragma once
// The learner's own subtitle files read into the sentences of one lesson: SubRip, WebVTT,
// ASS/SSA or LRC, in any common encoding, one bilingual file or an English file and a Chinese
// one. Pure: bytes in, sentences out; the importer writes the files.

#include "EnglishTokens.h"
#include "ImportedScript.h"
#include "ImportedSentence.h"
#include "SubtitleCue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumeport {

// The path names the file in messages and gives the extension hint.
struct SubtitleFile {
    QString path;
    QByteArray bytes;
};

struct LessonFromSubtitles {
    std::vector<ImportedSentence> sentences; // sorted by start; start < end; finite
    QString title;                           // the LRC's [ti:] tag, else empty
    QStringList warnings;                    // each names the file (and line)
    std::optional<SubtitleProblem> error;    // a file that cannot be read as subtitles
};

// One or two subtitle files -> the sentences of one lesson. `mediaSeconds` is the media's true
// length when known (it ends the last LRC line; else that line lasts 5 s). With two files, the
// one whose text is mostly not Chinese gives the sentences and the other's cues join them.
LessonFromSubtitles ReadLessonFromSubtitles(const std::vector<SubtitleFile>& files,
                                            std::optional<double> mediaSeconds);

} // namespace lumeport
