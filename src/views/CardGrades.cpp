#include "CardGrades.h"

#include "Form1.h"
#include "IntervalText.h"
#include "KeyPreview.h"
#include "SentenceDisplay.h"
#include "StudySession.h"

namespace lumeport {

CardGrades::CardGrades(Form1& form, StudySession& study, const SentenceDisplay& display)
    : form_(form)
    , study_(study)
    , display_(display) {
    for (int k = 1; k <= 4; ++k) {
        connect(form.GradeCommand[k], &Control::clicked, this, [this, k] { Grade(k); });
    }
    connect(&study, &StudySession::changed, this, &CardGrades::refresh);
}

void CardGrades::ShowSentence() {
    if (form_.state.CurrentSentence != resultSentence_) result_.clear();
    refresh();
}

// Each button's name and interval; no interval, and no press, without a sentence to grade or a
// record to keep the grade in.
void CardGrades::refresh() {
    const FormState& s = form_.state;
    const StudySentence sentence = StudySentenceOf(s, s.CurrentSentence);
    const bool gradable = !sentence.english.isEmpty() && study_.available();
    const std::array<QString, 4> intervals =
        gradable ? study_.IntervalCaptions(sentence) : std::array<QString, 4>{};
    for (int k = 1; k <= 4; ++k) {
        CommandButton& button = *form_.GradeCommand[k];
        const QString& interval = intervals[static_cast<size_t>(k - 1)];
        button.setCaption(interval.isEmpty()
                              ? GradeNames[static_cast<size_t>(k - 1)]
                              : GradeNames[static_cast<size_t>(k - 1)] + u' ' + interval);
        button.setEnabled(gradable);
    }
    form_.GradeResult->setCaption(result_);
}

void CardGrades::Grade(int grade) {
    if (grade < 1 || grade > 4) return;
    const FormState& s = form_.state;
    const std::optional<SchedulerCard> card =
        study_.GradeSentence(StudySentenceOf(s, s.CurrentSentence), static_cast<Rating>(grade));
    if (!card) return;
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(card->due - study_.Now());
    result_ = QStringLiteral("%1 · %2后复习")
                  .arg(GradeNames[static_cast<size_t>(grade - 1)],
                       intervalText(std::max(wait, std::chrono::seconds(0))));
    resultSentence_ = s.CurrentSentence;
    refresh();
}

void CardGrades::KeyDown(int key) {
    if (key < Qt::Key_1 || key > Qt::Key_4) return;
    if (display_.viewMode() != ViewMode::SentenceCard || KeyPreview::TypingInTextBox(form_)) return;
    Grade(key - Qt::Key_0);
}

} // namespace lumeport
