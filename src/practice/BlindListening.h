#pragma once
// Blind listening: a sentence is heard before it is read. While it is on, the text of every
// sentence of the lesson not yet revealed is hidden wherever it shows; the learner reveals the
// current one (a click on the subtitle bar, Enter), or it is revealed by itself after its last
// play. Revealed sentences stay readable until another lesson is loaded.

#include <QObject>
#include <QSet>

namespace lumeport {

class BlindListening : public QObject {
    Q_OBJECT
public:
    bool on() const { return on_; }
    void SetOn(bool on);
    void Reveal(int sentence);
    bool revealed(int sentence) const { return revealed_.contains(sentence); }
    // Another lesson: nothing of it is revealed yet.
    void ForgetRevealed();

    bool Veiled(int sentence) const { return on_ && !revealed_.contains(sentence); }

signals:
    // What is hidden changed; `sentence` is the one revealed, 0 for a change of the whole.
    void changed(int sentence);

private:
    bool on_ = false;
    QSet<int> revealed_;
};

} // namespace lumeport
