#pragma once
// The review tab: a row of section buttons ("复习", "生词本", and "搜索" once a search section is
// given) with "导出 Anki…" at the right, and the chosen section under them. What a section shows
// follows the study record: it is read again when the tab is shown and whenever the record
// changes, and only for the section in view.
//
// The tab's keys, while it is shown and no text box has the keyboard: Space starts a round,
// shows a card's answer and plays it again; 1 to 4 grade; Escape ends the round; Delete takes
// the selected word out of the notebook.

#include "NotebookSection.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QPushButton;
class QStackedWidget;

namespace lumeport {

class Form1;
class MediaPlayer;
class NotebookMarks;
class ReviewRound;
class ReviewSection;
class SentenceClipPlayer;
class StudySession;
class ViewModeSource;

class ReviewView : public QObject {
    Q_OBJECT
public:
    enum class Section { Review, Notebook, Search };

    // The sentences of a round play on `wordPlayer`, which keeps the lesson player's place.
    ReviewView(Form1& form, StudySession& study, MediaPlayer& wordPlayer,
               const NotebookMarks& marks, const ViewModeSource& views);
    ~ReviewView() override;

    // The search section, placed third; its button shows from then on.
    void SetSearchSection(QWidget* section);
    // Shows the search section (whoever owns it gives its box the keyboard).
    void ShowSearch();
    void ShowSection(Section section);
    Section section() const { return section_; }
    // How a notebook sentence is played in its lesson.
    void SetPlaySentence(PlaySentence play);

    // Reads the section in view again from the record; nothing while the tab is hidden.
    void Refresh();
    // The window's keys.
    void KeyDown(int key);

    ReviewSection& reviewSection() const { return *review_; }
    NotebookSection& notebookSection() const { return *notebook_; }
    ReviewRound& round() const { return *round_; }
    SentenceClipPlayer& clips() const { return *clips_; }
    QPushButton* sectionButton(Section section) const;
    QPushButton* exportButton() const { return export_; }

signals:
    // "导出 Anki…" was pressed.
    void exportRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    bool shown() const;

    Form1& form_;
    StudySession& study_;
    const ViewModeSource& views_;
    const NotebookMarks& marks_;
    std::unique_ptr<SentenceClipPlayer> clips_;
    std::unique_ptr<ReviewRound> round_;
    QPointer<QWidget> root_; // the tab's widgets, which reach the round
    QStackedWidget* stack_ = nullptr;
    QPushButton* sections_[3] = {};
    QPushButton* export_ = nullptr;
    ReviewSection* review_ = nullptr;
    NotebookSection* notebook_ = nullptr;
    QWidget* search_ = nullptr;
    Section section_ = Section::Review;
};

} // namespace lumeport
