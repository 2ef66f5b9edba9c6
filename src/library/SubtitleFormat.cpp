/*
 * Decides a subtitle text's format from its lines, using the path's extension as a first guess.
 * Each format pairs a per-line test with its extensions, and a format shows in a text when any one
 * line passes its test. DetectSubtitleFormat tries the extension's format first, then every format
 * in table order. It falls back on the extension only for blank text.
 */
#include "SubtitleFormat.h"

#include "SubtitleCue.h"
#include "SubtitleTimes.h"

#include <QFileInfo>
#include <array>

namespace lumeport {

namespace {

bool startsVtt(QStringView line, qsizetype index) {
    // Only the first line counts, so "WEBVTT" further down is ordinary text.
    return index == 0 && line.startsWith(u"WEBVTT");
}

bool isAssSection(QStringView line, qsizetype) {
    const QStringView trimmed = line.trimmed();
    for (const QStringView section :
         {u"[Script Info]", u"[Events]", u"[V4+ Styles]", u"[V4 Styles]"})
        if (trimmed.compare(section, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool isSubRipTiming(QStringView line, qsizetype) {
    return LooksLikeTimingLine(line);
}

// "[00:12.34]" or an ID tag LRC players know: "[ti:", "[ar:", "[al:", "[by:", "[offset:".
bool opensWithLrcTag(QStringView line, qsizetype) {
    const QStringView trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0) return false;
    const QStringView tag = trimmed.mid(1, close - 1);
    // A time of zero, as in "[00:00.00]", still counts, because the optional holds a value.
    if (ClockTimeMs(tag.trimmed())) return true;
    for (const QStringView id : {u"ti:", u"ar:", u"al:", u"by:", u"offset:"})
        if (tag.startsWith(id, Qt::CaseInsensitive)) return true;
    return false;
}

struct FormatSigns {
    SubtitleFormat format;
    bool (*lineShows)(QStringView line, qsizetype index);
    std::array<QStringView, 2> extensions;
};

// In the order a text without a telling extension is tried.
constexpr std::array kFormats{
    FormatSigns{SubtitleFormat::WebVtt, startsVtt, {u"vtt", u""}},
    FormatSigns{SubtitleFormat::Ass, isAssSection, {u"ass", u"ssa"}},
    FormatSigns{SubtitleFormat::SubRip, isSubRipTiming, {u"srt", u""}},
    FormatSigns{SubtitleFormat::Lrc, opensWithLrcTag, {u"lrc", u""}},
};

bool textShows(const QList<QStringView>& lines, const FormatSigns& signs) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (signs.lineShows(lines[i], i)) return true;
    return false;
}

const FormatSigns* formatOfExtension(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A path with no suffix gives no hint, so the empty entries in `extensions` never match.
    if (suffix.isEmpty()) return nullptr;
    for (const FormatSigns& signs : kFormats)
        for (const QStringView extension : signs.extensions)
            if (extension == suffix) return &signs;
    return nullptr;
}

} // namespace

std::optional<SubtitleFormat> DetectSubtitleFormat(const QString& text, const QString& path) {
    const QList<QStringView> lines = TextLines(text);
    const FormatSigns* named = formatOfExtension(path);
    // An .srt holding LRC fails here, and the loop below then finds LRC after WebVTT, ASS and
    // SubRip fail.
    if (named && textShows(lines, *named)) return named->format;
    for (const FormatSigns& signs : kFormats)
        if (textShows(lines, signs)) return signs.format;
    // An empty or whitespace-only file with a known extension reads as that format and holds no
    // cues.
    if (named && text.trimmed().isEmpty()) return named->format;
    return std::nullopt;
}

} // namespace lumeport
