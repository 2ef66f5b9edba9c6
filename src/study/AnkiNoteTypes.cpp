/*
 * Defines the two note types an export uses and turns one into the JSON object of the collection's
 * note-type map. Each type is a function-local static built once on first call, so a pointer a
 * note keeps to it stays valid for the whole program. NoteTypeJson fills the fields, the single
 * card and its requirement from the type, and adds the fixed styling, revision time and formula
 * header and footer.
 */
#include "AnkiNoteTypes.h"

#include "AnkiIds.h"

#include <QJsonArray>

namespace lumeport {

namespace {

// When the fields, cards or styling last changed (seconds since 1970). An import replaces the
// learner's copy of a note type only when this is newer, so raise it with every change and
// leave it alone otherwise: a learner who restyled the cards keeps their style.
constexpr qint64 kNoteTypesRevised = 1797120000;

// The .nightMode and .night_mode rules recolour a card that sits inside an element of either
// class. The `.sentence b` rule colours the words FieldHtmlWithWordsInBold marks.
const QString kStyle = QStringLiteral(R"(.card {
  font-family: "Liberation Serif", "DejaVu Serif", serif;
  font-size: 24px;
  text-align: center;
  color: #1b1b1b;
  background-color: #fdfdfb;
}
.english { font-size: 28px; margin: 0.4em 0; }
.chinese {
  font-family: "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Microsoft YaHei", sans-serif;
  font-size: 22px;
  color: #333;
}
.note { font-size: 18px; color: #555; text-align: left; max-width: 36em; margin: 1em auto 0; }
.source { font-size: 14px; color: #999; margin-top: 1.2em; }
.word { font-size: 40px; }
.pron { font-family: "Charis SIL", "Doulos SIL", "DejaVu Sans", sans-serif; font-size: 22px; color: #555; }
.meaning { margin-top: 0.6em; }
.sentence { font-size: 20px; margin-top: 1em; color: #333; }
.sentence b { color: #1a5fb4; }
.nightMode .card, .night_mode .card { color: #e6e6e6; background-color: #2b2b2b; }
.nightMode .chinese, .nightMode .sentence, .nightMode .note, .nightMode .pron { color: #c8c8c8; }
.nightMode .sentence b { color: #8ab4f8; }
)");

// Without a recording the sentence's card asks for the English of its Chinese instead.
const QString kSentenceFront =
    QStringLiteral(R"({{#Audio}}<div class="listen">{{Audio}}</div>{{/Audio}}
{{^Audio}}<div class="chinese">{{Chinese}}</div>{{/Audio}})");

// A {{#Audio}} section shows only when the field is filled. The Chinese is repeated on the back
// only with audio, because without audio the front already showed it through FrontSide.
const QString kSentenceBack = QStringLiteral(R"({{FrontSide}}
<hr id=answer>
<div class="english">{{English}}</div>
{{#Audio}}<div class="chinese">{{Chinese}}</div>{{/Audio}}
{{#Note}}<div class="note">{{Note}}</div>{{/Note}}
<div class="source">{{Source}}</div>)");

// Audio holds either a sound tag or nothing, so it needs no section.
const QString kWordFront = QStringLiteral(R"(<div class="word">{{Word}}</div>
{{Audio}})");

const QString kWordBack = QStringLiteral(R"({{FrontSide}}
<hr id=answer>
{{#Pronunciation}}<div class="pron">{{Pronunciation}}</div>{{/Pronunciation}}
<div class="meaning">{{Meaning}}</div>
{{#Sentence}}<div class="sentence">{{Sentence}}</div>{{/Sentence}})");

// Each field's ord is its position in names, which must follow the SentenceField and WordField
// enums, since notes fill their fields by those indices.
QJsonArray fieldsJson(const QStringList& names) {
    QJsonArray fields;
    for (int i = 0; i < names.size(); ++i)
        fields.append(QJsonObject{{"name", names[i]},
                                  {"ord", i},
                                  {"sticky", false},
                                  {"rtl", false},
                                  {"font", "Liberation Sans"},
                                  {"size", 20},
                                  {"media", QJsonArray()}});
    return fields;
}

// There is one card, with ord 0, matching the "card 0" identity from which a note's card id is
// derived.
QJsonArray cardJson(const AnkiNoteType& type) {
    return {QJsonObject{{"name", type.cardName},
                        {"ord", 0},
                        {"qfmt", type.front},
                        {"afmt", type.back},
                        {"bqfmt", ""},
                        {"bafmt", ""},
                        {"did", QJsonValue::Null}}};
}

// Which fields the card needs (the older programs' rule; newer ones work it out themselves).
QJsonArray requirementsJson(const AnkiNoteType& type) {
    QJsonArray fields;
    for (int field : type.frontFields)
        fields.append(field);
    // The entry [0, "any", fields] means card 0 exists when any listed field is filled; for a
    // sentence, that is Chinese or Audio.
    return {QJsonArray{0, "any", fields}};
}

} // namespace

// Only the name goes into the id, so the same name gives the same id at every export, and renaming
// a type makes a new one.
qint64 AnkiNoteType::id() const {
    return StableId(IdentityDigest({QStringLiteral("note type"), name}));
}

const AnkiNoteType& SentenceNoteType() {
    static const AnkiNoteType type{QStringLiteral("Lumeport Sentence"),
                                   {QStringLiteral("English"), QStringLiteral("Chinese"),
                                    QStringLiteral("Audio"), QStringLiteral("Note"),
                                    QStringLiteral("Source")},
                                   QStringLiteral("Listen"),
                                   kSentenceFront,
                                   kSentenceBack,
                                   {SentenceField::Chinese, SentenceField::Audio}};
    return type;
}

// Word alone fills the front, so a word card exists even without a recording.
const AnkiNoteType& WordNoteType() {
    static const AnkiNoteType type{QStringLiteral("Lumeport Word"),
                                   {QStringLiteral("Word"), QStringLiteral("Pronunciation"),
                                    QStringLiteral("Meaning"), QStringLiteral("Sentence"),
                                    QStringLiteral("Audio")},
                                   QStringLiteral("Recall"),
                                   kWordFront,
                                   kWordBack,
                                   {WordField::Word, WordField::Audio}};
    return type;
}

QJsonObject NoteTypeJson(const AnkiNoteType& type, qint64 deckId) {
    // Type 0 is a standard (non-cloze) type, and sortf 0 sorts notes by their first field, English
    // or Word. The LaTeX header and footer wrap formula tags, which field text never forms,
    // because FieldHtml writes "[" as a reference.
    return {{"id", type.id()},
            {"name", type.name},
            {"type", 0},
            {"mod", kNoteTypesRevised},
            {"usn", 0},
            {"sortf", 0},
            {"did", deckId},
            {"tmpls", cardJson(type)},
            {"flds", fieldsJson(type.fields)},
            {"css", kStyle},
            {"latexPre", "\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n"
                         "\\usepackage[utf8]{inputenc}\n\\usepackage{amssymb,amsmath}\n"
                         "\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n"
                         "\\begin{document}\n"},
            {"latexPost", "\\end{document}"},
            {"latexsvg", false},
            {"req", requirementsJson(type)},
            {"tags", QJsonArray()},
            {"vers", QJsonArray()}};
}

} // namespace lumeport
