#pragma once
// The review tab's first section: what is due today, the button that starts a round, the
// round's card (or, between rounds, what comes next), the past year's reviews as a calendar and
// the coming month's due cards as bars.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace lumeport {

class DueForecastChart;
class ReviewCardPanel;
class ReviewHeatMap;
class RetentionChoice;
class ReviewRound;
class StudySession;

class ReviewSection : public QWidget {
    Q_OBJECT
public:
    ReviewSection(StudySession& study, ReviewRound& round,
                  std::function<QString(const QString&)> headwordOf, QWidget* parent);

    // The counts, the calendar, the forecast and what comes next, from the record as it is.
    void Refresh();
    // Space: starts a round, or shows the card's answer and then plays it again.
    void Space();
    // 1 to 4: grades the card shown.
    void Grade(int grade);
    // Escape: ends the round.
    void EndRound();

    QLabel* counts() const { return counts_; }
    QPushButton* startButton() const { return start_; }
    // What comes next, between rounds.
    QLabel* status() const { return status_; }
    ReviewCardPanel* card() const { return card_; }
    RetentionChoice* retention() const { return retention_; }
    ReviewHeatMap* heatMap() const { return heatMap_; }
    DueForecastChart* forecast() const { return forecast_; }

private:
    void build(std::function<QString(const QString&)> headwordOf);
    void startRound();
    void showRoundOrStatus();
    QString nextCardText() const;

    StudySession& study_;
    ReviewRound& round_;
    QLabel* counts_ = nullptr;
    QPushButton* start_ = nullptr;
    RetentionChoice* retention_ = nullptr;
    QLabel* status_ = nullptr;
    ReviewCardPanel* card_ = nullptr;
    ReviewHeatMap* heatMap_ = nullptr;
    DueForecastChart* forecast_ = nullptr;
    bool dueNow_ = false;
};

} // namespace lumeport
