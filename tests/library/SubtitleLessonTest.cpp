/*
 * Tests ReadLessonFromSubtitles, which turns one or more subtitle files into a lesson of timed
 * sentences that pair English text with Chinese. Each test builds SubtitleFile values from a path
 * and some text, reads them, and compares the sentences, written as "start-end english | chinese",
 * with the lesson's warnings, title or error. The cases cover a single bilingual file split by
 * script, cues with equal times merged, sorting and closing cues that never end, a Chinese file's
 * cues matched to an English file's sentences by time, empty and non-subtitle files, and text in
 * GBK or UTF-16.
 */
#include "SubtitleImport.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace lumeport {
namespace {

// The text goes in as UTF-8 bytes, so only the encoding test has to build its bytes by hand.
SubtitleFile file(const char* path, const QString& text) {
    return {QString::fromUtf8(path), text.toUtf8()};
}

// Each sentence as "start-end english | chinese", times in seconds as the script writes them.
QStringList sentencesOf(const LessonFromSubtitles& lesson) {
    // gtest evaluates the streamed message only when the expectation fails, so the error is
    // dereferenced only when it is set; the sentences are still listed so the comparison shows
    // what came through.
    EXPECT_FALSE(lesson.error) << lesson.error->text().toStdString();
    QStringList sentences;
    for (const ImportedSentence& s : lesson.sentences)
        sentences.append(
            QStringLiteral("%1-%2 %3 | %4")
                .arg(ScriptTimeText(s.start), ScriptTimeText(s.end), s.english, s.chinese));
    return sentences;
}

QStringList sentencesOf(const std::vector<SubtitleFile>& files,
                        std::optional<double> mediaSeconds = std::nullopt) {
    return sentencesOf(ReadLessonFromSubtitles(files, mediaSeconds));
}

TEST(SubtitleLesson, OneBilingualFileSplitsItsLanguagesByLine) {
    const QString srt = QStringLiteral("1\n00:00:01,000 --> 00:00:02,500\nHello there.\n"
                                       "How are you?\n你好。\n你好吗？\n\n"
                                       "2\n00:00:03,000 --> 00:00:04,000\n只有中文\n\n"
                                       "3\n00:00:05,000 --> 00:00:06,000\nOnly English, 2 lines\n"
                                       "of it\n");
    // English lines of one cue are joined with a space and Chinese lines with nothing. The
    // Chinese-only cue leaves the English empty, hence the two spaces in "3-4  |". The digit in "2
    // lines" keeps that line English, and 2,500 prints as 2.5.
    EXPECT_EQ(sentencesOf({file("film.srt", srt)}),
              QStringList({"1-2.5 Hello there. How are you? | 你好。你好吗？", "3-4  | 只有中文",
                           "5-6 Only English, 2 lines of it | "}));
}

TEST(SubtitleLesson, CuesWithTheSameTimesAreOneSentence) {
    const QString ass = QStringLiteral(
        "[Script Info]\n\n[Events]\n"
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
        "Dialogue: 0,0:00:01.00,0:00:02.00,EN,,0,0,0,,Good morning.\n"
        "Dialogue: 1,0:00:01.00,0:00:02.00,EN-shadow,,0,0,0,,Good morning.\n"
        "Dialogue: 0,0:00:01.00,0:00:02.00,CN,,0,0,0,,早上好。\n"
        "Dialogue: 0,0:00:01.00,0:00:03.00,EN,,0,0,0,,Longer.\n");
    // The shadow copy on layer 1 repeats the same English with the same times and appears once.
    // The CN event with those times supplies the Chinese. "Longer." starts at the same time but
    // ends at 3, so it stays a sentence of its own.
    EXPECT_EQ(sentencesOf({file("a.ass", ass)}),
              QStringList({"1-2 Good morning. | 早上好。", "1-3 Longer. | "}));

    const QString lrc = QStringLiteral("[ti:Lesson 4]\n[00:01.00]Hello\n[00:01.00]你好\n"
                                       "[00:02.50]Bye\n");
    const LessonFromSubtitles lesson = ReadLessonFromSubtitles({file("a.lrc", lrc)}, 10.0);
    // The two lines stamped 1.00 become one sentence that ends at the next later stamp, 2.5. The
    // last line has no later stamp, so it ends at the media length given, 10.
    EXPECT_EQ(sentencesOf(lesson), QStringList({"1-2.5 Hello | 你好", "2.5-10 Bye | "}));
    EXPECT_EQ(lesson.title, "Lesson 4");
}

TEST(SubtitleLesson, CuesAreSortedAndEveryCueEnds) {
    const QString srt = QStringLiteral("00:00:05,000 --> 00:00:06,000\nThird\n\n"
                                       "00:00:01,000 --> 00:00:01,000\nFirst\n\n"
                                       "00:00:01,000 --> 00:00:00,500\nAlso first\n\n"
                                       "00:00:03,000 --> 00:00:04,000\nSecond\n\n"
                                       "00:00:07,000 --> 00:00:07,000\nLast\n");
    // Ends at or before the start: the next later cue's start; the last: the media's end.
    const QStringList sorted = {"1-3 First Also first | ", "3-4 Second | ", "5-6 Third | "};
    // Both cues at 1 s end at or before their start, so each runs to 3, the next later start. With
    // equal times they then merge into one sentence, "First Also first". "Last" is 7-7 and takes
    // the media's end, 9.5.
    EXPECT_EQ(sentencesOf({file("a.srt", srt)}, 9.5), sorted + QStringList({"7-9.5 Last | "}));
    // A media length of 6 ends before the last cue starts, so that cue gets 5 s instead: 7 + 5 =
    // 12.
    EXPECT_EQ(sentencesOf({file("a.srt", srt)}, 6.0), sorted + QStringList({"7-12 Last | "}));
}

// Three English sentences with a gap from 5 to 10 s, which lets the Chinese tests place cues that
// overlap nothing.
const QString kEnglishSrt = QStringLiteral("1\n00:00:01,000 --> 00:00:03,000\nFirst sentence.\n\n"
                                           "2\n00:00:03,000 --> 00:00:05,000\nSecond sentence.\n\n"
                                           "3\n00:00:10,000 --> 00:00:12,000\nThird sentence.\n");

TEST(SubtitleLesson, TheChineseFileJoinsTheEnglishSentences) {
    const QString chinese = QStringLiteral(
        "1\n00:00:01,200 --> 00:00:02,000\n第一句，\n\n"
        // overlaps the first by 0.2 s and the second by 1.5 s: the second
        "2\n00:00:02,800 --> 00:00:04,500\n第二句。\n\n"
        "3\n00:00:02,100 --> 00:00:02,700\n前半。\n\n"     // after the first's other half, in time
                                                           // order
        "4\n00:00:08,000 --> 00:00:09,100\n接近第三句\n\n" // 0.9 s before the third
        "5\n00:00:06,500 --> 00:00:07,500\n无处可去\n\n"   // 1.5 s from the second, 2.5 from the
                                                           // third
        "6\n00:00:12,500 --> 00:00:13,000\nOK\n"); // no Chinese: its text is the translation
    // The Chinese file comes first, yet the English sentences still come from film.en.srt, so the
    // order of the files does not decide which one gives the sentences.
    const LessonFromSubtitles lesson = ReadLessonFromSubtitles(
        {file("film.zh.srt", chinese), file("film.en.srt", kEnglishSrt)}, std::nullopt);
    // Cue 1 (1.2-2.0) and cue 3 (2.1-2.7) lie in the first sentence and join it in time order. Cue
    // 2 overlaps the second sentence more, so it goes there. Cue 4 (8.0-9.1) overlaps nothing but
    // ends 0.9 s before 10, within 1 s. "OK" (12.5-13.0) starts 0.5 s after 12 and joins the third
    // sentence, with no separator.
    EXPECT_EQ(sentencesOf(lesson), QStringList({"1-3 First sentence. | 第一句，前半。",
                                                "3-5 Second sentence. | 第二句。",
                                                "10-12 Third sentence. | 接近第三句OK"}));
    EXPECT_EQ(lesson.warnings,
              QStringList({"film.zh.srt:18: no sentence of film.en.srt within 1 s of "
                           "0:00:06.500; \"无处可去\" is left out"}));
}

TEST(SubtitleLesson, ABilingualTranslationGivesOnlyItsChinese) {
    const QString bilingual =
        QStringLiteral("00:00:01,000 --> 00:00:03,000\nFirst sentence.\n第一句。\n");
    // The bilingual second file has English too, but only its Chinese line joins "First
    // sentence."; its English is not added a second time.
    EXPECT_EQ(sentencesOf({file("en.srt", kEnglishSrt), file("both.srt", bilingual)}),
              QStringList({"1-3 First sentence. | 第一句。", "3-5 Second sentence. | ",
                           "10-12 Third sentence. | "}));
}

TEST(SubtitleLesson, AFileWithoutCuesLeavesTheOtherAlone) {
    const LessonFromSubtitles lesson =
        ReadLessonFromSubtitles({file("en.srt", kEnglishSrt), file("zh.srt", "")}, std::nullopt);
    // An empty Chinese file is not an error: the English file alone gives all three sentences, and
    // the lesson carries a warning.
    EXPECT_EQ(sentencesOf(lesson).size(), 3);
    EXPECT_EQ(lesson.warnings,
              QStringList({"zh.srt: holds no subtitles; the other file is used alone"}));

    // A single empty file reads as a lesson with no sentences and no error.
    const LessonFromSubtitles none = ReadLessonFromSubtitles({file("a.srt", "")}, std::nullopt);
    EXPECT_FALSE(none.error);
    EXPECT_TRUE(none.sentences.empty());
}

TEST(SubtitleLesson, AFileThatIsNoSubtitlesIsTheError) {
    const LessonFromSubtitles notSubtitles = ReadLessonFromSubtitles(
        {file("en.srt", kEnglishSrt), file("notes.txt", "Dear diary")}, std::nullopt);
    // One file that is not subtitles makes the whole read fail, and no sentences are kept, even
    // though en.srt reads.
    ASSERT_TRUE(notSubtitles.error);
    EXPECT_EQ(notSubtitles.error->text(),
              "notes.txt: not a subtitle file (SubRip, WebVTT, ASS/SSA or LRC)");
    EXPECT_TRUE(notSubtitles.sentences.empty());

    const LessonFromSubtitles broken = ReadLessonFromSubtitles(
        {file("en.vtt", "WEBVTT\n\n00:01.000 --> 00:02.0x0\nHi\n")}, std::nullopt);
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->file, "en.vtt");
    EXPECT_EQ(broken.error->line, 3);

    // Reading no files at all is also an error.
    EXPECT_TRUE(ReadLessonFromSubtitles({}, std::nullopt).error);
}

TEST(SubtitleLesson, ReadsTheFileInItsOwnEncoding) {
    const QString srt = QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\nTea?\r\n"
                                       "茶还是咖啡？我们今天喝点什么呢？\r\n");
    // The same text, with CRLF line ends, is encoded in GBK without a byte-order mark and in
    // UTF-16LE with one. Both must decode to the same sentence.
    QStringEncoder gbk("GBK");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    for (const QByteArray& bytes : {QByteArray(gbk.encode(srt)), QByteArray(utf16.encode(srt))})
        EXPECT_EQ(sentencesOf({{"a.srt", bytes}}),
                  QStringList({"1-2 Tea? | 茶还是咖啡？我们今天喝点什么呢？"}));
}

} // namespace
} // namespace lumeport
