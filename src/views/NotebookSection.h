#pragma once
// The review tab's notebook: every word the learner put in it, with the sentences they met it
// in under it. A click on a word opens its sentences; a click on a sentence plays it in its
// lesson. A word is taken out with its button or the Delete key, which name the word; the
// removal can be undone until the next one.

#include "LessonChoice.h"
#include "StudyTypes.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace lumeport {

class NotebookModel;
class StudySession;

// Plays sentence `sentence` (from 1) of the lesson at `place`.
using PlaySentence = std::function<void(const LessonPlace& place, int sentence)>;

class NotebookSection : public QWidget {
    Q_OBJECT
public:
    NotebookSection(StudySession& study, QWidget* parent);

    void SetPlaySentence(PlaySentence play) { play_ = std::move(play); }
    // The words as the record has them; the open words and the selected one stay so.
    void Refresh();
    // Takes the selected word out of the notebook.
    void RemoveSelected();
    // Puts the word taken out last back, with its meetings and its schedule.
    void UndoRemoval();

    QTreeView* tree() const { return tree_; }
    NotebookModel* model() const { return model_; }
    QLabel* summary() const { return summary_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* undoButton() const { return undo_; }
    QLabel* removal() const { return removal_; }

private:
    void build();
    void clicked(const QModelIndex& index);
    void spanSentences(const QModelIndex& word);
    void selectionChanged();
    void select(const QModelIndex& index);
    QString selectedHeadword() const;

    StudySession& study_;
    PlaySentence play_;
    NotebookModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* removal_ = nullptr;
    QPushButton* undo_ = nullptr;
    std::optional<NotebookEntry> removed_;
};

} // namespace lumeport
