/*
 * Lays out the review section and keeps it in step with the round and the study record. Refresh
 * reads the record for today's counts, for whether any card is due now, and for the calendar and
 * forecast data. showRoundOrStatus runs after Refresh and on every change of the round; it
 * switches between the card panel and the status text. Space, Grade and EndRound pass keys on to
 * the round. dueNow_ is set only by Refresh, so between Refresh calls the start button and the
 * status reflect the last reading.
 */
#include "ReviewSection.h"

#include "DayText.h"
#include "DueForecastChart.h"
#include "IntervalText.h"
#include "LocalDays.h"
#include "RetentionChoice.h"
#include "ReviewCardPanel.h"
#include "ReviewHeatMap.h"
#include "ReviewLook.h"
#include "ReviewRound.h"
#include "StudyRecord.h"
#include "StudySession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumeport {

namespace {

// Days of due counts handed to the forecast chart; this matches the 30 in the chart's title.
constexpr int kForecastDays = 30;
// Further than any card is ever put away: the next card due, whenever that is.
constexpr std::chrono::days kBeyondEveryCard{2 * kLongestInterval};

// A bold heading for the calendar and the forecast.
QLabel* title(const QString& text, QWidget* parent) {
    QLabel* label = ReviewLabel(ChineseFont(9, true), parent);
    label->setText(text);
    return label;
}

} // namespace

ReviewSection::ReviewSection(StudySession& study, ReviewRound& round,
                             std::function<QString(const QString&)> headwordOf, QWidget* parent)
    : QWidget(parent)
    , study_(study)
    , round_(round) {
    // build has to run before the connections, because start_ exists only once build has made it.
    build(std::move(headwordOf));
    connect(start_, &QPushButton::clicked, this, &ReviewSection::startRound);
    // Every change of the round (a new card, its answer, a problem or the end) redraws the part of
    // the section that shows.
    connect(&round, &ReviewRound::changed, this, &ReviewSection::showRoundOrStatus);
}

void ReviewSection::build(std::function<QString(const QString&)> headwordOf) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    counts_ = ReviewLabel(ChineseFont(10, true), this);
    start_ = ReviewButton(QStringLiteral("开始复习"), this);
    start_->setToolTip(QStringLiteral("空格键"));
    retention_ = new RetentionChoice(study_, this);
    top->addWidget(counts_, 1);
    top->addWidget(retention_);
    top->addSpacing(12);
    top->addWidget(start_);
    column->addLayout(top);
    status_ = ReviewLabel(ChineseFont(10), this);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    card_ = new ReviewCardPanel(round_, std::move(headwordOf), this);
    column->addWidget(status_, 1);
    column->addWidget(card_, 1);
    column->addWidget(title(QStringLiteral("过去一年每天的复习"), this));
    heatMap_ = new ReviewHeatMap(this);
    column->addWidget(heatMap_);
    column->addWidget(title(QStringLiteral("未来 30 天每天到期的卡片"), this));
    forecast_ = new DueForecastChart(this);
    column->addWidget(forecast_);
    // This runs before any Refresh, while dueNow_ is still false, so the status first shows
    // nextCardText.
    showRoundOrStatus();
}

void ReviewSection::Refresh() {
    StudyRecord* record = study_.record();
    // Without a record, the counts line says so and the start button is disabled; the calendar and
    // forecast keep whatever they last showed.
    if (!record) {
        counts_->setText(QStringLiteral("学习记录打不开，复习暂时不能用。"));
        start_->setEnabled(false);
        retention_->Refresh();
        return;
    }
    const Instant now = study_.Now();
    const QTimeZone zone = study_.Zone();
    const DueCounts due = record->dueToday(now, zone);
    counts_->setText(
        QStringLiteral("今天到期：句子 %1 个，单词 %2 个").arg(due.sentences).arg(due.words));
    // Asks for at most one due card, only to learn whether any card is due now.
    dueNow_ = !record->dueCards(now, 1).empty();
    retention_->Refresh();
    const QDate today = localDay(now, zone);
    // The calendar gets one count per day, from its first Monday through today.
    heatMap_->SetDays(record->reviewsPerDay(now, zone, ReviewHeatMap::DaysShown(today)));
    forecast_->SetDays(record->dueForecast(now, zone, kForecastDays));
    showRoundOrStatus();
}

void ReviewSection::showRoundOrStatus() {
    const bool running = round_.running();
    card_->setVisible(running);
    status_->setVisible(!running);
    // Start is enabled only between rounds, and only when the last Refresh found a card due.
    start_->setEnabled(!running && dueNow_);
    if (running) return;
    QString text;
    // After a round, the number of cards graded comes first, followed by either the due prompt or
    // the next-card sentence.
    if (round_.graded() > 0) text = QStringLiteral("这一轮复习了 %1 张卡片。").arg(round_.graded());
    text += dueNow_ ? QStringLiteral("有卡片到期了：点“开始复习”或按空格键开始。") : nextCardText();
    status_->setText(text);
}

// When nothing is due, when something will be.
QString ReviewSection::nextCardText() const {
    StudyRecord* record = study_.record();
    if (!record) return {};
    const Instant now = study_.Now();
    // Asking two longest intervals ahead finds the soonest card whatever its date; an empty result
    // means the record holds no cards to review.
    const std::vector<StudyCard> next = record->dueCards(now + kBeyondEveryCard, 1);
    if (next.empty())
        return QStringLiteral(
            "还没有要复习的卡片。听写里写错的句子和加进生词本的单词会到这里来复习。");
    const Instant due = next.front().schedule.due;
    const QTimeZone zone = study_.Zone();
    // The wait is written from the seconds left until the card is due; the local due day is
    // described relative to today.
    return QStringLiteral("现在没有要复习的卡片。下一张 %1后到期（%2）。")
        .arg(intervalText(std::chrono::duration_cast<std::chrono::seconds>(due - now)),
             DayText(localDay(due, zone), localDay(now, zone)));
}

void ReviewSection::startRound() {
    // When a round finds nothing due, the section refreshes so its counts and status catch up with
    // the record.
    if (!round_.Start()) Refresh();
}

void ReviewSection::Space() {
    // Space acts on a running round first; it starts a round only between rounds and only when a
    // card is due.
    if (round_.running())
        round_.ShowOrReplay();
    else if (dueNow_)
        startRound();
}

void ReviewSection::Grade(int grade) {
    round_.Grade(grade);
}

void ReviewSection::EndRound() {
    // Escape does nothing between rounds.
    if (round_.running()) round_.End();
}

} // namespace lumeport
