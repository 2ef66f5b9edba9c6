/*
 * Reads one or two subtitle files into a lesson. Each file's bytes are decoded, its format is
 * detected and the matching reader runs; the first file that fails ends the import with its error.
 * Each track's cues pass through OrderedCues before use. One file's cues become the sentences
 * directly. With two files, the less Chinese one gives the sentences and the other's cues are
 * paired onto them as translations.
 */
#include "SubtitleImport.h"

#include "AssReader.h"
#include "BilingualText.h"
#include "CueTimeline.h"
#include "LrcReader.h"
#include "SubRipReader.h"
#include "SubtitleFormat.h"
#include "SubtitlePairing.h"
#include "SubtitleText.h"
#include "WebVttReader.h"

namespace lumeport {

namespace {

SubtitleTrack unknownFormat(const QString& file) {
    SubtitleTrack track;
    track.error = SubtitleProblem{
        file, 0, QStringLiteral("not a subtitle file (SubRip, WebVTT, ASS/SSA or LRC)")};
    return track;
}

SubtitleTrack readTrack(const SubtitleFile& file, std::optional<qint64> mediaEndMs) {
    const QString text = DecodeSubtitleText(file.bytes);
    const std::optional<SubtitleFormat> format = DetectSubtitleFormat(text, file.path);
    if (!format) return unknownFormat(file.path);
    switch (*format) {
    case SubtitleFormat::SubRip:
        return ReadSubRip(text, file.path);
    case SubtitleFormat::WebVtt:
        return ReadWebVtt(text, file.path);
    case SubtitleFormat::Ass:
        return ReadAss(text, file.path);
    case SubtitleFormat::Lrc:
        return ReadLrc(text, file.path, mediaEndMs);
    }
    // Reached only for a value outside the enum's four cases.
    return unknownFormat(file.path);
}

QString noCuesWarning(const QString& file) {
    return SubtitleProblem{file, 0,
                           QStringLiteral("holds no subtitles; the other file is used alone")}
        .text();
}

// Two files: the one whose text is less Chinese gives the sentences. A file without cues
// leaves the other to stand alone.
void pairTwoFiles(const std::vector<SubtitleFile>& files,
                  const std::vector<std::vector<SubtitleCue>>& cues, LessonFromSubtitles& lesson) {
    for (size_t i = 0; i < 2; ++i) {
        // If both files are empty, file 0 ends the loop with no warning and no sentences. If only
        // one is empty, that file gets the warning and the other's cues stand alone.
        if (!cues[i].empty()) continue;
        if (!cues[1 - i].empty()) lesson.warnings.append(noCuesWarning(files[i].path));
        lesson.sentences = SentencesOfCues(cues[1 - i]);
        return;
    }
    // On equal shares, file 0 is taken as the English one.
    const size_t english = ChineseShare(cues[1]) < ChineseShare(cues[0]) ? 1 : 0;
    const size_t other = 1 - english;
    PairedSentences paired =
        PairTranslation(cues[english], cues[other], {files[english].path, files[other].path});
    lesson.sentences = std::move(paired.sentences);
    lesson.warnings += paired.warnings;
}

} // namespace

LessonFromSubtitles ReadLessonFromSubtitles(const std::vector<SubtitleFile>& files,
                                            std::optional<double> mediaSeconds) {
    LessonFromSubtitles lesson;
    if (files.empty() || files.size() > 2) {
        lesson.error = SubtitleProblem{{}, 0, QStringLiteral("choose one or two subtitle files")};
        return lesson;
    }
    // Computed once, so the LRC reader and OrderedCues see the same end.
    const std::optional<qint64> mediaEndMs = MediaEndMs(mediaSeconds);
    std::vector<std::vector<SubtitleCue>> cues;
    for (const SubtitleFile& file : files) {
        SubtitleTrack track = readTrack(file, mediaEndMs);
        if (track.error) {
            lesson.error = track.error;
            return lesson;
        }
        // The title comes from the first file whose track has one.
        if (lesson.title.isEmpty()) lesson.title = track.title;
        cues.push_back(OrderedCues(std::move(track.cues), mediaEndMs));
    }
    if (cues.size() == 1)
        lesson.sentences = SentencesOfCues(cues[0]);
    else
        pairTwoFiles(files, cues, lesson);
    return lesson;
}

} // namespace lumeport
