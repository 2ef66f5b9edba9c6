#include "ReviewCardPanel.h"

#include "CardGrades.h"
#include "DesignPalette.h"
#include "ReviewLook.h"
#include "ReviewRound.h"
#include "WordForms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumeport {

namespace {

// What the learner may press, before and after the answer.
const QString kFrontKeys = QStringLiteral("空格：显示答案");
const QString kSentenceBackKeys = QStringLiteral("空格：再听一遍　　1–4 或下面的按钮：评分");
const QString kWordBackKeys = QStringLiteral("空格：再听单词　　1–4 或下面的按钮：评分");
const QString kBlank = QStringLiteral("______");

QString sourceOf(const StudySentence& s) {
    return QStringLiteral("%1 · 第%2课 · 第%3句").arg(s.course).arg(s.lesson).arg(s.sentence);
}

QString coloured(const QString& html, QRgb colour) {
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(Colour(colour).name(), html);
}

} // namespace

ReviewCardPanel::ReviewCardPanel(ReviewRound& round,
                                 std::function<QString(const QString&)> headwordOf, QWidget* parent)
    : QWidget(parent)
    , round_(round)
    , headwordOf_(std::move(headwordOf)) {
    build();
    connect(&round, &ReviewRound::changed, this, &ReviewCardPanel::ShowCard);
}

void ReviewCardPanel::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    heading_ = ReviewLabel(ChineseFont(9, true), this);
    end_ = ReviewButton(QStringLiteral("结束本轮"), this);
    top->addWidget(heading_, 1);
    top->addWidget(end_);
    column->addLayout(top);
    prompt_ = ReviewLabel(ChineseFont(10), this);
    english_ = ReviewLabel(EnglishFont(16), this);
    english_->setTextFormat(Qt::RichText);
    chinese_ = ReviewLabel(ChineseFont(11), this);
    word_ = ReviewLabel(EnglishFont(18, true), this);
    word_->setTextFormat(Qt::RichText);
    meaning_ = ReviewLabel(ChineseFont(11), this);
    source_ = ReviewLabel(ChineseFont(9), this);
    problem_ = ReviewLabel(ChineseFont(9), this);
    problem_->setObjectName(QStringLiteral("problem"));
    for (QLabel* label : {prompt_, english_, chinese_, word_, meaning_, source_, problem_})
        column->addWidget(label);
    column->addStretch(1);
    keys_ = ReviewLabel(ChineseFont(9), this);
    column->addWidget(keys_);
    auto* row = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        grades_[static_cast<size_t>(k)] = ReviewButton(GradeNames[static_cast<size_t>(k)], this);
        grades_[static_cast<size_t>(k)]->setToolTip(QStringLiteral("键 %1").arg(k + 1));
        row->addWidget(grades_[static_cast<size_t>(k)]);
        connect(grades_[static_cast<size_t>(k)], &QPushButton::clicked, this,
                [this, k] { round_.Grade(k + 1); });
    }
    row->addStretch(1);
    column->addLayout(row);
    connect(end_, &QPushButton::clicked, this, [this] { round_.End(); });
}

QPushButton* ReviewCardPanel::gradeButton(int grade) const {
    return grade >= 1 && grade <= 4 ? grades_[static_cast<size_t>(grade - 1)] : nullptr;
}

void ReviewCardPanel::ShowCard() {
    const StudyCard* card = round_.card();
    if (!card) return;
    const bool answer = round_.answerShown();
    const bool isWord = card->kind == CardKind::Word;
    heading_->setText(QStringLiteral("%1 · 第 %2 / %3 张")
                          .arg(isWord ? QStringLiteral("单词") : QStringLiteral("句子"))
                          .arg(round_.number())
                          .arg(round_.length()));
    if (isWord)
        showWord(*card, answer);
    else
        showSentence(*card, answer);
    source_->setText(sourceOf(card->sentence));
    source_->setVisible(answer);
    problem_->setText(round_.problem());
    problem_->setVisible(!round_.problem().isEmpty());
    keys_->setText(!answer ? kFrontKeys : isWord ? kWordBackKeys : kSentenceBackKeys);
    showGrades(answer);
}

// Heard first; the text follows when the learner asks for it.
void ReviewCardPanel::showSentence(const StudyCard& card, bool answer) {
    prompt_->setText(QStringLiteral("听这一句：跟着说出来，或者回想它的意思。"));
    prompt_->setVisible(!answer);
    english_->setText(card.sentence.english.toHtmlEscaped());
    english_->setVisible(answer);
    chinese_->setText(card.sentence.chinese);
    chinese_->setVisible(answer);
    word_->setVisible(false);
    meaning_->setVisible(false);
}

// The sentence with the word blanked and its Chinese to go by; then the word itself.
void ReviewCardPanel::showWord(const StudyCard& card, bool answer) {
    prompt_->setText(QStringLiteral("句子里空出的是哪个单词？"));
    prompt_->setVisible(!answer);
    english_->setText(sentenceWithWord(card, answer));
    english_->setVisible(true);
    chinese_->setText(card.sentence.chinese);
    chinese_->setVisible(true);
    const DictionaryWord& w = card.word;
    word_->setText(
        w.headword.toHtmlEscaped() +
        (w.pronunciation.isEmpty()
             ? QString()
             : QStringLiteral("&nbsp;&nbsp;<span style=\"font-weight:normal\">[%1]</span>")
                   .arg(w.pronunciation.toHtmlEscaped())));
    word_->setVisible(answer);
    meaning_->setText(w.meaning.trimmed());
    meaning_->setVisible(answer);
}

QString ReviewCardPanel::sentenceWithWord(const StudyCard& card, bool answer) const {
    const SentenceWithWord found =
        FindWordForms(card.sentence.english, card.word.headword, headwordOf_);
    QString html;
    for (qsizetype i = 0; i < found.tokens.size(); ++i) {
        const QString token = found.tokens[i].toHtmlEscaped();
        if (!found.forms[static_cast<size_t>(i)])
            html += token;
        else
            html += coloured(answer ? QStringLiteral("<b><u>%1</u></b>").arg(token) : kBlank,
                             Palette::WindowBlue);
    }
    return html;
}

void ReviewCardPanel::showGrades(bool shown) {
    const std::array<QString, 4> intervals = shown ? round_.Intervals() : std::array<QString, 4>{};
    for (size_t k = 0; k < grades_.size(); ++k) {
        grades_[k]->setText(intervals[k].isEmpty() ? GradeNames[k]
                                                   : GradeNames[k] + u' ' + intervals[k]);
        grades_[k]->setVisible(shown);
    }
}

} // namespace lumeport
