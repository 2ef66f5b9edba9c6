#pragma once
// The card a review round shows: which card of how many, the sentence heard with its text
// hidden or the word's sentence with the word blanked, and once the learner asks, the answer
// and the four grade buttons with the time each grade would put the card away.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace lumeport {

class ReviewRound;
struct StudyCard;

class ReviewCardPanel : public QWidget {
    Q_OBJECT
public:
    // `headwordOf` takes a token of a sentence to its dictionary headword, so every form of a
    // card's word is blanked.
    ReviewCardPanel(ReviewRound& round, std::function<QString(const QString&)> headwordOf,
                    QWidget* parent);

    // Draws the round's card as it stands.
    void ShowCard();

    QLabel* heading() const { return heading_; }
    QLabel* english() const { return english_; }
    QLabel* chinese() const { return chinese_; }
    QLabel* word() const { return word_; }
    QLabel* problem() const { return problem_; }
    // Grade 1 (Again) to 4 (Easy).
    QPushButton* gradeButton(int grade) const;

private:
    void build();
    void showSentence(const StudyCard& card, bool answer);
    void showWord(const StudyCard& card, bool answer);
    void showGrades(bool shown);
    QString sentenceWithWord(const StudyCard& card, bool answer) const;

    ReviewRound& round_;
    std::function<QString(const QString&)> headwordOf_;
    QLabel* heading_ = nullptr;
    QPushButton* end_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* english_ = nullptr;
    QLabel* chinese_ = nullptr;
    QLabel* word_ = nullptr;
    QLabel* meaning_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* keys_ = nullptr;
    std::array<QPushButton*, 4> grades_{};
};

} // namespace lumeport
