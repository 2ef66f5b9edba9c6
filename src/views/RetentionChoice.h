#pragma once
// The learner's aim for the schedule, beside the review tab's counts: how much of what comes
// due they want to still remember, 80 % to 95 % (90 % until they choose). A higher aim brings
// cards back sooner and more often.

#include <QWidget>

class QComboBox;

namespace lumeport {

class StudySession;

class RetentionChoice : public QWidget {
    Q_OBJECT
public:
    RetentionChoice(StudySession& study, QWidget* parent);

    // Shows the record's aim; disabled without a record.
    void Refresh();
    QComboBox* box() const { return box_; }

private:
    void choose(int index);

    StudySession& study_;
    QComboBox* box_ = nullptr;
};

} // namespace lumeport
