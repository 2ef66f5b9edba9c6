#include "SubtitleText.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace lumeport {
namespace {

// A short bilingual SubRip file, the kind of text whose encoding must be guessed.
const QString kSimplified = QStringLiteral(u"1\n00:00:01,000 --> 00:00:02,000\n我们今天学习英语。\n"
                                           u"\n2\n00:00:03,000 --> 00:00:04,000\n"
                                           u"这是一个很好的问题，谢谢你。\n");
const QString kTraditional =
    QStringLiteral(u"1\n00:00:01,000 --> 00:00:02,000\n我們今天要學習如何說英語。\n"
                   u"\n2\n00:00:03,000 --> 00:00:04,000\n"
                   u"這是一個很好的問題，謝謝你。\n");
const QString kFrench = QStringLiteral(u"1\n00:00:01,000 --> 00:00:02,000\nÇa va très bien, merci. "
                                       u"Le café est déjà prêt, à bientôt!\n");

const QString kPokemon =
    QStringLiteral(u"1\n00:00:01,000 --> 00:00:02,000\nThe Pokémon trainer said hello.\n");

QByteArray encoded(const char* encoding, const QString& text) {
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

TEST(SubtitleText, DecodesByMarkThenUtf8ThenDetection) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
        QByteArray encoding;
    };
    const QByteArray utf16leMark("\xFF\xFE", 2);
    const QByteArray utf16beMark("\xFE\xFF", 2);
    const Case cases[] = {
        {"UTF-8", kSimplified.toUtf8(), kSimplified, "UTF-8"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + kSimplified.toUtf8(), kSimplified, "UTF-8"},
        {"UTF-16LE with its mark", utf16leMark + encoded("UTF-16LE", kSimplified), kSimplified,
         "UTF-16LE"},
        {"UTF-16BE with its mark", utf16beMark + encoded("UTF-16BE", kSimplified), kSimplified,
         "UTF-16BE"},
        // English in UTF-16 without a mark would otherwise pass as UTF-8 full of NULs.
        {"UTF-16LE without a mark", encoded("UTF-16LE", kFrench), kFrench, "UTF-16LE"},
        {"UTF-16BE without a mark", encoded("UTF-16BE", kFrench), kFrench, "UTF-16BE"},
        {"GBK", encoded("GBK", kSimplified), kSimplified, "GB18030"},
        {"Big5, as uchardet tells", encoded("Big5", kTraditional), kTraditional, "BIG5"},
        {"windows-1252, as uchardet tells", encoded("windows-1252", kFrench), kFrench,
         "ISO-8859-1"},
        // Four Chinese characters look like Latin-1 to uchardet; they are valid GB18030.
        {"a few GBK characters", encoded("GBK", QStringLiteral(u"你好世界")),
         QStringLiteral(u"你好世界"), "GB18030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubtitleEncodingName(c.bytes), c.encoding);
        EXPECT_EQ(DecodeSubtitleText(c.bytes), c.text);
    }
}

// An accented letter inside an English word also reads as valid GB18030, as a Han character
// inside the word; the detector's Western answer is kept (which one of them is its choice).
TEST(SubtitleText, AnAccentedEnglishWordStaysEnglish) {
    const QByteArray bytes = encoded("windows-1252", kPokemon);
    EXPECT_NE(SubtitleEncodingName(bytes), "GB18030");
    EXPECT_EQ(DecodeSubtitleText(bytes), kPokemon);
}

TEST(SubtitleText, EveryLineEndBecomesNewline) {
    EXPECT_EQ(DecodeSubtitleText("a\r\nb\rc\nd\r\n\r\ne"), QStringLiteral("a\nb\nc\nd\n\ne"));
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + encoded("UTF-16LE", "x\r\ny\rz");
    EXPECT_EQ(DecodeSubtitleText(utf16), QStringLiteral("x\ny\nz"));
}

TEST(SubtitleText, OnlyTheFirstMarkIsDropped) {
    EXPECT_EQ(DecodeSubtitleText("\xEF\xBB\xBF\xEF\xBB\xBFx"), QStringLiteral(u"\uFEFFx"));
    EXPECT_EQ(DecodeSubtitleText(QByteArray("\xFF\xFE", 2)), QString());
    EXPECT_EQ(DecodeSubtitleText({}), QString());
}

} // namespace
} // namespace lumeport
