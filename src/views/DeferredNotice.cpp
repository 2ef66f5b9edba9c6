#include "DeferredNotice.h"

#include "Notices.h"

#include <QTimer>
#include <utility>

namespace lumeport {

DeferredNotice::DeferredNotice(Notices& notices, QString title)
    : notices_(notices)
    , title_(std::move(title)) {}

void DeferredNotice::Tell(const QString& text) {
    if (pending_.isEmpty()) QTimer::singleShot(0, this, &DeferredNotice::TellNow);
    pending_ = text;
}

void DeferredNotice::TellNow() {
    if (pending_.isEmpty() || telling_) return;
    telling_ = true;
    notices_.Warn(title_, pending_);
    pending_.clear();
    telling_ = false;
}

} // namespace lumeport
