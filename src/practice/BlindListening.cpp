#include "BlindListening.h"

namespace lumeport {

void BlindListening::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    emit changed(0);
}

void BlindListening::Reveal(int sentence) {
    if (!on_ || sentence < 1 || revealed_.contains(sentence)) return;
    revealed_.insert(sentence);
    emit changed(sentence);
}

void BlindListening::ForgetRevealed() {
    revealed_.clear();
    if (on_) emit changed(0);
}

} // namespace lumeport
