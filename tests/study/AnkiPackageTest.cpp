// Decks for the flashcard program, read back with the unzip and sqlite3 tools: everything its
// importer needs is there, every sound a note plays is in the package, ids stay the same from
// one export to the next, any text comes back as it went in, and an export that does not finish
// leaves nothing behind.

#include "AnkiPackage.h"

#include "AnkiFieldText.h"
#include "ApkgReader.h"
#include "support/ToneWave.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace lumeport;

namespace {

// A mono 16-bit WAV of a 440 Hz tone: a lesson's media or a word's recording.
QByteArray toneWav(double seconds) {
    return ToneWave(22050, seconds, 440, 8000);
}

// Parent folders are created first. The result is true only when the file opened and every byte
// was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Field names come in the order of the note type's "flds" array; a missing array gives an empty
// list.
QStringList fieldNames(const QJsonObject& noteType) {
    QStringList names;
    for (const QJsonValue& field : noteType["flds"].toArray())
        names.append(field["name"].toString());
    return names;
}

// Gives an empty object when no note type has that name, so the later field comparisons fail
// instead of crashing.
QJsonObject noteTypeNamed(const QJsonObject& models, const QString& name) {
    for (const QJsonValue& type : models)
        if (type["name"] == name) return type.toObject();
    return {};
}

// Every path the fixture uses lives in dir_, so each test starts from a fresh folder. SetUp writes
// a 10-second lesson clip and a 0.6-second word recording, and stops the test if either write
// fails.
class AnkiPackageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(writeFile(lesson(), toneWav(10)));
        ASSERT_TRUE(writeFile(recording(), toneWav(0.6)));
    }
    // Only this lesson file and the city recording exist. The lesson-2 media and morning.wav named
    // in sample() are never written.
    QString lesson() const { return dir_.filePath("Sound/Wandervale/1.wav"); }
    QString recording() const { return dir_.filePath("Word/c/city.wav"); }
    QString output() const { return dir_.filePath("deck.apkg"); }
    // Hidden entries are listed too, so any temporary file an export leaves behind would show up
    // in a comparison.
    QStringList folderEntries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Sentences with and without a stretch of media, one whose media is gone, a word with a
    // recording and one without.
    AnkiExport sample() const {
        AnkiExport e;
        e.deckName = "Lumeport::Wandervale";
        e.outputPath = output();
        // The first two sentences have stretches inside the 10-second clip. The third has a zero
        // stretch, and the fourth points at missing media. That leaves two clips from sentences.
        e.sentences = {
            {"Wandervale", 1, 1, "Good morning!", "早上好！", "", lesson(), 0.5, 1.21},
            {"Wandervale", 1, 2, "I like the city.", "我喜欢这座城市。", "a note", lesson(), 1.7,
             2.54},
            {"Wandervale", 1, 3, "No time here.", "这里没有时间。", "", lesson(), 0, 0},
            {"Wandervale", 2, 1, "Its media is gone.", "它的媒体不见了。", "",
             dir_.filePath("Sound/Wandervale/2.wav"), 1, 2},
        };
        // Only city has a recording on disk, which makes three clips in all. Its form "Cities" is
        // what the sentence field must bold.
        e.words = {
            {"city", "ˈsɪti", "城市", "Cities are big.", "Cities", recording()},
            {"morning", "", "早上", "Good morning!", "", dir_.filePath("Word/m/morning.wav")},
        };
        return e;
    }

    QTemporaryDir dir_;
};

TEST_F(AnkiPackageTest, WritesWhatTheImporterReads) {
    std::vector<std::pair<int, int>> steps;
    // The progress callback keeps every (done, total) pair for the ordering checks below.
    const AnkiExportResult result = WriteAnkiPackage(sample(), {[&](int done, int total) {
                                                         steps.push_back({done, total});
                                                     }});
    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_EQ(result.sentences, 4);
    EXPECT_EQ(result.words, 2);
    EXPECT_EQ(result.clips, 3); // two sentences and the word with a recording
    ASSERT_EQ(result.warnings.size(), 1);
    // The single warning must name the missing lesson-2 media file.
    EXPECT_TRUE(result.warnings[0].contains("2.wav")) << qPrintable(result.warnings[0]);
    ASSERT_FALSE(steps.empty());
    // Sorted pairs mean progress never goes back. The last report, 6 of 6, matches the four
    // sentences and two words.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), std::pair(6, 6));

    const ApkgReader package(output());
    ASSERT_TRUE(package.error().isEmpty()) << qPrintable(package.error());
    // The package holds the collection, the media map and three numbered files, one per clip.
    EXPECT_EQ(QSet<QString>(package.entries().begin(), package.entries().end()),
              (QSet<QString>{"collection.anki2", "media", "0", "1", "2"}));
    EXPECT_EQ(package.query("select name from sqlite_master where type = 'table' order by name"),
              (QStringList{"cards", "col", "graves", "notes", "revlog"}));
    EXPECT_EQ(package.query("select count(*) from sqlite_master where type = 'index'"),
              QStringList{"7"});
    EXPECT_EQ(package.query("select ver from col"), QStringList{"11"});

    const QJsonObject models = package.collectionJson("models");
    const QJsonObject sentenceType = noteTypeNamed(models, "Lumeport Sentence");
    const QJsonObject wordType = noteTypeNamed(models, "Lumeport Word");
    EXPECT_EQ(fieldNames(sentenceType),
              (QStringList{"English", "Chinese", "Audio", "Note", "Source"}));
    EXPECT_EQ(fieldNames(wordType),
              (QStringList{"Word", "Pronunciation", "Meaning", "Sentence", "Audio"}));
    // Every field a card shows is a field of its note.
    const QRegularExpression reference(R"(\{\{[#^/]?([^}]+)\}\})");
    // Each note type's first card template is checked. The pattern captures the name inside {{…}},
    // after an optional #, ^ or /. FrontSide is the one name allowed that is not a field.
    for (const QJsonObject& type : {sentenceType, wordType}) {
        const QJsonObject card = type["tmpls"][0].toObject();
        for (const QString& side : {card["qfmt"].toString(), card["afmt"].toString()})
            for (const auto& match : reference.globalMatch(side)) {
                const QString field = match.captured(1);
                EXPECT_TRUE(field == "FrontSide" || fieldNames(type).contains(field))
                    << qPrintable(field);
            }
    }

    const QJsonObject decks = package.collectionJson("decks");
    QString deckId;
    // The deck's id is its key in the decks JSON, found by the deck's name.
    for (auto deck = decks.begin(); deck != decks.end(); ++deck)
        if (deck.value().toObject()["name"] == "Lumeport::Wandervale") deckId = deck.key();
    ASSERT_FALSE(deckId.isEmpty());
    // One card per note, all six in that deck, and no card pointing at a missing note. The
    // expected row reads "6|6|id|id|0".
    EXPECT_EQ(package.query("select count(*), count(distinct nid), min(did), max(did), "
                            "sum(nid not in (select id from notes)) from cards"),
              QStringList{"6|6|" + deckId + "|" + deckId + "|0"});

    // Every sound a note plays is in the media map, stored in the package as an MP3.
    const QJsonObject media = package.mediaMap();
    std::map<QString, QString> fileOfName;
    // The media map goes from package file name to sound name, so it is inverted here to find a
    // sound's file.
    for (auto entry = media.begin(); entry != media.end(); ++entry)
        fileOfName[entry.value().toString()] = entry.key();
    const QRegularExpression sound(R"(\[sound:([^\]]+)\])");
    int sounds = 0;
    for (const ApkgNote& note : package.notes()) {
        // Note types are keyed by their id written as a string.
        const QJsonObject type = models[QString::number(note.typeId)].toObject();
        EXPECT_EQ(note.fields.size(), fieldNames(type).size()) << qPrintable(note.guid);
        for (const auto& match : sound.globalMatch(note.fields.join(' '))) {
            ++sounds;
            ASSERT_TRUE(fileOfName.count(match.captured(1))) << qPrintable(match.captured(1));
            const QByteArray mp3 = package.file(fileOfName[match.captured(1)]);
            ASSERT_GE(mp3.size(), 2);
            // Each stored sound must begin with an MPEG frame sync: byte 0xff, then a byte whose
            // top three bits are set.
            EXPECT_TRUE(quint8(mp3[0]) == 0xff && (quint8(mp3[1]) & 0xe0) == 0xe0);
        }
        if (note.fields.value(0) == "city") {
            // The word note's sentence field shows the form met there in bold.
            EXPECT_EQ(note.fields.value(3), "<b>Cities</b> are big.");
        }
    }
    // Three sounds played and three files stored means each clip is played once and nothing extra
    // is packed.
    EXPECT_EQ(sounds, 3);
    EXPECT_EQ(fileOfName.size(), 3u);
}

TEST_F(AnkiPackageTest, ExportingAgainKeepsEveryId) {
    AnkiExport first = sample();
    ASSERT_TRUE(WriteAnkiPackage(first).ok);
    AnkiExport second = sample();
    second.outputPath = dir_.filePath("again.apkg");
    // The second export has the sentences in reverse order, one new sentence and an edited word
    // meaning. Each note is matched by guid, and its id must not change.
    std::reverse(second.sentences.begin(), second.sentences.end());
    second.sentences.push_back({"Wandervale", 3, 1, "A new one.", "新的。", "", "", 0, 0});
    second.words.front().meaning = "城市；都市"; // edited since: the same note, updated
    ASSERT_TRUE(WriteAnkiPackage(second).ok);

    const ApkgReader before(first.outputPath), after(second.outputPath);
    auto ids = [](const ApkgReader& package) {
        std::map<QString, qint64> idOfGuid;
        for (const ApkgNote& note : package.notes())
            idOfGuid[note.guid] = note.id;
        return idOfGuid;
    };
    const std::map<QString, qint64> old = ids(before), renewed = ids(after);
    // Only the added sentence is new.
    EXPECT_EQ(renewed.size(), old.size() + 1);
    for (const auto& [guid, id] : old) {
        ASSERT_TRUE(renewed.count(guid)) << qPrintable(guid);
        EXPECT_EQ(renewed.at(guid), id);
    }
    // Cards are compared only for the notes of the first export, so the new note's card is left
    // out of the comparison.
    const QString cards = "select id, nid from cards where nid in (%1) order by id";
    QStringList oldIds;
    for (const auto& entry : old)
        oldIds.append(QString::number(entry.second));
    EXPECT_EQ(before.query(cards.arg(oldIds.join(','))), after.query(cards.arg(oldIds.join(','))));
    // Note type ids and deck ids must also be the same in both packages.
    EXPECT_EQ(before.collectionJson("models").keys(), after.collectionJson("models").keys());
    EXPECT_EQ(before.collectionJson("decks").keys(), after.collectionJson("decks").keys());
    auto soundNames = [](const ApkgReader& package) {
        QStringList names;
        for (const QJsonValue& name : package.mediaMap())
            names.append(name.toString());
        names.sort();
        return names;
    };
    EXPECT_EQ(soundNames(before), soundNames(after)) << "the same sounds under the same names";
}

// Whatever the text, the note's fields read back as the text, field for field: quotes and
// HTML's own characters, the field separator itself, line breaks, tags the flashcard program
// would act on, characters beyond 16 bits.
TEST_F(AnkiPackageTest, AnyTextReadsBackFieldForField) {
    // The pieces include the field separator itself and a NUL character, besides markup and
    // template syntax.
    const QStringList pieces{"a",
                             "Z",
                             " ",
                             "\"",
                             "'",
                             "<",
                             ">",
                             "&",
                             "&amp;",
                             "<b>x</b>",
                             "\t",
                             "\n",
                             "\r\n",
                             "[sound:x.mp3]",
                             "{{English}}",
                             "😀",
                             "中文",
                             "\u00a0",
                             "&#31;",
                             "\\",
                             "·",
                             QString(QChar(0)),
                             QString(kFieldSeparator)};
    // A fixed seed makes every run build the same texts, so a failure can be repeated.
    std::mt19937 random(20261213);
    auto text = [&] {
        QString t;
        // Zero to seven pieces each time, so empty text is covered too.
        for (int n = int(random() % 8); n > 0; --n)
            t += pieces[int(random() % pieces.size())];
        return t;
    };
    AnkiExport e;
    e.outputPath = output();
    std::vector<QStringList> expected;
    for (int i = 1; i <= 150; ++i) {
        // Even the course is random text. The Source field is expected as course, lesson and index
        // joined by " · ", and Audio is expected empty because there is no media path.
        const AnkiSentence s{text(), i, 1, text(), text(), text(), "", 0, 0};
        e.sentences.push_back(s);
        expected.push_back({s.english, s.chinese, "", s.note,
                            QString("%1 · %2 · %3").arg(s.course).arg(s.lesson).arg(s.index)});
        // The number appended keeps every headword different even when the random text is empty.
        const AnkiWord w{text() + QString::number(i), text(), text(), text(), "", ""};
        e.words.push_back(w);
        expected.push_back({w.headword, w.pronunciation, w.meaning, w.sentence, ""});
    }
    const AnkiExportResult result = WriteAnkiPackage(e);
    ASSERT_TRUE(result.ok) << qPrintable(result.error);

    std::vector<QStringList> readBack;
    for (const ApkgNote& note : ApkgReader(output()).notes()) {
        QStringList fields;
        for (const QString& html : note.fields)
            fields.append(FieldText(html));
        readBack.push_back(fields);
    }
    // Both lists are sorted, so only the content is compared, not the order of the notes.
    std::sort(expected.begin(), expected.end());
    std::sort(readBack.begin(), readBack.end());
    EXPECT_EQ(readBack, expected);
}

TEST_F(AnkiPackageTest, AnExportThatDoesNotFinishLeavesNoFile) {
    // An existing file at the output path must come through both failed exports unchanged.
    ASSERT_TRUE(writeFile(output(), "the learner's older deck"));
    const QStringList before = folderEntries();

    std::atomic_bool cancel = false;
    // The first progress report sets the flag, so the export stops partway through.
    const AnkiExportResult cancelled =
        WriteAnkiPackage(sample(), {[&](int, int) { cancel = true; }, &cancel});
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.cancelled);

    AnkiExport nowhere = sample();
    // A folder that does not exist makes the write fail, and the error must name the file.
    nowhere.outputPath = dir_.filePath("no/such/folder/deck.apkg");
    const AnkiExportResult failed = WriteAnkiPackage(nowhere);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains("deck.apkg")) << qPrintable(failed.error);

    // Neither attempt may add, remove or leave a temporary entry in the folder.
    EXPECT_EQ(folderEntries(), before);
    QFile old(output());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the learner's older deck");
}

TEST(FieldHtmlWithWordsInBold, MarksWholeWordsInAnyCase) {
    struct Case {
        QString sentence;
        QStringList words;
        QString html;
    };
    // Words are matched whole and in any case. "Velocity" holds no match, and & is escaped. The
    // longer "don't" wins over "don", and an empty word marks nothing.
    const Case cases[] = {
        {"The city, the City.", {"city"}, "The <b>city</b>, the <b>City</b>."},
        {"Velocity is not a city", {"city"}, "Velocity is not a <b>city</b>"},
        {"Cities & towns", {"city", "Cities"}, "<b>Cities</b> &amp; towns"},
        {"don't stop", {"don", "don't"}, "<b>don't</b> stop"},
        {"Nothing here", {"", "word"}, "Nothing here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldHtmlWithWordsInBold(c.sentence, c.words), c.html);
}

} // namespace
