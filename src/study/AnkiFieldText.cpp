/*
 * Converts between plain text and the HTML a flashcard field holds. FieldHtml escapes each
 * character through appendEscaped, and FieldHtmlWithWordsInBold scans the sentence with wordAt and
 * escapes its plain and bold spans separately. FieldText walks the HTML back: break tags become
 * newlines, other tags are dropped, and references are decoded through referenceAt and the entity
 * table. SoundField builds the tag that plays a packaged file.
 */
#include "AnkiFieldText.h"

#include <algorithm>
#include <optional>

namespace lumeport {

namespace {

// An entity the decoder accepts: its name without the delimiters, and the single UTF-16 unit it
// decodes to.
struct NamedEntity {
    QLatin1StringView name; // between "&" and ";"
    char16_t character;
};

// The entities FieldText reads; the first four are the ones FieldHtml writes.
constexpr NamedEntity kEntities[] = {
    {QLatin1StringView("amp"), u'&'},   {QLatin1StringView("lt"), u'<'},
    {QLatin1StringView("gt"), u'>'},    {QLatin1StringView("quot"), u'"'},
    {QLatin1StringView("apos"), u'\''}, {QLatin1StringView("nbsp"), u'\u00a0'},
};

// Longer than any entity or reference FieldText decodes ("&#x10FFFF;").
constexpr qsizetype kLongestReference = 10;

// Appends one UTF-16 unit as field HTML. Surrogate halves reach the default branch and pass
// through unchanged, so an emoji survives as its pair.
void appendEscaped(QString& html, QChar c) {
    switch (c.unicode()) {
    case u'&':
        html += QLatin1StringView("&amp;");
        return;
    case u'<':
        html += QLatin1StringView("&lt;");
        return;
    case u'>':
        html += QLatin1StringView("&gt;");
        return;
    case u'"':
        html += QLatin1StringView("&quot;");
        return;
    case u'\n':
        html += QLatin1StringView("<br>");
        return;
    case u'\t':
        html += c;
        return;
    case u'[':
        html += QLatin1StringView("&#91;");
        return;
    default:
        // C0 controls and DEL become decimal references, so the field separator 0x1f is written
        // "&#31;", which FieldText decodes back.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            html += QStringLiteral("&#%1;").arg(c.unicode());
        else
            html += c;
    }
}

// The character a reference "&...;" at `at` stands for, and its length; nothing when there is
// no reference there.
std::optional<std::pair<char32_t, qsizetype>> referenceAt(const QString& html, qsizetype at) {
    // The reference must end at a ';' within kLongestReference characters of the '&'. An "&x" with
    // no ';' close by is left as text.
    const qsizetype end = html.indexOf(u';', at);
    if (end < 0 || end - at > kLongestReference) return std::nullopt;
    const QStringView body = QStringView(html).mid(at + 1, end - at - 1);
    const qsizetype length = end - at + 1;
    // A numeric body such as "&#91;" has body "#91", which reads as decimal code 91 with length 5.
    // "&#x5b;" reads the same in hex. An empty or non-digit number, or one beyond U+10FFFF, is not
    // a reference.
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        bool ok = false;
        const uint code = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code > 0x10ffff) return std::nullopt;
        return std::pair{char32_t(code), length};
    }
    for (const NamedEntity& e : kEntities)
        if (body == e.name) return std::pair{char32_t(e.character), length};
    return std::nullopt;
}

bool isBreakTag(QStringView tag) {
    return tag == u"<br>" || tag == u"<br/>" || tag == u"<br />";
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'\'';
}

// The length of the word of `words` that stands whole at `at`, the longest first; 0 if none.
qsizetype wordAt(const QString& sentence, qsizetype at, const QStringList& longestFirst) {
    // A match must start a word: at 3 in "cities" the letter before it rules the position out.
    if (at > 0 && isWordCharacter(sentence[at - 1])) return 0;
    for (const QString& word : longestFirst) {
        const qsizetype end = at + word.size();
        if (word.isEmpty() || end > sentence.size()) continue;
        if (QStringView(sentence).mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            continue;
        // With ["cities","city"] and "Cities grow", "cities" matches at 0 with case ignored and
        // ends before a space, giving 6. The apostrophe counts as a word character, so "city"
        // never matches inside "city's".
        if (end == sentence.size() || !isWordCharacter(sentence[end])) return word.size();
    }
    return 0;
}

} // namespace

QString FieldHtml(const QString& text) {
    QString html;
    html.reserve(text.size() + text.size() / 8);
    for (QChar c : text)
        appendEscaped(html, c);
    return html;
}

QString FieldHtmlWithWordsInBold(const QString& sentence, const QStringList& words) {
    QStringList longestFirst = words;
    // stable_sort keeps the caller's order among words of equal length.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString html;
    qsizetype plainFrom = 0;
    for (qsizetype at = 0; at < sentence.size();) {
        const qsizetype length = wordAt(sentence, at, longestFirst);
        if (length == 0) {
            ++at;
            continue;
        }
        // The plain text since the last match is escaped before the bold span, and the bold span
        // keeps the sentence's own casing.
        html += FieldHtml(sentence.mid(plainFrom, at - plainFrom));
        html += QLatin1StringView("<b>") + FieldHtml(sentence.mid(at, length)) +
                QLatin1StringView("</b>");
        at += length;
        plainFrom = at;
    }
    return html + FieldHtml(sentence.mid(plainFrom));
}

QString FieldText(const QString& html) {
    QString text;
    text.reserve(html.size());
    for (qsizetype at = 0; at < html.size();) {
        const QChar c = html[at];
        // A "<" with no ">" after it is kept as a character, as is an "&" that starts no
        // reference.
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', at);
            if (close >= 0) {
                if (isBreakTag(QStringView(html).mid(at, close - at + 1))) text += u'\n';
                at = close + 1;
                continue;
            }
        } else if (c == u'&') {
            if (const auto reference = referenceAt(html, at)) {
                const char32_t code = reference->first;
                // fromUcs4 writes a code above U+FFFF as a surrogate pair.
                text += QString::fromUcs4(&code, 1);
                at += reference->second;
                continue;
            }
        }
        text += c;
        ++at;
    }
    return text;
}

// The name goes in as it is, unescaped.
QString SoundField(const QString& mediaName) {
    return QStringLiteral("[sound:%1]").arg(mediaName);
}

} // namespace lumeport
