#include "BilingualText.h"

namespace lumeport {

namespace {

// Calls `visit` with every code point of the text; a lone surrogate is passed on as it is.
template <typename Visit> bool anyCodePoint(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (visit(code)) return true;
    }
    return false;
}

bool isIdeograph(char32_t code) {
    return QChar::script(code) == QChar::Script_Han;
}

} // namespace

bool IsChineseLine(QStringView line) {
    return anyCodePoint(line, isIdeograph);
}

BilingualText SplitBilingual(const QStringList& lines) {
    QStringList english;
    QString chinese;
    for (const QString& line : lines) {
        if (IsChineseLine(line))
            chinese += line;
        else
            english.append(line);
    }
    return {english.join(u' '), chinese};
}

double ChineseShare(const std::vector<SubtitleCue>& cues) {
    qsizetype ideographs = 0, letters = 0;
    const auto count = [&](char32_t code) {
        if (isIdeograph(code))
            ++ideographs;
        else if (QChar::isLetter(code))
            ++letters;
        return false;
    };
    for (const SubtitleCue& cue : cues)
        for (const QString& line : cue.lines)
            anyCodePoint(line, count);
    const qsizetype all = ideographs + letters;
    return all == 0 ? 0.0 : double(ideographs) / double(all);
}

} // namespace lumeport
