// The deck gathered from a ProgramDir: graded sentences as their lessons say them now, with the
// learner's note and their stretch of the media; every sentence when asked; the notebook's
// words with the sentence they were met in, the form met there and their recording; a course
// chosen keeps only what belongs to it.

#include "AnkiDeck.h"

#include "StudyTestSupport.h"

#include <gtest/gtest.h>

using namespace lumeport;
using namespace lumeport::testing;

namespace {

const Instant kNow = utc(2025, 3, 14, 8);

using Place = std::tuple<QString, int, int>; // course, lesson, sentence

std::vector<Place> placesOf(const AnkiDeck& deck) {
    std::vector<Place> places;
    for (const AnkiSentence& s : deck.request.sentences)
        places.emplace_back(s.course, s.lesson, s.index);
    return places;
}

QStringList headwordsOf(const AnkiDeck& deck) {
    QStringList words;
    for (const AnkiWord& w : deck.request.words)
        words << w.headword;
    words.sort();
    return words;
}

// "cities" is a form of "city"; the dictionary knows no other word.
QString lookUp(const QString& word) {
    return word.compare("cities", Qt::CaseInsensitive) == 0 ? QStringLiteral("city") : QString();
}

StudySentence met(const QString& course, int lesson, int n, const QString& english) {
    return {course, lesson, n, english, {}, {}, {}};
}

class AnkiDeckTest : public StudyDir {
protected:
    void SetUp() override {
        StudyDir::SetUp();
        write("SETTING/BookList/Films.dat", "^One^Two^");
        write("SETTING/BookList/Talks.dat", "^One^");
        write("Book/Films/1.dat", "*^Line^ ^one^.^#一。#1#2######"
                                  "*^Big^ ^cities^.^#大城市。#3#4.5#a note#####"
                                  "*^Line^ ^three^.^#三。#5#6######*");
        write("Book/Films/2.dat", "*^Said^ ^now^.^#现在说的。#1#2######*");
        write("Book/Talks/1.dat", "*^Hello^ ^there^.^#你好。#0#1######*");
        write("Sound/Films/1.mp3", "media");
        write("Word/c/city.wav", "recording");
        StudyRecord record(programDir());
        ASSERT_TRUE(record.gradeSentence(met("Films", 1, 2, "Big cities."), Rating::Again, kNow));
        // Graded before the learner retimed and retyped the line in the script.
        ASSERT_TRUE(record.gradeSentence(met("Films", 2, 1, "Said once."), Rating::Hard, kNow));
        ASSERT_TRUE(record.gradeSentence(met("Talks", 1, 1, "Hello there."), Rating::Good, kNow));
        ASSERT_TRUE(record.meetWord({"city", "ˈsɪti", "n. 城市\r\n二 市区\r\n"},
                                    met("Films", 1, 2, "Big cities."), kNow));
        ASSERT_TRUE(record.meetWord({"hello", "həˈləʊ", "你好"}, met("Talks", 1, 1, "Hello there."),
                                    kNow + std::chrono::minutes{1}));
    }
    void write(const QString& relative, const QString& text) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, text.toUtf8());
    }
};

TEST_F(AnkiDeckTest, EachScopeHoldsItsSentencesAndWords) {
    const struct {
        AnkiDeckScope scope;
        const char* deckName;
        std::vector<Place> sentences;
        QStringList words;
    } cases[] = {
        {{}, "Lumeport", {{"Films", 1, 2}, {"Talks", 1, 1}}, {"city", "hello"}},
        {{"Films", false}, "Lumeport::Films", {{"Films", 1, 2}}, {"city"}},
        {{"Talks", true}, "Lumeport::Talks", {{"Talks", 1, 1}}, {"hello"}},
        {{"Films", true},
         "Lumeport::Films",
         {{"Films", 1, 1}, {"Films", 1, 2}, {"Films", 1, 3}, {"Films", 2, 1}},
         {"city"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scope.course.toStdString() + (c.scope.everySentence ? " all" : ""));
        const AnkiDeck deck = MakeAnkiDeck(programDir(), c.scope, lookUp);
        ASSERT_TRUE(deck.ok) << deck.error.toStdString();
        EXPECT_EQ(deck.request.deckName, c.deckName);
        EXPECT_EQ(placesOf(deck), c.sentences);
        EXPECT_EQ(headwordsOf(deck), c.words);
    }
}

TEST_F(AnkiDeckTest, NotesComeFromTheScriptAsItStandsAndAChangedSentenceIsLeftOut) {
    const AnkiDeck deck = MakeAnkiDeck(programDir(), {}, lookUp);
    ASSERT_TRUE(deck.ok) << deck.error.toStdString();
    ASSERT_EQ(deck.request.sentences.size(), 2u);
    const AnkiSentence& big = deck.request.sentences[0];
    EXPECT_EQ(big.english, "Big cities.");
    EXPECT_EQ(big.chinese, "大城市。");
    EXPECT_EQ(big.note, "a note");
    EXPECT_EQ(big.mediaPath, dir.filePath("Sound/Films/1.mp3"));
    EXPECT_EQ(big.start, 3.0);
    EXPECT_EQ(big.end, 4.5);
    EXPECT_TRUE(deck.request.sentences[1].mediaPath.isEmpty()); // Talks has no media

    const QString warnings = deck.warnings.join('\n');
    EXPECT_TRUE(warnings.contains("Films, lesson 2, sentence 1") && warnings.contains("Said once."))
        << warnings.toStdString();

    ASSERT_EQ(deck.request.words.size(), 2u);
    const AnkiWord& hello = deck.request.words[0]; // the newest word first
    const AnkiWord& city = deck.request.words[1];
    EXPECT_EQ(city.headword, "city");
    EXPECT_EQ(city.pronunciation, "ˈsɪti");
    EXPECT_EQ(city.meaning, "n. 城市\n二 市区"); // as the dictionary gave it, no blank line after
    EXPECT_EQ(city.sentence, "Big cities.");
    EXPECT_EQ(city.form, "cities");
    EXPECT_EQ(city.recordingPath, dir.filePath("Word/c/city.wav"));
    EXPECT_EQ(hello.sentence, "Hello there.");
    EXPECT_EQ(hello.form, ""); // the headword stands there itself
    EXPECT_EQ(hello.recordingPath, "");
}

TEST_F(AnkiDeckTest, WhatCannotBeReadIsAnErrorThatNamesIt) {
    const AnkiDeck unknown = MakeAnkiDeck(programDir(), {"Nowhere", false});
    EXPECT_FALSE(unknown.ok);
    EXPECT_TRUE(unknown.error.contains("Nowhere")) << unknown.error.toStdString();

    QFile::remove(dir.filePath("Book/Films/2.dat"));
    const AnkiDeck noScript = MakeAnkiDeck(programDir(), {"Films", true});
    EXPECT_FALSE(noScript.ok);
    EXPECT_TRUE(noScript.error.contains("2.dat")) << noScript.error.toStdString();
    // Only what was graded is asked for: the sentence of the missing script is left out.
    EXPECT_TRUE(MakeAnkiDeck(programDir(), {"Films", false}).ok);

    writeBytes(recordPath(), "not a study record");
    const AnkiDeck damaged = MakeAnkiDeck(programDir(), {});
    EXPECT_FALSE(damaged.ok);
    EXPECT_TRUE(damaged.error.contains("study.db")) << damaged.error.toStdString();
}

TEST_F(AnkiDeckTest, ACancelledDeckIsNotOkAndSaysNoError) {
    const std::atomic_bool cancel = true;
    const AnkiDeck deck = MakeAnkiDeck(programDir(), {"", true}, {}, &cancel);
    EXPECT_FALSE(deck.ok);
    EXPECT_TRUE(deck.error.isEmpty());
}

TEST(WordFormIn, FindsTheFormTheDictionaryLeadsToTheHeadword) {
    const struct {
        const char* sentence;
        const char* headword;
        const char* form;
    } cases[] = {
        {"Big cities.", "city", "cities"},
        {"The City is big; cities too.", "city", ""}, // the headword itself is there
        {"Nothing here.", "city", ""},
        {"Cities' lights.", "city", "Cities"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordFormIn(c.sentence, c.headword, lookUp), c.form) << c.sentence;
    EXPECT_EQ(WordFormIn("Big cities.", "city", {}), ""); // no dictionary, no form
}

} // namespace
