// The sentence card through the clicks and keys of a learner: its rows and their settings, and
// the note, which reaches the lesson script however the learner leaves it.

#include "SentenceCardView.h"

#include "DocumentText.h"
#include "LessonScript.h"
#include "SentenceTable.h"
#include "SentenceTracker.h"
#include "SubtitleBar.h"
#include "TerminationSignals.h"
#include "ViewMode.h"
#include "support/PermissionOverrides.h"
#include "support/ProgramFixture.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using namespace lumeport;

namespace {

const char* const Lesson1 = "*^Hi^,^ ^Tom^.^#嗨，汤姆。#0#2######"
                            "*^Bye^.^#再见。#2#4#an old note#####*";
const char* const Lesson2 = "*^See^ ^you^.^#回见。#0#2######*";

class SentenceCardViewTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^第2课：Two^");
        writeText("Book/Wandervale/1.dat", Lesson1);
        writeText("Book/Wandervale/2.dat", Lesson2);
        writeFile("Sound/Wandervale/1.wmv", "media");
        writeFile("Sound/Wandervale/2.wmv", "media");
        startActive();
        click(form().Label1[IndexOf(ViewMode::SentenceCard)]);
    }
    QPlainTextEdit& box() { return *static_cast<QPlainTextEdit*>(form().Text11->widget()); }
    void typeNote(const QString& firstLine, const QString& secondLine = {}) {
        if (form().Picture26->visible()) {
            click(form().Label57); // the prompt
        } else {
            click(form().Text11);
            QTest::keyClick(&box(), Qt::Key_End, Qt::ControlModifier);
        }
        QTest::keyClicks(&box(), firstLine);
        if (secondLine.isEmpty()) return;
        QTest::keyClick(&box(), Qt::Key_Return);
        QTest::keyClicks(&box(), secondLine);
    }
    // The note of sentence i as the script file holds it, back as typed.
    QString noteInFile(int lesson, int i) {
        const SentenceTable table = SentenceTable::FromScriptText(
            readDocument(path(QString("Book/Wandervale/%1.dat").arg(lesson))).text);
        return table.contains(i) ? AnnotationAsTyped(table[i].NoteText) : "<no sentence>";
    }
    QStringList tiles() {
        QStringList words;
        for (int k = 1; k <= form().SenWordLabel.upperBound(); ++k)
            words << form().SenWordLabel[k]->caption();
        return words;
    }
};

TEST_F(SentenceCardViewTest, TheCardShowsTheSentenceAndItsSettingsHideRows) {
    Form1& f = form();
    EXPECT_EQ(f.Label52->caption(), "Hi, Tom.");
    EXPECT_EQ(tiles(), QStringList({"Hi", ",", " ", "Tom", "."}));
    EXPECT_EQ(f.Label56->caption(), "嗨，汤姆。");
    EXPECT_TRUE(f.Picture26->visible()); // the prompt, as the sentence has no note

    click(f.Image32); // Chinese off: the note row goes with it
    EXPECT_EQ(f.Label56->caption(), ChineseOff);
    EXPECT_FALSE(f.Image33->visible());
    EXPECT_GE(f.Text11->top(), f.height());
    click(f.Label54); // shown for the moment, and hidden again
    EXPECT_EQ(f.Label56->caption(), "嗨，汤姆。");
    click(f.Label54);
    EXPECT_EQ(f.Label56->caption(), ChineseOff);
    click(f.Image32);
    EXPECT_EQ(f.Label56->caption(), "嗨，汤姆。");
    EXPECT_LT(f.Text11->top() + f.Text11->height(), f.Picture25->height());

    click(f.Image31); // English off: the mask instead of the tiles
    EXPECT_EQ(f.Label52->caption(), f.state.MaskedSentence);
    EXPECT_FALSE(f.Picture29->visible());
    click(f.Label53);
    EXPECT_EQ(f.Label52->caption(), "Hi, Tom.");
    EXPECT_TRUE(f.Picture29->visible());
}

TEST_F(SentenceCardViewTest, TheNoteRowFollowsTheChineseRowThroughRebuildsAndSentenceChanges) {
    Form1& f = form();
    const auto noteRowInPlace = [&f] { return f.Text11->top() < f.height(); };
    click(f.Image32); // Chinese off takes the note row with it...
    click(f.Image31); // ...and a rebuild of the tiles does not bring it back
    EXPECT_FALSE(noteRowInPlace());
    EXPECT_FALSE(f.Image33->visible());

    click(f.Image32);
    click(f.Image33); // the note row off, until the next sentence
    EXPECT_FALSE(noteRowInPlace());
    click(f.Image31);
    EXPECT_TRUE(noteRowInPlace());
    click(f.Image33);
    program().tracker().AdvanceSentence();
    EXPECT_TRUE(noteRowInPlace());
}

TEST_F(SentenceCardViewTest, LeavingAnUntouchedEmptyNoteStillWritesTheScript) {
    const auto writtenByTheProgram = [this] { // it writes rich text, the fixture plain text
        QFile script(path("Book/Wandervale/1.dat"));
        return script.open(QIODevice::ReadOnly) && script.readAll().startsWith("{\\rtf");
    };
    ASSERT_FALSE(writtenByTheProgram());
    click(form().Label57);
    click(form().Label1[IndexOf(ViewMode::Play)]);
    EXPECT_TRUE(writtenByTheProgram());
    EXPECT_EQ(noteInFile(1, 1), "");
    EXPECT_EQ(noteInFile(1, 2), "an old note");
}

TEST_F(SentenceCardViewTest, ATileOpensTheWordPopup) {
    click(form().SenWordLabel[4]);
    EXPECT_EQ(form().state.ClickedWord, "Tom");
    EXPECT_TRUE(form().WordPicture->visible());
}

TEST_F(SentenceCardViewTest, ANoteIsSavedWhenTheBoxLosesFocusAndReadsBackAsTyped) {
    QGuiApplication::clipboard()->setMimeData(new QMimeData); // an empty X11 clipboard
    click(form().Label57);
    QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier); // pastes nothing, and lives
    typeNote("a#b*c^d", "second line");
    EXPECT_EQ(form().Text11->text(), "a#b*c^d\r\nsecond line"); // Enter breaks the line as CR LF
    click(form().Label1[IndexOf(ViewMode::Play)]);
    EXPECT_EQ(noteInFile(1, 1), "a#b*c^d\r\nsecond line");
    EXPECT_EQ(noteInFile(1, 2), "an old note");
    EXPECT_TRUE(notices_.shown.isEmpty());

    close();
    startActive(); // the next day
    click(form().Label1[IndexOf(ViewMode::SentenceCard)]);
    EXPECT_EQ(form().Text11->text(), "a#b*c^d\r\nsecond line");
    EXPECT_FALSE(form().Picture26->visible());
}

TEST_F(SentenceCardViewTest, ANoteIsSavedBeforeTheTrackerMovesOnUnderTheTyping) {
    typeNote("typed while it plays");
    ASSERT_EQ(focused(), &box());
    program().tracker().AdvanceSentence();
    EXPECT_EQ(form().state.CurrentSentence, 2);
    EXPECT_EQ(noteInFile(1, 1), "typed while it plays");
    EXPECT_EQ(form().Text11->text(), "an old note"); // the new sentence's own
}

// The buttons take no focus, so the box keeps it when one is pressed: the press itself writes
// the note back, whichever button of the window it is.
TEST_F(SentenceCardViewTest, ANoteIsSavedWhenAnyButtonIsPressed) {
    Form1& f = form();
    QString typed;
    for (CommandButton* button : {f.Command10, f.Command21, f.SoftwareVoiceCommand, f.Command2}) {
        const QString more = QString("[%1]").arg(button->name());
        typeNote(more);
        typed += more;
        click(button);
        EXPECT_EQ(noteInFile(1, 1), typed) << button->name().toStdString();
        EXPECT_EQ(focused(), &box());
    }
}

TEST_F(SentenceCardViewTest, ANoteIsSavedBeforeAnotherLessonAndWhenASignalClosesTheWindow) {
    typeNote("one");
    click(form().Command8); // the next lesson
    EXPECT_EQ(noteInFile(1, 1), "one");

    typeNote("two");
    ASSERT_EQ(focused(), &box());
    bool closed = false;
    QObject::connect(&form(), &Form1::unloading, [&closed] { closed = true; });
    TerminationSignals closeOnSignal([this] { form().Unload(); });
    std::raise(SIGTERM);
    for (QDeadlineTimer deadline(5000); !closed && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(closed);
    EXPECT_EQ(noteInFile(2, 1), "two");
}

TEST_F(SentenceCardViewTest, ANoteTypedBeforeStopIsNotReplacedByTheOldOne) {
    typeNote("typed, then stopped");
    click(form().Command3); // stop: back to the first sentence, through no sentence
    EXPECT_EQ(form().Text11->text(), "typed, then stopped");
    click(form().Label1[IndexOf(ViewMode::Play)]);
    EXPECT_EQ(noteInFile(1, 1), "typed, then stopped");
}

TEST_F(SentenceCardViewTest, AScriptThatCannotBeWrittenIsToldAndTheNoteKeptForTheRun) {
    const QByteArray script = QFile::encodeName(path("Book/Wandervale/1.dat"));
    const QByteArray before = readText("Book/Wandervale/1.dat").toUtf8();
    ASSERT_EQ(chmod(script.constData(), 0444), 0);
    {
        const AsAnOrdinaryUser asALearner(dir_.path());
        typeNote("kept anyway");
        click(form().Label1[IndexOf(ViewMode::Play)]);
        click(form().Command8); // another lesson and back: the note is still there
        click(form().Command9);
        QCoreApplication::processEvents(); // the message waits for the click to be over
    }
    chmod(script.constData(), 0644);

    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_TRUE(notices_.shown[0].contains("1.dat")) << notices_.shown[0].toStdString();
    EXPECT_EQ(readText("Book/Wandervale/1.dat").toUtf8(), before);
    click(form().Label1[IndexOf(ViewMode::SentenceCard)]);
    EXPECT_EQ(form().state.CurrentSentence, 1);
    EXPECT_EQ(form().Text11->text(), "kept anyway");

    // Writable again: the next note written takes the kept one with it.
    program().tracker().AdvanceSentence();
    typeNote(", and another");
    click(form().Label1[IndexOf(ViewMode::Play)]);
    EXPECT_EQ(noteInFile(1, 1), "kept anyway");
    EXPECT_EQ(noteInFile(1, 2), "an old note, and another");
}

} // namespace
