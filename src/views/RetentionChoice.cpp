#include "RetentionChoice.h"

#include "Fsrs.h"
#include "ReviewLook.h"
#include "StudySession.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace lumeport {

namespace {

int percent(double share) {
    return int(std::lround(share * 100));
}

} // namespace

RetentionChoice::RetentionChoice(StudySession& study, QWidget* parent)
    : QWidget(parent)
    , study_(study) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* label = ReviewLabel(ChineseFont(9), this);
    label->setText(QStringLiteral("目标记忆率："));
    box_ = new QComboBox(this);
    box_->setFont(ChineseFont(9));
    // Space and the digits belong to the review round, never to this box.
    box_->setFocusPolicy(Qt::NoFocus);
    box_->setToolTip(QStringLiteral("卡片到期时希望还记得的比例：越高，复习得越早越勤"));
    for (int p = percent(kMinimumRetention); p <= percent(kMaximumRetention); ++p)
        box_->addItem(QStringLiteral("%1%").arg(p), p / 100.0);
    row->addWidget(label);
    row->addWidget(box_);
    connect(box_, &QComboBox::activated, this, &RetentionChoice::choose);
}

void RetentionChoice::Refresh() {
    box_->setEnabled(study_.record() != nullptr);
    box_->setCurrentIndex(box_->findData(percent(study_.DesiredRetention()) / 100.0));
}

void RetentionChoice::choose(int index) {
    if (!study_.SetDesiredRetention(box_->itemData(index).toDouble())) Refresh();
}

} // namespace lumeport
