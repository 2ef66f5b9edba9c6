#pragma once
// What every subtitle fuzz target holds the import to, whatever the file: the cues a reader
// gives are clean lines; the sentences are in order with finite times, each ending after it
// starts; no field holds a mark of the script; the script text reads back through the lesson
// loader to the same sentences; the English's word tokens make the English again.

#include "CueTimeline.h"
#include "EnglishTokens.h"
#include "FuzzSupport.h"
#include "ImportedScript.h"
#include "LessonScript.h"
#include "SentenceTable.h"
#include "SubtitlePairing.h"

#include <cmath>
#include <vector>

namespace lumeport::fuzz {

inline bool holdsScriptMark(const QString& text) {
    return text.contains(RecordMark) || text.contains(FieldMark) || text.contains(TokenMark);
}

// A reader's cues: none without text, every line tidy and free of the script's marks; an
// error names the file and a line of it.
inline void checkTrack(const SubtitleTrack& track, const QString& file, const QString& text) {
    if (track.error) {
        FUZZ_CHECK(track.error->file == file, track.error->text());
        FUZZ_CHECK(track.error->line >= 0 && track.error->line <= text.count(u'\n') + 1,
                   track.error->text());
    }
    for (const SubtitleCue& cue : track.cues) {
        FUZZ_CHECK(!cue.lines.isEmpty(), shown(text));
        for (const QString& line : cue.lines) {
            FUZZ_CHECK(!line.isEmpty() && line == line.trimmed(), shown(line));
            FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u"  "), shown(line));
            FUZZ_CHECK(!holdsScriptMark(line), shown(line));
        }
    }
    FUZZ_CHECK(!holdsScriptMark(track.title), shown(track.title));
}

inline void checkTimes(const std::vector<ImportedSentence>& sentences) {
    for (size_t i = 0; i < sentences.size(); ++i) {
        const ImportedSentence& s = sentences[i];
        const QString times = QStringLiteral("%1 to %2").arg(s.start).arg(s.end);
        FUZZ_CHECK(std::isfinite(s.start) && std::isfinite(s.end), times);
        FUZZ_CHECK(s.start >= 0 && s.start < s.end, times);
        FUZZ_CHECK(i == 0 || sentences[i - 1].start <= s.start, times);
    }
}

inline void checkScript(const std::vector<ImportedSentence>& sentences) {
    const QString script = LessonScriptFromSentences(sentences);
    const SentenceTable table = SentenceTable::FromScriptText(script);
    FUZZ_CHECK(table.SentenceCount() == int(sentences.size()), shown(script));
    for (int i = 1; i <= table.SentenceCount(); ++i) {
        const ImportedSentence& s = sentences[size_t(i - 1)];
        const SentenceEntry& entry = table[i];
        FUZZ_CHECK(!holdsScriptMark(s.english) && !holdsScriptMark(s.chinese), entry.Record);
        FUZZ_CHECK(SecondsFromTimeText(entry.StartTime) == s.start, entry.Record);
        FUZZ_CHECK(SecondsFromTimeText(entry.EndTime) == s.end, entry.Record);
        FUZZ_CHECK(entry.EnglishText == s.english, entry.Record);
        FUZZ_CHECK(entry.ChineseText == s.chinese, entry.Record);
        const QStringList tokens = TokenizeEnglish(s.english);
        FUZZ_CHECK(tokens.join(QString()) == s.english, shown(s.english));
        FUZZ_CHECK(WordTokens(entry.EnglishField) == tokens, shown(entry.EnglishField));
    }
}

inline void checkSentences(const std::vector<ImportedSentence>& sentences) {
    checkTimes(sentences);
    checkScript(sentences);
}

// A reader's track through the rest of the import: ordered, made sentences and checked.
inline void checkImportOf(const SubtitleTrack& track, const QString& file, const QString& text,
                          std::optional<qint64> mediaEndMs) {
    checkTrack(track, file, text);
    checkSentences(SentencesOfCues(OrderedCues(track.cues, mediaEndMs)));
}

} // namespace lumeport::fuzz
