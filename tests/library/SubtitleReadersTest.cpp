/*
 * Tests the four format readers, ReadSubRip, ReadWebVtt, ReadAss and ReadLrc. Each takes decoded
 * text and a file name and returns a SubtitleTrack that holds either cues or an error. cuesOf
 * prints cues as millisecond spans with their lines joined by "|", and errorOf gives the error
 * text in the form "file:line: message". Table-driven cases check the loose forms each reader
 * accepts, the markup it strips and the blocks it skips, along with the exact error for a time or
 * structure it cannot read. ReadLrc also takes the media length in milliseconds, which decides
 * when the last line ends.
 */
#include "AssReader.h"
#include "LrcReader.h"
#include "SubRipReader.h"
#include "WebVttReader.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

// Each cue as "start-end lines", times in milliseconds and lines joined by "|", so a table
// shows a whole track at a glance.
QStringList cuesOf(const SubtitleTrack& track) {
    // The streamed message runs only on failure, so error is dereferenced only when it is set.
    EXPECT_FALSE(track.error) << track.error->text().toStdString();
    QStringList cues;
    for (const SubtitleCue& cue : track.cues)
        cues.append(
            QStringLiteral("%1-%2 %3").arg(cue.startMs).arg(cue.endMs).arg(cue.lines.join(u'|')));
    return cues;
}

QString errorOf(const SubtitleTrack& track) {
    // A readable placeholder lets a test that expects an error show plainly that none came.
    return track.error ? track.error->text() : QStringLiteral("(no error)");
}

TEST(SubRipReader, ReadsCuesAsFilesWriteThem) {
    struct Case {
        const char* name;
        const char16_t* text;
        QStringList cues;
    };
    // These cases expect the following: coordinates after the times are ignored and <i> tags
    // dropped; "01.5" reads as 1.5 s, so the fraction is decimal, not a count of milliseconds;
    // single-digit fields and "-->" without spaces still read; text before the first cue is
    // skipped; a cue that is empty once its tags are gone is dropped.
    const Case cases[] = {
        {"numbered, with coordinates and tags",
         u"1\n00:00:01,000 --> 00:00:02,500\nHello there.\n你好。\n\n"
         u"2\n00:00:03,000 --> 00:00:04,000 X1:10 X2:20 Y1:5 Y2:6\n<i>Second</i> line\n",
         {"1000-2500 Hello there.|你好。", "3000-4000 Second line"}},
        // No numbers, no blank lines, "." for ","; a number right under a timing line is text.
        {"careless",
         u"00:00:01.5 --> 00:00:02.000\n42\n00:00:03,000-->00:00:04,000\nNext\n7\n"
         u"0:0:5,000 --> 0:0:6,000\nLast",
         {"1500-2000 42", "3000-4000 Next", "5000-6000 Last"}},
        {"text before the first cue and empty cues",
         u"Made by us\n\n1\n00:00:01,000 --> 00:00:02,000\n<i> </i>\n\n"
         u"2\n00:00:03,000 --> 00:00:04,000\nKept\n",
         {"3000-4000 Kept"}},
        {"arrow in text that is no timing line",
         u"1\n00:00:01,000 --> 00:00:02,000\nleft --> right\n",
         {"1000-2000 left --> right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases hold char16_t literals, so Chinese text and odd arrows need no escaping.
        EXPECT_EQ(cuesOf(ReadSubRip(QString::fromUtf16(c.text), "a.srt")), c.cues);
    }
}

TEST(SubRipReader, ATimingLineThatDoesNotReadIsAnError) {
    const QString text = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nHi\n\n"
                                        "2\n00:00:03,000 --> 00:00:0x,000\nThere\n");
    EXPECT_EQ(errorOf(ReadSubRip(text, "a.srt")),
              "a.srt:6: cannot read the times in \"00:00:03,000 --> 00:00:0x,000\"");
    // An end before the start does not stop a read elsewhere, so here 61 minutes is what fails.
    // Only the "file:line" prefix is compared.
    EXPECT_EQ(errorOf(ReadSubRip("1\n00:61:00,000 --> 01:00:00,000\nHi", "b.srt")).left(7),
              "b.srt:2");
}

TEST(WebVttReader, ReadsCuesAndSkipsEverythingElse) {
    const QString text = QStringLiteral(
        "WEBVTT - Lesson one\nKind: captions\n\n"
        "NOTE a note whose text\nholds 00:01.000 --> 00:02.000\n\n"
        "STYLE\n::cue { color: yellow }\n\n"
        "REGION\nid:fred\n\n"
        "intro\n00:01.000 --> 00:02.000 align:start position:10%\n"
        "<v Anna>Hello <c.yellow>there</c></v>\n<lang zh>你好</lang>\n\n"
        "00:00:03.000 --> 00:00:04.000\n<00:00:03.000>Karaoke <00:00:03.500>words\n\n"
        "a block without a timing line\n");
    // The header line, and the NOTE, STYLE and REGION blocks, are skipped, even the note that
    // holds an arrow. The cue id "intro" and the cue settings are ignored. Voice, class, lang and
    // karaoke-time tags are stripped, both mm:ss.mmm and hh:mm:ss.mmm times read, and a block
    // without a timing line gives no cue.
    EXPECT_EQ(cuesOf(ReadWebVtt(text, "a.vtt")),
              QStringList({"1000-2000 Hello there|你好", "3000-4000 Karaoke words"}));
}

TEST(WebVttReader, ATimingLineThatDoesNotReadIsAnError) {
    const QString text = QStringLiteral("WEBVTT\n\nid\n00:01.000 --> soon\nHi\n");
    // A timing line whose end is a word is an error at its own line, 4.
    EXPECT_EQ(errorOf(ReadWebVtt(text, "a.vtt")),
              "a.vtt:4: cannot read the times in \"00:01.000 --> soon\"");
}

const QString kAssHead = QStringLiteral("[Script Info]\nScriptType: v4.00+\n\n"
                                        "[V4+ Styles]\nFormat: Name, Fontname, Fontsize\n"
                                        "Style: EN,Arial,20\n\n[Events]\n");
const QString kEventFormat = QStringLiteral(
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n");

TEST(AssReader, ReadsDialogueEvents) {
    const QString text = kAssHead + kEventFormat +
                         "Dialogue: 0,0:00:01.00,0:00:02.50,EN,,0,0,0,,{\\an8\\i1}Hello, world!"
                         "\\NSecond line\n"
                         "Comment: 0,0:00:01.00,0:00:02.50,EN,,0,0,0,,Commented out\n"
                         "Dialogue: 0,0:00:03.00,0:00:04.00,Sign,,0,0,0,,{\\p1}m 0 0 l 9 9{\\p0}\n"
                         "dialogue: 0,0:00:05.00,0:00:06.00,CN,,0,0,0,,你好\\h世界\n";
    // Override blocks are dropped and \N splits lines, while Comment events are skipped. The event
    // whose text is only a drawing gives no cue, a lowercase "dialogue:" still counts, \h becomes
    // a space, and centiseconds scale: 2.50 becomes 2500.
    EXPECT_EQ(cuesOf(ReadAss(text, "a.ass")),
              QStringList({"1000-2500 Hello, world!|Second line", "5000-6000 你好 世界"}));
}

TEST(AssReader, AnSsaFileWithItsOwnColumns) {
    const QString text = QStringLiteral("[Script Info]\nScriptType: v4.00\n\n[Events]\n"
                                        "Format: Marked, Start, End, Style, Text\n"
                                        "Dialogue: Marked=0,0:01:02.30,0:01:04.00,Default,a, b\n");
    // Columns are found by the names in this Format line. Text is the last column, so its comma
    // stays: "a, b". 0:01:02.30 is 62300 ms.
    EXPECT_EQ(cuesOf(ReadAss(text, "a.ssa")), QStringList({"62300-64000 a, b"}));
}

TEST(AssReader, StructureThatDoesNotReadIsAnError) {
    const QString dialogue = QStringLiteral("Dialogue: 0,0:00:01.00,0:00:02.00,EN,,0,0,0,,Hi\n");
    struct Case {
        const char* name;
        QString text;
        const char* error;
    };
    const Case cases[] = {
        {"a Dialogue before any Format", kAssHead + dialogue,
         "a.ass:9: a Dialogue line before any Format line"},
        {"a Format without Text", kAssHead + "Format: Layer, Start, End, Style\n" + dialogue,
         "a.ass:9: the Format line names no Start, End or Text"},
        {"too few columns", kAssHead + kEventFormat + "Dialogue: 0,0:00:01.00,0:00:02.00\n",
         "a.ass:10: the Dialogue line has fewer columns than its Format line"},
        {"times", kAssHead + kEventFormat + "Dialogue: 0,0:00:01.00,later,EN,,0,0,0,,Hi\n",
         "a.ass:10: cannot read the times in \"0,0:00:01.00,later,EN,,0,0,0,,Hi\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each message names the line where reading stopped: the Dialogue line for a missing or
        // incomplete Format, and the quoted event body for bad times.
        EXPECT_EQ(errorOf(ReadAss(c.text, "a.ass")), c.error);
    }
}

TEST(LrcReader, EachLineLastsUntilTheNextLaterStamp) {
    const QString text = QStringLiteral("[ti:Morning &amp; Song]\n[ar:Someone]\n[offset:+500]\n"
                                        "[00:01.50]Good morning\n"
                                        "[00:03.00][00:10.00]Chorus line\n"
                                        "[00:05.00]\n"
                                        "[00:06.250]Word <00:06.50>by <00:07.00>word\n"
                                        "[00:06.25]词\n"
                                        "Not a lyric line\n");
    // The offset moves every stamp half a second sooner; the empty stamp at 4.5 s only ends
    // the line before it; the two lines at 5.75 s end together.
    const QStringList cues = {"1000-2500 Good morning", "2500-4500 Chorus line",
                              "5750-9500 Word by word", "5750-9500 词"};
    const SubtitleTrack withMedia = ReadLrc(text, "a.lrc", 12000);
    // The chorus's second stamp, 10.00 moved to 9.5 s, is the last stamp, so with a 12000 ms media
    // it runs to the media's end.
    EXPECT_EQ(cuesOf(withMedia), cues + QStringList({"9500-12000 Chorus line"}));
    // The title comes from the [ti:] tag with its &amp; decoded.
    EXPECT_EQ(withMedia.title, "Morning & Song");
    // Without the media's length, or with one that ends before the last line, it lasts 5 s.
    EXPECT_EQ(cuesOf(ReadLrc(text, "a.lrc", std::nullopt)),
              cues + QStringList({"9500-14500 Chorus line"}));
    EXPECT_EQ(cuesOf(ReadLrc(text, "a.lrc", 9000)), cues + QStringList({"9500-14500 Chorus line"}));
}

TEST(LrcReader, OffsetsAndStampForms) {
    struct Case {
        const char* name;
        const char16_t* text;
        QStringList cues;
    };
    // An offset of 2000 would put 1.00 at -1 s, so it stops at 0. "[00:04]" without a fraction
    // reads as 4 s, and with no later stamp lasts 5 s. A negative offset adds time. Hour stamps
    // and minute fields over 59 read, and ".5" is half a second. An offset that does not read is
    // ignored. Only the stamps at the start of a line are read, so later brackets stay in the
    // text.
    const Case cases[] = {
        {"a late offset moves a stamp to 0",
         u"[offset:2000]\n[00:01.00]a\n[00:04]b",
         {"0-2000 a", "2000-7000 b"}},
        {"a negative offset is later", u"[offset:-250]\n[00:01.00]a", {"1250-6250 a"}},
        {"hours and long minutes",
         u"[1:00:00.5]a\n[75:00.00]b",
         {"3600500-4500000 a", "4500000-4505000 b"}},
        {"an offset that does not read", u"[offset:soon]\n[00:01]a", {"1000-6000 a"}},
        {"brackets inside the text",
         u"[00:01.00][Chorus] la [00:09]",
         {"1000-6000 [Chorus] la [00:09]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cuesOf(ReadLrc(QString::fromUtf16(c.text), "a.lrc", std::nullopt)), c.cues);
    }
}

TEST(LrcReader, AStampThatDoesNotReadIsAnError) {
    EXPECT_EQ(errorOf(ReadLrc("[00:01.00]a\n[00:6x.00]b\n", "a.lrc", std::nullopt)),
              "a.lrc:2: cannot read the times in \"[00:6x.00]\"");
}

} // namespace
} // namespace lumeport
