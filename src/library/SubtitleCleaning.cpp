#include "SubtitleCleaning.h"

#include <array>
#include <optional>

namespace lumeport {

namespace {

struct NamedEntity {
    QStringView name;
    QStringView text;
};

constexpr std::array kEntities{
    NamedEntity{u"amp", u"&"},   NamedEntity{u"lt", u"<"},    NamedEntity{u"gt", u">"},
    NamedEntity{u"quot", u"\""}, NamedEntity{u"apos", u"'"},  NamedEntity{u"nbsp", u" "},
    NamedEntity{u"lrm", u""},    NamedEntity{u"rlm", u""},    NamedEntity{u"hellip", u"…"},
    NamedEntity{u"ndash", u"–"}, NamedEntity{u"mdash", u"—"}, NamedEntity{u"lsquo", u"‘"},
    NamedEntity{u"rsquo", u"’"}, NamedEntity{u"ldquo", u"“"}, NamedEntity{u"rdquo", u"”"},
};
constexpr qsizetype kLongestEntity = 10; // "&#x10FFFF;"

// Tags that only format text. Anything else between "<" and ">" is left as the learner's text:
// "<3" or "a <b> c" where b is a variable would not be worth losing.
constexpr std::array<QStringView, 13> kFormattingTags{
    u"b", u"i", u"u", u"s", u"c", u"v", u"lang", u"font", u"ruby", u"rt", u"rp", u"span", u"br",
};

// Characters that show nothing: direction marks and embeddings, zero-width space, the byte
// order mark. Control characters go as well.
constexpr std::array<char16_t, 10> kInvisible{
    u'\u200B', u'\u200E', u'\u200F', u'\u202A', u'\u202B',
    u'\u202C', u'\u202D', u'\u202E', u'\uFEFF', u'\u2060',
};

struct ScriptMark {
    QChar mark;
    QChar standIn;
};
constexpr std::array kScriptMarks{
    ScriptMark{u'*', u'＊'},
    ScriptMark{u'#', u'＃'},
    ScriptMark{u'^', u'＾'},
};

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Walks a cue's text once, writing plain text with "\n" between lines.
class CueCleaner {
public:
    CueCleaner(const QString& text, SubtitleMarkup markup)
        : text_(text)
        , markup_(markup) {}

    QString run() {
        out_.reserve(text_.size());
        while (at_ < text_.size())
            step();
        return out_;
    }

private:
    // Where the next of a character stands, remembered: a text of many "{" and no "}" is still
    // read in one pass. -1: none after here; kUnknown: not looked for yet.
    struct NextMark {
        QChar c;
        qsizetype at = kUnknown;
    };
    static constexpr qsizetype kUnknown = -2;

    qsizetype nextAfterHere(NextMark& mark) {
        if (mark.at == kUnknown || (mark.at >= 0 && mark.at <= at_))
            mark.at = text_.indexOf(mark.c, at_ + 1);
        return mark.at;
    }

    static bool isBefore(qsizetype position, qsizetype close) {
        return position >= 0 && position < close;
    }

    void step() {
        const QChar c = text_[at_];
        if (c == u'{' && skipOverrideBlock()) return;
        if (c == u'\\' && markup_ == SubtitleMarkup::Ass && takeAssEscape()) return;
        if (c == u'<' && skipTag()) return;
        if (c == u'&' && takeEntity()) return;
        if (!drawing_) out_ += c;
        ++at_;
    }

    // "{\...}" in any file; in ASS every "{...}" is an override block or a comment. A "\pN"
    // inside starts a drawing (N > 0) or ends it (N = 0). A block never spans lines.
    bool skipOverrideBlock() {
        const qsizetype close = nextAfterHere(closeBrace_);
        if (close < 0 || isBefore(nextAfterHere(lineEnd_), close)) return false;
        const QStringView block = QStringView(text_).mid(at_ + 1, close - at_ - 1);
        if (markup_ == SubtitleMarkup::Html && !block.startsWith(u'\\')) return false;
        if (markup_ == SubtitleMarkup::Ass) noteDrawingMode(block);
        at_ = close + 1;
        return true;
    }

    void noteDrawingMode(QStringView block) {
        for (qsizetype p = block.indexOf(u"\\p"); p >= 0; p = block.indexOf(u"\\p", p + 2)) {
            qsizetype q = p + 2;
            int scale = 0;
            while (q < block.size() && isDigit(block[q]) && scale < 1000)
                scale = scale * 10 + (block[q++].unicode() - u'0');
            if (q > p + 2) drawing_ = scale > 0;
        }
    }

    bool takeAssEscape() {
        if (at_ + 1 >= text_.size()) return false;
        const QChar next = text_[at_ + 1];
        if (next == u'N' || next == u'n')
            out_ += u'\n';
        else if (next == u'h')
            out_ += u' ';
        else
            return false;
        at_ += 2;
        return true;
    }

    // A formatting tag, or a karaoke or enhanced-LRC time stamp such as <00:01.000>.
    bool skipTag() {
        const qsizetype close = nextAfterHere(closeAngle_);
        if (close < 0 || isBefore(nextAfterHere(openAngle_), close) ||
            isBefore(nextAfterHere(lineEnd_), close))
            return false;
        const QStringView inside = QStringView(text_).mid(at_ + 1, close - at_ - 1);
        if (isTimeStamp(inside)) {
            at_ = close + 1;
            return true;
        }
        const QStringView name = tagName(inside);
        if (!isFormattingTag(name)) return false;
        if (name.compare(u"br", Qt::CaseInsensitive) == 0) out_ += u'\n';
        at_ = close + 1;
        return true;
    }

    static bool isTimeStamp(QStringView inside) {
        if (inside.isEmpty() || !inside.contains(u':')) return false;
        for (const QChar c : inside)
            if (!isDigit(c) && c != u':' && c != u'.' && c != u',') return false;
        return true;
    }

    // "b" of "b", "/b" and "b/"; "c" of "c.yellow"; "font" of "font color=...".
    static QStringView tagName(QStringView inside) {
        qsizetype p = inside.startsWith(u'/') ? 1 : 0;
        const qsizetype begin = p;
        while (p < inside.size() && isAsciiLetter(inside[p]))
            ++p;
        if (p < inside.size() && !QStringView(u" \t./").contains(inside[p])) return {};
        return inside.mid(begin, p - begin);
    }

    static bool isFormattingTag(QStringView name) {
        for (const QStringView tag : kFormattingTags)
            if (name.compare(tag, Qt::CaseInsensitive) == 0) return true;
        return false;
    }

    bool takeEntity() {
        const qsizetype close = QStringView(text_).mid(at_, kLongestEntity + 1).indexOf(u';') + at_;
        if (close <= at_) return false;
        const std::optional<QString> decoded =
            entityText(QStringView(text_).mid(at_ + 1, close - at_ - 1));
        if (!decoded) return false;
        if (!drawing_) out_ += *decoded;
        at_ = close + 1;
        return true;
    }

    static std::optional<QString> entityText(QStringView name) {
        if (name.startsWith(u'#')) return numericEntityText(name.mid(1));
        for (const NamedEntity& entity : kEntities)
            if (name == entity.name) return entity.text.toString();
        return std::nullopt;
    }

    static std::optional<QString> numericEntityText(QStringView digits) {
        const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
        if (hex) digits = digits.mid(1);
        bool ok = false;
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        const bool plainDigits = !digits.isEmpty() && isPlainAlphanumeric(digits);
        if (!ok || !plainDigits || code == 0 || code > 0x10FFFF || QChar::isSurrogate(code))
            return std::nullopt;
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }

    // toUInt accepts a sign and blanks; an entity holds only its digits.
    static bool isPlainAlphanumeric(QStringView digits) {
        for (const QChar c : digits)
            if (!isDigit(c) && !isAsciiLetter(c)) return false;
        return true;
    }

    const QString& text_;
    const SubtitleMarkup markup_;
    QString out_;
    qsizetype at_ = 0;
    bool drawing_ = false;
    NextMark closeBrace_{u'}'};
    NextMark openAngle_{u'<'};
    NextMark closeAngle_{u'>'};
    NextMark lineEnd_{u'\n'};
};

bool isInvisible(QChar c) {
    if (c.category() == QChar::Other_Control && !c.isSpace()) return true;
    for (const char16_t invisible : kInvisible)
        if (c == invisible) return true;
    return false;
}

// One space for every run of white space, none at either end, invisible characters gone.
QString tidyLine(QStringView line) {
    QString tidy;
    tidy.reserve(line.size());
    bool pendingSpace = false;
    for (const QChar c : line) {
        if (isInvisible(c)) continue;
        if (c.isSpace()) {
            pendingSpace = !tidy.isEmpty();
            continue;
        }
        if (pendingSpace) tidy += u' ';
        pendingSpace = false;
        tidy += c;
    }
    return tidy;
}

} // namespace

QString WithoutScriptMarks(QString text) {
    for (const ScriptMark& m : kScriptMarks)
        text.replace(m.mark, m.standIn);
    return text;
}

QStringList CleanCueText(const QString& text, SubtitleMarkup markup) {
    const QString plain = CueCleaner(text, markup).run();
    QStringList lines;
    for (const QStringView line : QStringView(plain).split(u'\n')) {
        QString tidy = tidyLine(line);
        if (!tidy.isEmpty()) lines.append(WithoutScriptMarks(std::move(tidy)));
    }
    return lines;
}

} // namespace lumeport
