/*
 * Plays one sentence's stretch of its lesson's media on a shared MediaPlayer and stops it at the
 * sentence's end plus kTail. Play stops any earlier stretch, checks the media and times through
 * problemWith, then seeks, starts the player and starts a 20 ms timer whose Tick compares the
 * player's position with endSeconds_. Whether the timer is active is the only record that a
 * stretch is playing. Stop and Tick leave the player alone once it holds another file.
 */
#include "SentenceClipPlayer.h"

#include "LessonMediaFinder.h"
#include "MediaPlayer.h"

#include <QFileInfo>

namespace lumeport {

namespace {

constexpr int kWatchMilliseconds = 20;

// Converts milliseconds to seconds for the player, e.g. 12300 ms gives 12.3.
double secondsOf(std::chrono::milliseconds time) {
    return static_cast<double>(time.count()) / 1000.0;
}

} // namespace

SentenceClipPlayer::SentenceClipPlayer(MediaPlayer& player, QString programDir)
    : player_(player)
    , programDir_(std::move(programDir)) {
    // A precise timer keeps each tick close to 20 ms, so the stop lands at most about one tick
    // past the end.
    watch_.setTimerType(Qt::PreciseTimer);
    watch_.setInterval(kWatchMilliseconds);
    connect(&watch_, &QTimer::timeout, this, &SentenceClipPlayer::Tick);
}

// The checks run in this order, so a missing file is reported before missing times. An empty
// result means the sentence can be played.
QString SentenceClipPlayer::problemWith(const StudySentence& sentence, const QString& path,
                                        const QString& named) const {
    if (path.isEmpty()) return QStringLiteral("这一课没有可以播放的媒体文件，只能看文字复习。");
    if (!QFileInfo(path).isFile())
        return QStringLiteral("找不到这一课的媒体文件 %1，只能看文字复习。").arg(named);
    if (sentence.end <= sentence.start)
        return QStringLiteral("这一句没有时间，无法播放，只能看文字复习。");
    return {};
}

bool SentenceClipPlayer::Play(const StudySentence& sentence) {
    // Ends any stretch still being watched before file_ and problem_ are replaced, so a Play that
    // fails leaves nothing of the earlier sentence running.
    Stop();
    const FoundLessonMedia media = FindLessonMedia(programDir_, sentence.course, sentence.lesson);
    problem_ = problemWith(sentence, media.path, media.named);
    if (!problem_.isEmpty()) return false;
    file_ = media.path;
    endSeconds_ = secondsOf(sentence.end + kTail);
    // Two sentences of the same lesson share one file, so it is loaded only when the player holds
    // another.
    if (player_.File() != file_) player_.SetFile(file_);
    player_.SetPosition(secondsOf(sentence.start));
    player_.Play();
    watch_.start();
    return true;
}

void SentenceClipPlayer::Stop() {
    // With no watch running this object started nothing, so whatever the player is doing belongs
    // to someone else.
    if (!watch_.isActive()) return;
    watch_.stop();
    if (player_.File() == file_) player_.Stop();
}

void SentenceClipPlayer::Tick() {
    // Another file on the player (a word's recording) or playback halted: nothing to watch.
    if (player_.File() != file_ || !player_.IsPlaying()) {
        watch_.stop();
        return;
    }
    // Position is polled on each tick, e.g. with endSeconds_ 12.3 the player stops on the first
    // tick that sees 12.3 or later.
    if (player_.Position() < endSeconds_) return;
    watch_.stop();
    player_.Stop();
}

} // namespace lumeport
