// The review tab as a learner meets it: the sentences they got wrong in dictation and the words
// they looked up come back the next day; a round hears or shows each one, reveals it with
// Space and grades it with 1 to 4 until nothing is due; the calendar counts the day's reviews;
// the notebook lists the words with the sentences they were met in.

#include "ReviewView.h"

#include "DueForecastChart.h"
#include "LocalDays.h"
#include "NotebookModel.h"
#include "RetentionChoice.h"
#include "ReviewCardPanel.h"
#include "ReviewHeatMap.h"
#include "ReviewRound.h"
#include "ReviewSection.h"
#include "SentenceClipPlayer.h"
#include "StudyRecord.h"
#include "StudySession.h"
#include "ViewMode.h"
#include "WordForms.h"
#include "support/ProgramFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace lumeport;
using namespace std::chrono_literals;

namespace {

// A weekday morning in the middle of the year; the learner's own time zone decides its day.
const Instant kFirstDay{std::chrono::sys_days{std::chrono::year{2026} / 6 / 10} + 9h};

class ReviewViewTest : public ProgramFixture {
protected:
    void startAt(Instant now) {
        start();
        setClock(now);
    }
    void setClock(Instant now) {
        now_ = now;
        program().study().SetClock([this] { return now_; });
    }
    ReviewView& review() { return program().review(); }
    ReviewSection& section() { return review().reviewSection(); }
    ReviewCardPanel& card() { return *section().card(); }
    QDate today() { return localDay(now_, program().study().Zone()); }

    void openTab(ViewMode view) { click(form().Label1[IndexOf(view)]); }
    // A key as the learner presses it: to whatever has the keyboard in the window.
    void press(int key) {
        QWidget* target = focused() ? focused() : form().widget();
        QTest::keyClick(target, Qt::Key(key));
    }
    void clickButton(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Looks up word tile n of the sentence shown and puts it in the notebook.
    void noteWord(int tile) {
        click(form().WriteWordLabel[tile]);
        click(form().NotebookLinkLabel);
    }
    void dictateWrongThenRight(const QString& english) {
        auto* box = static_cast<QPlainTextEdit*>(form().Text1->widget());
        QTest::keyClicks(box, "zzz");
        QTest::keyClick(box, Qt::Key_Return);
        box->clear();
        QTest::keyClicks(box, english);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString heading() { return card().heading()->text(); }

    Instant now_ = kFirstDay;
};

// ---- the learner's day

TEST_F(ReviewViewTest, MistakesAndLookUpsComeBackTheNextDayAndARoundClearsThem) {
    copySampleCourse();
    startAt(kFirstDay);
    openTab(ViewMode::Dictation);
    dictateWrongThenRight("Good morning!");
    dictateWrongThenRight("Good morning.");
    openTab(ViewMode::Play); // sentence 3: "I'm Lily. What's your name?"
    noteWord(10);            // name
    click(form().Command18); // "My name is Tom."
    noteWord(1);             // My
    click(form().Command18); // "Nice to meet you, Tom."
    noteWord(5);             // meet

    setClock(kFirstDay + 24h);
    openTab(ViewMode::Review);
    EXPECT_EQ(section().counts()->text(), "今天到期：句子 2 个，单词 3 个");
    EXPECT_FALSE(section().card()->isVisible());

    // The words first (due since they were met), each blanked, then revealed and heard.
    press(Qt::Key_Space);
    const struct {
        const char* headword;
        const char* recording;
    } words[] = {{"name", "Word/n/name.wav"}, {"my", "Word/m/my.wav"}, {"meet", "Word/m/meet.wav"}};
    for (const auto& w : words) {
        ASSERT_TRUE(heading().startsWith("单词")) << w.headword;
        EXPECT_TRUE(card().english()->text().contains("______")) << w.headword;
        EXPECT_FALSE(card().english()->text().contains(w.headword, Qt::CaseInsensitive));
        EXPECT_FALSE(card().word()->isVisible());
        EXPECT_FALSE(card().gradeButton(1)->isVisible()); // no grade before the answer
        press(Qt::Key_1);
        ASSERT_TRUE(heading().startsWith("单词"));
        press(Qt::Key_Space);
        EXPECT_TRUE(card().word()->text().startsWith(w.headword));
        EXPECT_EQ(wordPlayer_.file, path(w.recording));
        EXPECT_TRUE(card().gradeButton(4)->text().startsWith("简单 "));
        press(Qt::Key_4);
    }

    // Then the sentences, heard from their start with their text hidden, revealed by Space.
    const struct {
        const char* english;
        double start;
    } sentences[] = {{"Good morning!", 0.5}, {"Good morning.", 1.71}};
    for (const auto& s : sentences) {
        ASSERT_TRUE(heading().startsWith("句子")) << s.english;
        EXPECT_FALSE(card().english()->isVisible());
        EXPECT_EQ(wordPlayer_.file, path("Sound/Wandervale/1.wmv"));
        EXPECT_DOUBLE_EQ(wordPlayer_.position, s.start);
        EXPECT_TRUE(review().clips().playing());
        press(Qt::Key_Space);
        EXPECT_TRUE(card().english()->isVisible());
        EXPECT_EQ(card().english()->text(), s.english);
        EXPECT_EQ(card().chinese()->text(), s.english[12] == '!' ? "早上好！" : "早上好。");
        press(Qt::Key_4);
    }

    EXPECT_FALSE(section().card()->isVisible());
    EXPECT_EQ(section().counts()->text(), "今天到期：句子 0 个，单词 0 个");
    EXPECT_TRUE(section().status()->text().startsWith("这一轮复习了 5 张卡片。"));
    EXPECT_TRUE(section().status()->text().contains("下一张"));
    EXPECT_EQ(section().heatMap()->today(), today());
    EXPECT_EQ(section().heatMap()->CountOn(today()), 5);
    EXPECT_EQ(section().heatMap()->CountOn(today().addDays(-1)), 2); // the dictation's grades
    ASSERT_EQ(section().forecast()->days().size(), 30u);
    EXPECT_EQ(section().forecast()->days().front().count, 0);
}

TEST_F(ReviewViewTest, TheKeysActOnlyWhileTheTabIsShownAndTheAnswerIsOpen) {
    copySampleCourse();
    startAt(kFirstDay);
    noteWord(3); // "morning"
    openTab(ViewMode::Review);
    clickButton(section().startButton());
    ASSERT_TRUE(review().round().running());
    press(Qt::Key_Space);
    ASSERT_TRUE(review().round().answerShown());

    openTab(ViewMode::Play);
    press(Qt::Key_3);
    openTab(ViewMode::Review);
    EXPECT_TRUE(review().round().running()); // the key went to the play view, not the round
    EXPECT_TRUE(program().study().record()->reviewsOf(review().round().card()->id).empty());

    clickButton(card().gradeButton(3)); // a click leaves the keys with the tab
    EXPECT_FALSE(review().round().running());
    EXPECT_EQ(program().study().record()->reviewsOf(1).size(), 1u);
    EXPECT_TRUE(section().status()->text().contains("10分钟后到期"));
}

TEST_F(ReviewViewTest, TheLearnersAimForTheScheduleIsChosenAndKept) {
    copySampleCourse();
    startAt(kFirstDay);
    openTab(ViewMode::Review);
    QComboBox* box = section().retention()->box();
    EXPECT_EQ(box->currentText(), "90%");

    clickButton(box); // the list opens; Home goes to "80%", Enter chooses it
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(program().study().DesiredRetention(), 0.80);
    EXPECT_DOUBLE_EQ(StudyRecord(dir_.path()).desiredRetention(), 0.80); // on disk
    EXPECT_EQ(box->currentText(), "80%");
}

// ---- a round's cards

class ReviewCardTest : public ReviewViewTest {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText(
            "Book/Wandervale/1.dat",
            "*^Thanks^,^ ^I^ ^thank^ ^you^ ^for^ ^thanking^ ^me^.^#谢谢，我感谢你谢我。#1#2.5######"
            "*^Thanksgiving^ ^is^ ^near^.^#感恩节快到了。#3#4######*");
        writeText("lib.dll", "$thank[θæŋk]v. 感谢\r\n$near[nɪə]adj. 近的\r\n$");
        writeFile("Word/t/thank.wav", "a recording");
        startAt(kFirstDay);
    }
};

TEST_F(ReviewCardTest, AWordCardBlanksEveryFormOfItsWordAndNothingElse) {
    noteWord(6); // "thank"
    openTab(ViewMode::Review);
    press(Qt::Key_Space);
    const QString front = card().english()->text();
    EXPECT_EQ(front.count("______"), 3) << front.toStdString(); // Thanks, thank, thanking
    EXPECT_FALSE(front.contains("hank")) << front.toStdString();
    EXPECT_TRUE(front.contains("I ")) << front.toStdString();
    EXPECT_EQ(card().chinese()->text(), "谢谢，我感谢你谢我。");
    press(Qt::Key_Space);
    const QString back = card().english()->text();
    for (const char* form : {"Thanks", "thank", "thanking"})
        EXPECT_TRUE(back.contains(QString("<u>%1</u>").arg(form))) << back.toStdString();
    EXPECT_EQ(card().word()->text().left(5), "thank");
    EXPECT_EQ(wordPlayer_.file, path("Word/t/thank.wav"));
}

TEST_F(ReviewCardTest, ASentenceWhoseMediaIsMissingIsToldAndReviewedByItsText) {
    program().study().GradeSentence(StudySentenceOf(form().state, 1), Rating::Again);
    setClock(kFirstDay + 1h);
    openTab(ViewMode::Review);
    press(Qt::Key_Space);
    ASSERT_TRUE(review().round().running());
    EXPECT_TRUE(card().problem()->isVisible());
    EXPECT_EQ(card().problem()->text(),
              "找不到这一课的媒体文件 Sound/Wandervale/1.wmv，只能看文字复习。");
    EXPECT_FALSE(review().clips().playing());
    press(Qt::Key_Space);
    EXPECT_EQ(card().english()->text(), "Thanks, I thank you for thanking me.");
    press(Qt::Key_2);
    EXPECT_FALSE(review().round().running());
}

// ---- the notebook

class NotebookTest : public ReviewViewTest {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^第2课：Two^");
        writeText("Book/Wandervale/1.dat", "*^Go^ ^home^.^#回家。#1#2######"
                                           "*^Going^ ^out^?^#出去？#3#4######*");
        writeText("Book/Wandervale/2.dat", "*^Go^ ^on^!^#继续！#1#2######*");
        writeText("lib.dll", "$go[ɡəʊ]v. 去\r\n$home[həʊm]n. 家\r\n$out[aʊt]adv. 出\r\n$");
        startAt(kFirstDay);
        // Met where the sentences stand, as the popup's link puts words in the notebook.
        meet({"go", "ɡəʊ", "v. 去"}, "Wandervale", 1, 1, "Go home.");
        setClock(kFirstDay + 2h);
        meet({"go", "ɡəʊ", "v. 去"}, "Wandervale", 2, 1, "Go on!");
        meet({"home", "həʊm", "n. 家"}, "Wandervale", 1, 1, "Go home.");
        program().review().SetPlaySentence([this](const LessonPlace& place, int sentence) {
            played_ << qMakePair(place, sentence);
        });
        openTab(ViewMode::Review);
        clickButton(review().sectionButton(ReviewView::Section::Notebook));
    }
    void meet(const DictionaryWord& word, const QString& course, int lesson, int sentence,
              const QString& english) {
        program().study().MeetWord(word, {course, lesson, sentence, english, {}, {}, {}});
    }
    NotebookModel& model() { return *review().notebookSection().model(); }
    QTreeView& tree() { return *review().notebookSection().tree(); }
    void clickRow(const QModelIndex& index) {
        const QRect row = tree().visualRect(index);
        ASSERT_TRUE(row.isValid());
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, row.center());
    }
    QString cell(int row, NotebookModel::Column column) {
        return model().index(row, column).data().toString();
    }

    QList<QPair<LessonPlace, int>> played_;
};

TEST_F(NotebookTest, ItListsTheWordsWithTheirSentencesAndAClickOnOnePlaysIt) {
    EXPECT_EQ(review().notebookSection().summary()->text(), "生词本：共 2 个单词");
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(cell(0, NotebookModel::Headword), "home"); // newest first
    EXPECT_EQ(cell(1, NotebookModel::Headword), "go");
    EXPECT_EQ(cell(1, NotebookModel::Pronunciation), "[ɡəʊ]");
    EXPECT_EQ(cell(1, NotebookModel::Meaning), "v. 去");
    EXPECT_EQ(cell(1, NotebookModel::TimesMet), "2");
    EXPECT_EQ(cell(1, NotebookModel::NextDue), "今天");

    const QModelIndex go = model().index(1, 0);
    clickRow(go);
    ASSERT_TRUE(tree().isExpanded(go));
    ASSERT_EQ(model().rowCount(go), 2);
    EXPECT_TRUE(model().index(0, 0, go).data().toString().contains("Go on!")); // newest first
    EXPECT_TRUE(model().index(1, 0, go).data().toString().contains("Wandervale · 第1课 · 第1句"));
    clickRow(model().index(0, 0, go));
    clickRow(model().index(1, 0, go));
    const QList<QPair<LessonPlace, int>> expected{{{"Wandervale", 2}, 1}, {{"Wandervale", 1}, 1}};
    EXPECT_EQ(played_, expected);
}

TEST_F(NotebookTest, AWordTakenOutIsNamedAndCanBePutBackAsItWas) {
    clickRow(model().index(1, NotebookModel::Meaning)); // "go"
    EXPECT_EQ(review().notebookSection().removeButton()->text(), "把“go”移出生词本");
    press(Qt::Key_Delete);
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(cell(0, NotebookModel::Headword), "home");
    EXPECT_EQ(review().notebookSection().removal()->text(), "已把“go”移出生词本。");
    EXPECT_FALSE(program().study().InNotebook("go"));

    clickButton(review().notebookSection().undoButton());
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(cell(1, NotebookModel::Headword), "go");
    EXPECT_EQ(cell(1, NotebookModel::TimesMet), "2"); // no meeting more, none less
    EXPECT_TRUE(program().study().InNotebook("go"));
    EXPECT_FALSE(review().notebookSection().undoButton()->isVisible());
}

// ---- the parts

TEST(WordForms, TheHeadwordInAnyCaseAndTheTokensTheDictionaryTakesToIt) {
    const QHash<QString, QString> dictionary{
        {"Thanks", "thank"}, {"thanked", "thank"}, {"thanks", "thank"}, {"Thanksgiving", ""}};
    const auto headwordOf = [&](const QString& token) { return dictionary.value(token); };
    const struct {
        const char* english;
        const char* headword;
        std::vector<bool> forms;
    } cases[] = {
        {"Thanks, I thanked him.",
         "thank",
         {true, false, false, false, false, true, false, false, false}},
        {"THANK you", "thank", {true, false, false}},
        {"Thanksgiving", "thank", {false}},
        {"thank", "", {false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWordForms(c.english, c.headword, headwordOf).forms, c.forms) << c.english;
}

TEST_F(ReviewViewTest, AClipStopsJustPastTheSentencesEndUnlessThePlayerMovedOn) {
    writeFile("Sound/Wandervale/1.wmv", "media");
    SentenceClipPlayer clips(wordPlayer_, dir_.path());
    const StudySentence sentence{"Wandervale", 1, 2, "Go.", "走。", 2000ms, 3500ms};
    ASSERT_TRUE(clips.Play(sentence));
    EXPECT_DOUBLE_EQ(wordPlayer_.position, 2.0);
    EXPECT_TRUE(wordPlayer_.playing);
    wordPlayer_.advance(1.79); // 3.79 s: within the 0.3 s after the end
    clips.Tick();
    EXPECT_TRUE(wordPlayer_.playing);
    wordPlayer_.advance(0.02);
    clips.Tick();
    EXPECT_FALSE(wordPlayer_.playing);
    EXPECT_FALSE(clips.playing());

    ASSERT_TRUE(clips.Play(sentence));
    wordPlayer_.SetFile(path("Word/g/go.wav")); // the popup's word took the player
    wordPlayer_.advance(5);
    clips.Tick();
    EXPECT_TRUE(wordPlayer_.playing);
    EXPECT_FALSE(clips.playing());
}

TEST_F(ReviewViewTest, TheCalendarIsFiftyThreeWeeksOfMondayToSundayColumnsEndingWithToday) {
    ReviewHeatMap map;
    map.resize(map.sizeHint());
    const QDate today(2026, 6, 10); // a Wednesday
    std::vector<DayCount> days;
    for (QDate d = ReviewHeatMap::FirstDay(today); d <= today; d = d.addDays(1))
        days.push_back({d, d == today ? 8 : d.day() == 1 ? 2 : 0});
    map.SetDays(days);
    EXPECT_EQ(ReviewHeatMap::FirstDay(today), QDate(2025, 6, 9)); // a Monday, 52 weeks before
    const QRectF first = map.CellOf(ReviewHeatMap::FirstDay(today));
    const QRectF last = map.CellOf(today);
    EXPECT_DOUBLE_EQ(last.top() - first.top(), 2 * (last.height() + 2)); // Wednesday's row
    EXPECT_DOUBLE_EQ(last.left() - first.left(), 52 * (last.width() + 2));
    EXPECT_TRUE(map.CellOf(today.addDays(1)).isEmpty());
    EXPECT_EQ(map.CountOn(QDate(2026, 5, 1)), 2);
    EXPECT_EQ(map.LevelOf(0), 0);
    EXPECT_EQ(map.LevelOf(2), 1);
    EXPECT_EQ(map.LevelOf(8), 4);
}

} // namespace
