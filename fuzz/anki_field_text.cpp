// A note's field for the flashcard program, written from any text: the UTF-16 units of the
// input, lone surrogates, U+0000 and the field separator included. The field's HTML never holds
// the separator (the note would split into more fields than its type has), shows no markup but
// line breaks, and reads back as the text. The text's first line, taken as a word, set in bold
// in the rest changes nothing else. Reading arbitrary HTML back never fails.

#include "AnkiFieldText.h"
#include "FuzzSupport.h"

using namespace lumeport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::utf16Units(data, size);
    const QString html = FieldHtml(text);
    FUZZ_CHECK(!html.contains(kFieldSeparator), fuzz::shown(html));
    FUZZ_CHECK(html.count(u'<') == html.count(QStringLiteral("<br>")), fuzz::shown(html));
    const QString back = FieldText(html);
    FUZZ_CHECK(back == text,
               fuzz::shown(text) + QStringLiteral("\nread back as\n") + fuzz::shown(back));

    const qsizetype lineEnd = text.indexOf(u'\n');
    const QString word = lineEnd < 0 ? QString() : text.left(lineEnd);
    const QString sentence = text.mid(lineEnd + 1);
    const QString bold = FieldHtmlWithWordsInBold(sentence, {word});
    FUZZ_CHECK(!bold.contains(kFieldSeparator), fuzz::shown(bold));
    FUZZ_CHECK(FieldText(bold) == sentence, fuzz::shown(sentence) +
                                                QStringLiteral("\nin bold read back as\n") +
                                                fuzz::shown(FieldText(bold)));

    (void)FieldText(text);
    return 0;
}
