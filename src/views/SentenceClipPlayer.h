#pragma once
// A sentence heard again in a review: its stretch of its lesson's media, from its start to a
// moment past its end, on the word player, so the lesson player keeps the learner's place. A
// timer watches the position and stops the player at the stretch's end. When there is nothing
// to play (the lesson's media missing, a sentence without times) it says why in words.

#include "StudyTypes.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace lumeport {

class MediaPlayer;

class SentenceClipPlayer : public QObject {
    Q_OBJECT
public:
    // Heard past the sentence's end time, so its last sound is not cut off.
    static constexpr std::chrono::milliseconds kTail{300};

    SentenceClipPlayer(MediaPlayer& player, QString programDir);

    // Plays the sentence's stretch from its start. False, with problem() saying why, when
    // there is nothing to play.
    bool Play(const StudySentence& sentence);
    // Stops the stretch still playing; a player that went on to another file is left alone.
    void Stop();
    bool playing() const { return watch_.isActive(); }
    // Why the last Play played nothing; empty when it played.
    const QString& problem() const { return problem_; }

    // The watch timer's tick: at the stretch's end the player stops.
    void Tick();

private:
    QString problemWith(const StudySentence& sentence, const QString& path,
                        const QString& named) const;

    MediaPlayer& player_;
    QString programDir_;
    QTimer watch_;
    QString file_;
    double endSeconds_ = 0;
    QString problem_;
};

} // namespace lumeport
