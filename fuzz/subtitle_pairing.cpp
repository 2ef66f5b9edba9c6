// Two subtitle files, the way a learner imports an English and a Chinese one. The input is a
// header of three bytes, then the two files: byte 0 picks the two names (their extensions are
// hints only), bytes 1-2 (little-endian) the length of the first file; the second is the rest.
// Whatever they hold, the import either names the file it cannot read or gives sentences that
// pass SubtitleChecks.h; and pairing only adds to the Chinese: the sentences are those of one
// of the files read alone, with the same times and English.

#include "SubtitleChecks.h"
#include "SubtitleImport.h"

#include <array>

using namespace lumeport;

namespace {

constexpr std::array kNames{"en.srt", "zh.srt", "en.vtt", "zh.ass", "en.lrc", "zh.txt"};

bool pairingKeeps(const std::vector<ImportedSentence>& alone,
                  const std::vector<ImportedSentence>& paired) {
    if (alone.size() != paired.size()) return false;
    for (size_t i = 0; i < alone.size(); ++i) {
        const ImportedSentence &a = alone[i], &p = paired[i];
        if (a.start != p.start || a.end != p.end || a.english != p.english ||
            !p.chinese.startsWith(a.chinese))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const size_t firstSize = std::min<size_t>(data[1] | data[2] << 8, size - 3);
    const std::vector<SubtitleFile> files = {
        {QString::fromLatin1(kNames[data[0] % kNames.size()]), fuzz::bytesOf(data + 3, firstSize)},
        {QString::fromLatin1(kNames[(data[0] / kNames.size() + 1) % kNames.size()]),
         fuzz::bytesOf(data + 3 + firstSize, size - 3 - firstSize)},
    };
    const LessonFromSubtitles lesson = ReadLessonFromSubtitles(files, 60.0);
    if (lesson.error) {
        FUZZ_CHECK(lesson.error->file == files[0].path || lesson.error->file == files[1].path,
                   lesson.error->text());
        FUZZ_CHECK(lesson.sentences.empty(), lesson.error->text());
        return 0;
    }
    fuzz::checkSentences(lesson.sentences);
    for (const QString& warning : lesson.warnings)
        FUZZ_CHECK(warning.startsWith(files[0].path) || warning.startsWith(files[1].path), warning);

    const LessonFromSubtitles first = ReadLessonFromSubtitles({files[0]}, 60.0);
    const LessonFromSubtitles second = ReadLessonFromSubtitles({files[1]}, 60.0);
    FUZZ_CHECK(pairingKeeps(first.sentences, lesson.sentences) ||
                   pairingKeeps(second.sentences, lesson.sentences),
               QStringLiteral("%1 sentences from %2 and %3")
                   .arg(lesson.sentences.size())
                   .arg(first.sentences.size())
                   .arg(second.sentences.size()));
    return 0;
}
