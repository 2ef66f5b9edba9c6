#include "SubtitleCleaning.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

struct Case {
    const char* name;
    const char16_t* text;
    SubtitleMarkup markup;
    QStringList lines;
};

void expectCleaned(const Case& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CleanCueText(QString::fromUtf16(c.text), c.markup), c.lines);
}

constexpr SubtitleMarkup Html = SubtitleMarkup::Html;
constexpr SubtitleMarkup Ass = SubtitleMarkup::Ass;

TEST(SubtitleCleaning, RemovesFormattingTags) {
    const Case cases[] = {
        {"style tags", u"<i>Hi</i> <B>there</B>, <u>you</u>", Html, {"Hi there, you"}},
        {"font", u"<font color=\"#ff0000\" face='x'>Red</font>", Html, {"Red"}},
        {"class span", u"<c.yellow.bg_blue>Shout</c>", Html, {"Shout"}},
        {"voice with a name", u"<v Anna Smith>Hello</v>", Html, {"Hello"}},
        {"language span", u"<lang en-US>color</lang>", Html, {"color"}},
        {"karaoke stamps", u"<00:00:01.000>One <00:01.500>two", Html, {"One two"}},
        {"line break tag", u"one<br>two<br/>three", Html, {"one", "two", "three"}},
        // Only formatting tags go: what else stands between < and > is the learner's text.
        {"not tags", u"I <3 you; a < b > c; <html> <b", Html, {"I <3 you; a < b > c; <html> <b"}},
        {"tag across lines", u"<i\n>x", Html, {"<i", ">x"}},
    };
    for (const Case& c : cases)
        expectCleaned(c);
}

TEST(SubtitleCleaning, RemovesOverrideBlocksAndDrawings) {
    const Case cases[] = {
        {"override in SubRip", u"{\\an8}Top line", Html, {"Top line"}},
        {"braces in SubRip text", u"{not a tag} stays", Html, {"{not a tag} stays"}},
        {"no block across lines", u"{\\an8\nHello}", Html, {"{\\an8", "Hello}"}},
        {"overrides", u"{\\i1}a{\\i0} {\\pos(10,20)\\c&H00FF00&}b", Ass, {"a b"}},
        {"comment block", u"{a translator's note}x", Ass, {"x"}},
        {"hard line breaks",
         u"Line one\\NLine two\\nthree",
         Ass,
         {"Line one", "Line two", "three"}},
        {"hard space", u"a\\hb", Ass, {"a b"}},
        {"other backslash", u"C:\\path", Ass, {"C:\\path"}},
        {"drawing", u"{\\p1}m 0 0 l 100 0 100 100{\\p0}Sign text", Ass, {"Sign text"}},
        {"drawing to the end", u"Before {\\p2}m 0 0 l 1 1", Ass, {"Before"}},
        {"\\pos is no drawing", u"{\\pos(1,2)}kept", Ass, {"kept"}},
        {"unclosed brace", u"{\\i1 open", Ass, {"{\\i1 open"}},
    };
    for (const Case& c : cases)
        expectCleaned(c);
}

TEST(SubtitleCleaning, DecodesEntities) {
    const Case cases[] = {
        {"named",
         u"Tom &amp; Jerry &lt;3 &quot;hi&quot; &apos;",
         Html,
         {"Tom & Jerry <3 \"hi\" '"}},
        {"numeric",
         u"it&#39;s it&#x27;s &#20320;&#X597D; &#x1F600;",
         Html,
         {QString::fromUtf16(u"it's it's 你好 \U0001F600")}},
        {"no-break space", u"a&nbsp;&nbsp;b", Html, {"a b"}},
        {"an entity is text, not a tag", u"&lt;i&gt;x&lt;/i&gt;", Html, {"<i>x</i>"}},
        {"not entities",
         u"&bogus; &#0; &#xD800; &#-5; & alone &amp",
         Html,
         // left as they are, but for the "#" a script cannot hold
         {QString::fromUtf16(u"&bogus; &＃0; &＃xD800; &＃-5; & alone &amp")}},
    };
    for (const Case& c : cases)
        expectCleaned(c);
}

TEST(SubtitleCleaning, TidiesWhiteSpaceAndKeepsScriptMarksOut) {
    const Case cases[] = {
        {"runs of white space",
         u"  many   spaces\there\u3000too  ",
         Html,
         {"many spaces here too"}},
        {"empty lines", u"a\n\n  \n<i></i>\nb", Html, {"a", "b"}},
        {"invisible characters", u"\u200Ehello\uFEFF\u0007", Html, {"hello"}},
        {"script marks",
         u"5 * 3 # 2 ^ 1 &#42;",
         Html,
         {QString::fromUtf16(u"5 ＊ 3 ＃ 2 ＾ 1 ＊")}},
        {"nothing left", u"<i> </i>{\\an8}", Html, {}},
    };
    for (const Case& c : cases)
        expectCleaned(c);
}

} // namespace
} // namespace lumeport
