#pragma once
// The transport of the bottom bar: play, pause, stop and back to the first sentence, repeat,
// previous and next sentence, the click on the video, the progress bar, the volume slider and
// the elapsed time; and the window's keys that reach the same actions.

#include <QObject>

namespace lumeport {

class CommandButton;
class Form1;
class MediaPlayer;
class SentenceDisplay;
class SentenceStarter;
class SentenceTracker;

class Transport : public QObject {
    Q_OBJECT
public:
    Transport(Form1& form, MediaPlayer& lessonPlayer, SentenceTracker& tracker,
              SentenceDisplay& display, SentenceStarter& starter);

    void Play();
    void Pause();
    void Stop();
    void Repeat();
    void NextSentence();
    void PreviousSentence();
    void ClickVideo();

    void PressProgressThumb(double x, double y);
    void MoveProgressThumb(Qt::MouseButtons buttons, double x);
    void ReleaseProgressThumb();
    void PressVolumeThumb(double x, double y);
    void MoveVolumeThumb(Qt::MouseButtons buttons, double x);

    // Timer3, every second.
    void ShowElapsedTime();
    // The window's keys, seen before the focused control: F7.
    void KeyDown(int key);

private:
    void connectButtons();
    void connectTips();
    void showButtonTip(const CommandButton* button, const char* text, double leftOffset);
    void centerCurrentSentence();

    Form1& form_;
    MediaPlayer& player_;
    SentenceTracker& tracker_;
    SentenceDisplay& display_;
    SentenceStarter& starter_;
};

} // namespace lumeport
