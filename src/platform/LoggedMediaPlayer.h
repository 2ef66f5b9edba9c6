#pragma once
// The lesson player as the event log sees it: every play and pause the program asks of it is
// written down, then passed on unchanged.

#include "EventLog.h"
#include "MediaPlayer.h"

namespace lumeport {

class LoggedMediaPlayer : public MediaPlayer {
public:
    LoggedMediaPlayer(MediaPlayer& player, EventLog& log)
        : player_(player)
        , log_(log) {}

    void SetFile(const QString& path) override { player_.SetFile(path); }
    QString File() const override { return player_.File(); }
    void Play() override {
        if (!player_.IsPlaying()) log_.Record("play");
        player_.Play();
    }
    void Pause() override {
        if (player_.IsPlaying()) log_.Record("pause");
        player_.Pause();
    }
    void Stop() override { player_.Stop(); }
    bool IsPlaying() const override { return player_.IsPlaying(); }
    double Position() const override { return player_.Position(); }
    void SetPosition(double seconds) override { player_.SetPosition(seconds); }
    void SetVolume(int volume) override { player_.SetVolume(volume); }
    int Volume() const override { return player_.Volume(); }
    void SetSpeed(double speed) override { player_.SetSpeed(speed); }
    double Speed() const override { return player_.Speed(); }

private:
    MediaPlayer& player_;
    EventLog& log_;
};

} // namespace lumeport
