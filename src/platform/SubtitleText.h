#pragma once
// Subtitle files as text. Subtitles come from anywhere: UTF-8 from the web, UTF-16 from Windows
// tools, GBK and Big5 from older Chinese releases, so the encoding is detected rather than
// assumed. This is the one place that asks uchardet.

#include <QByteArray>
#include <QString>

namespace lumeport {

// Subtitle bytes as text: a byte-order mark (UTF-8, UTF-16 LE/BE) first, else strict UTF-8,
// else the encoding uchardet detects (when Qt can decode it), else GB18030. The mark is not
// part of the text. CR LF, LF and CR line ends all come out as "\n".
//
// Two refinements of that order: UTF-16 without a mark is recognised by its zero bytes (plain
// UTF-8 would accept English in UTF-16 as text full of NULs), and a single-byte code page that
// uchardet guesses for a short file loses to GB18030 when the bytes are valid GB18030
// throughout: a few lines of Chinese are often taken for Latin-1.
QString DecodeSubtitleText(const QByteArray& bytes);

// The encoding DecodeSubtitleText reads the bytes in, as Qt names it ("UTF-8", "UTF-16LE",
// "GB18030", "Big5", ...).
QByteArray SubtitleEncodingName(const QByteArray& bytes);

} // namespace lumeport
