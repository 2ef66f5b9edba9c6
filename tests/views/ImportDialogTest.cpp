// Importing a lesson of one's own in the window: the course panel's button or a drop opens the
// dialog, the learner's clicks and typing fill it, and the new lesson is selected and plays.

#include "ImportDialog.h"

#include "support/ProgramFixture.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace lumeport;

namespace {

const QByteArray English = "1\n00:00:01,000 --> 00:00:02,500\nHello, Tom!\n\n"
                           "2\n00:00:03,000 --> 00:00:04,000\nSee you.\n";

class ImportDialogTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：Hi^");
        writeText("Book/Wandervale/1.dat", "*^Hi^#嗨#1#2######*");
        writeOutside("film.mp4", "video");
        writeOutside("film.en.srt", English);
        writeOutside("film.zh.srt", "1\n00:00:01,100 --> 00:00:02,400\n你好，汤姆！\n");
        start();
    }
    void writeOutside(const QString& name, const QByteArray& bytes) {
        QFile file(outside_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ImportDialog& dialog() { return program().importDialog(); }
    void press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The "选择…" button beside a field.
    QPushButton* chooserOf(QLineEdit* field) {
        for (QPushButton* b : dialog().findChildren<QPushButton*>())
            if (b->text() == "选择…" && std::abs(b->y() - field->y()) < field->height()) return b;
        return nullptr;
    }
    void typeCourse(const QString& name) {
        QLineEdit* edit = dialog().courseField()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, name);
    }
    void drop(const QStringList& paths, QWidget* on) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(on, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(on, &dropped);
    }
    QTemporaryDir outside_;
};

TEST_F(ImportDialogTest, TheCoursePanelsButtonImportsALessonThatThenPlays) {
    click(form().ImportCommand);
    ASSERT_TRUE(dialog().isVisible());
    world_.files.answers = {outside_.filePath("film.mp4")};
    press(chooserOf(dialog().mediaField()));
    EXPECT_EQ(dialog().mediaField()->text(), outside_.filePath("film.mp4"));
    // The subtitles beside the film under its name are found for the learner.
    EXPECT_EQ(dialog().subtitleField(0)->text(), outside_.filePath("film.en.srt"));
    EXPECT_EQ(dialog().subtitleField(1)->text(), outside_.filePath("film.zh.srt"));
    typeCourse("My Films");
    QTest::keyClicks(dialog().titleField(), "A first film");
    press(dialog().importButton());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().isVisible(), 10000);

    const LessonIdentity& lesson = form().state.Lesson;
    EXPECT_EQ(lesson.place(), (LessonPlace{"My Films", 1}));
    EXPECT_EQ(form().TreeView1->nodeFullPath(form().TreeView1->selectedNode()),
              "My Films\\A first film");
    EXPECT_EQ(form().state.Sentences.SentenceCount(), 2);
    EXPECT_EQ(form().state.Sentences[1].ChineseText, "你好，汤姆！");
    EXPECT_EQ(lessonPlayer_.file, path("Sound/My Films/1.mp4"));
    EXPECT_TRUE(lessonPlayer_.playing);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1.0);
}

TEST_F(ImportDialogTest, AFilmDroppedOnTheWindowFillsTheDialog) {
    drop({outside_.filePath("film.mp4")}, form().RichTextBox7->widget());
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().mediaField()->text(), outside_.filePath("film.mp4"));
    EXPECT_EQ(dialog().subtitleField(0)->text(), outside_.filePath("film.en.srt"));
    EXPECT_EQ(dialog().titleField()->placeholderText(), "film");
    EXPECT_EQ(dialog().courseField()->currentText(), "我的课程");

    // A drop of its own subtitles replaces those found beside it.
    press(dialog().cancelButton());
    drop({outside_.filePath("film.zh.srt"), outside_.filePath("film.mp4")}, form().widget());
    EXPECT_EQ(dialog().subtitleField(0)->text(), outside_.filePath("film.zh.srt"));
    EXPECT_TRUE(dialog().subtitleField(1)->text().isEmpty());
}

TEST_F(ImportDialogTest, WhatIsMissingIsSaidAndAFailureIsToldWithTheFileAndLine) {
    click(form().ImportCommand);
    press(dialog().importButton());
    EXPECT_EQ(dialog().statusLine()->text(), "请选择媒体文件。");

    writeOutside("broken.srt", "1\n00:00:01,000 --> 00:0x:02,000\nHi\n");
    QTest::keyClicks(dialog().mediaField(), outside_.filePath("film.mp4"));
    QTest::keyClicks(dialog().subtitleField(0), outside_.filePath("broken.srt"));
    typeCourse("a/b");
    press(dialog().importButton());
    EXPECT_TRUE(dialog().statusLine()->text().startsWith("课程名称不可用"));

    typeCourse("Films");
    press(dialog().importButton());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().importing() && !notices_.shown.isEmpty(), 10000);
    EXPECT_TRUE(notices_.shown.last().contains("broken.srt:2"))
        << notices_.shown.last().toStdString();
    EXPECT_TRUE(dialog().isVisible()); // kept open to put it right
    EXPECT_FALSE(QFileInfo::exists(path("Book/Films")));
    EXPECT_EQ(form().state.Lesson.place(), (LessonPlace{"Wandervale", 1}));
}

} // namespace
