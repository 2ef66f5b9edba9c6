// Exporting a deck for the flashcard program from the window: the learner's clicks choose the
// course and the file, the deck holds what they graded and collected with its sound, a
// cancelled export leaves nothing behind, and a failure names the file.

#include "AnkiExportDialog.h"

#include "ApkgReader.h"
#include "StudyRecord.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace lumeport;

namespace {

const QString Title = "导出 Anki 卡片: ";

class AnkiExportDialogTest : public ProgramFixture {
protected:
    void SetUp() override {
        copySampleCourse();
        notices_.modal = true;
        start();
    }
    // A sentence of the sample's first lesson graded, and a word of it collected.
    void writeRecord() {
        const Instant now{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14}};
        StudyRecord record(dir_.path());
        const StudySentence nice{"Wandervale",
                                 1,
                                 5,
                                 "Nice to meet you, Tom.",
                                 "很高兴认识你，汤姆。",
                                 std::chrono::milliseconds{7050},
                                 std::chrono::milliseconds{8730}};
        ASSERT_TRUE(record.gradeSentence(nice, Rating::Again, now));
        ASSERT_TRUE(record.meetWord({"meet", "miːt", "遇见"}, nice, now));
    }
    AnkiExportDialog& dialog() { return program().ankiExport(); }
    void press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Chooses the file in the save dialog and exports.
    void exportTo(const QString& file) {
        world_.files.answers = {file};
        press(dialog().exportButton());
    }
    void waitForTheEnd() { QTRY_VERIFY_WITH_TIMEOUT(!dialog().exporting(), 60000); }
    QTemporaryDir out_;
};

TEST_F(AnkiExportDialogTest, TheDeckOfACourseHoldsItsGradedSentencesAndWordsWithSound) {
    writeRecord();
    dialog().Open();
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().courseField()->currentText(), "全部课程");
    QTest::keyClick(dialog().courseField(), Qt::Key_Down);
    EXPECT_EQ(dialog().courseField()->currentText(), "Wandervale");

    exportTo(out_.filePath("deck")); // no extension typed: the package's is added
    EXPECT_TRUE(dialog().progressBar()->isVisible());
    waitForTheEnd();
    const QString deck = out_.filePath("deck.apkg");
    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_EQ(notices_.shown[0],
              Title + "已导出到 " + deck + "：\n句子 1 个，单词 1 个，音频 2 段。");
    EXPECT_FALSE(dialog().isVisible());

    const ApkgReader package(deck);
    ASSERT_TRUE(package.error().isEmpty()) << package.error().toStdString();
    QStringList fronts;
    for (const ApkgNote& note : package.notes())
        fronts << note.fields.mid(0, 4).join(" | ").remove(
            QRegularExpression(R"(\[sound:[^\]]+\])"));
    fronts.sort();
    // The sentence's note comes with it, its line break kept.
    EXPECT_EQ(fronts, (QStringList{"Nice to meet you, Tom. | 很高兴认识你，汤姆。 |  | "
                                   "初次见面时的常用语。&#13;<br>回答时说：Nice to meet you, too.",
                                   "meet | miːt | 遇见 | Nice to <b>meet</b> you, Tom."}))
        << fronts.join("\n").toStdString();
}

TEST_F(AnkiExportDialogTest, ACancelledExportLeavesNoFile) {
    dialog().Open();
    press(dialog().everySentenceBox());
    ASSERT_TRUE(dialog().everySentenceBox()->isChecked());
    exportTo(out_.filePath("deck.apkg"));
    ASSERT_TRUE(dialog().exporting());
    press(dialog().cancelButton());
    waitForTheEnd();
    EXPECT_EQ(dialog().statusLine()->text(), "已取消导出，没有留下任何文件。");
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(notices_.shown.isEmpty());
    EXPECT_TRUE(QDir(out_.path()).isEmpty())
        << QDir(out_.path()).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
    EXPECT_TRUE(dialog().exportButton()->isEnabled()); // ready to try again
}

TEST_F(AnkiExportDialogTest, NothingToExportAndAFileThatCannotBeWrittenAreTold) {
    dialog().Open();
    exportTo(out_.filePath("deck.apkg"));
    waitForTheEnd();
    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_TRUE(notices_.shown[0].startsWith(Title + "没有可以导出的内容")) << notices_.shown[0];
    EXPECT_TRUE(QDir(out_.path()).isEmpty());

    writeRecord();
    QTest::qWait(0); // the message box closes
    const QString nowhere = out_.filePath("no/such/folder/deck.apkg");
    exportTo(nowhere);
    waitForTheEnd();
    ASSERT_EQ(notices_.shown.size(), 2);
    EXPECT_TRUE(notices_.shown[1].startsWith(Title + "无法导出到 " + nowhere)) << notices_.shown[1];
    EXPECT_TRUE(dialog().isVisible()); // kept open to choose another file
}

} // namespace
