#pragma once
// Blind listening as the places that show sentences see it: whether a sentence's text is to be
// hidden (painted in its own background, never changed) until the learner reveals it.

namespace lumeport {

class SentenceVeil {
public:
    virtual ~SentenceVeil() = default;
    virtual bool Veiled(int sentence) const = 0;
    // The learner asks to read the current sentence (a click on its hidden text).
    virtual void RevealCurrent() = 0;
};

} // namespace lumeport
