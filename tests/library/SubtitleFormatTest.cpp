#include "SubtitleFormat.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

TEST(SubtitleFormat, TheContentDecidesAndTheExtensionBreaksTies) {
    const QString srt = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nHi\n");
    const QString vtt = QStringLiteral("WEBVTT\n\n00:01.000 --> 00:02.000\nHi\n");
    const QString ass = QStringLiteral("[Script Info]\nTitle: x\n\n[Events]\n");
    const QString lrc = QStringLiteral("[ar:Someone]\n[00:01.00]Hi\n");
    // SubRip whose text holds a line that opens like an LRC stamp.
    const QString both = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n[00:05] later\n");
    struct Case {
        const char* name;
        QString text;
        const char* path;
        std::optional<SubtitleFormat> format;
    };
    const Case cases[] = {
        {"SubRip", srt, "film.srt", SubtitleFormat::SubRip},
        {"SubRip in a .txt", srt, "film.txt", SubtitleFormat::SubRip},
        {"LRC in an .srt", lrc, "film.srt", SubtitleFormat::Lrc},
        {"WebVTT without extension", vtt, "film", SubtitleFormat::WebVtt},
        {"ASS named .ssa", ass, "film.SSA", SubtitleFormat::Ass},
        {"LRC", lrc, "song.lrc", SubtitleFormat::Lrc},
        {"both signs, .lrc", both, "x.lrc", SubtitleFormat::Lrc},
        {"both signs, .txt", both, "x.txt", SubtitleFormat::SubRip},
        {"an empty .srt", QStringLiteral("\n \n"), "empty.srt", SubtitleFormat::SubRip},
        {"an empty .txt", QString(), "empty.txt", std::nullopt},
        {"prose in an .srt", QStringLiteral("Dear diary,\ntoday --> tomorrow"), "a.srt",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectSubtitleFormat(c.text, QString::fromUtf8(c.path)), c.format);
    }
}

} // namespace
} // namespace lumeport
