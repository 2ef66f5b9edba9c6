#pragma once
// What happens when the current sentence has played to its end. The trackers ask before they
// do what they always do (the continuous one moves on to the next sentence, the sentence one
// pauses); practice answers when it has plans of its own (another play, a silence to speak in,
// moving on by itself).

#include "SentenceStarter.h"

namespace lumeport {

enum class AtSentenceEnd {
    AsUsual, // the tracker goes on as it always does
    Handled, // practice took care of it; the tracker does nothing more this time
};

class SentenceEndPolicy {
public:
    virtual ~SentenceEndPolicy() = default;
    virtual AtSentenceEnd SentenceEnded(Follow follow) = 0;
};

} // namespace lumeport
