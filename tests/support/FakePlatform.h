#pragma once
// Fakes of the outside world that record what the program asked of them.

#include "FakeDisplay.h"
#include "FakeMediaPlayer.h"
#include "FileChooser.h"
#include "Notices.h"
#include "Platform.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "WaveFileFormat.h"
#include "WaveRecorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace lumeport {

// A message box on screen takes the mouse and the keys from the window until it is closed. The
// fake one stays open until the event loop next turns, so the events a test sends right after
// the one that opened it (the release that ends a double click) are lost, as a learner's are.
class FakeModalBox : public QObject {
public:
    int lost = 0; // mouse and key events that reached no control

    void open() {
        if (open_) return;
        open_ = true;
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            QCoreApplication::instance()->removeEventFilter(this);
            open_ = false;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            ++lost;
            return true;
        default:
            return false;
        }
    }

private:
    bool open_ = false;
};

class FakeNotices : public Notices {
public:
    QStringList shown;                // "title: text"
    std::function<void()> whileShown; // runs while the box is open, before it is closed
    bool modal = false;               // the box swallows what comes while it is open
    FakeModalBox box;

    void Inform(const QString& title, const QString& text) override {
        shown << title + ": " + text;
        if (whileShown) whileShown();
        if (modal) box.open();
    }
};

class FakeSounds : public SoundPlayer {
public:
    QStringList played;
    void Play(const QString& path) override { played << path; }
};

class FakeShell : public Shell {
public:
    QStringList opened;
    QStringList started;

    void Open(const QString& addressOrPath) override { opened << addressOrPath; }
    void Start(const QString& program, const QStringList& arguments, bool) override {
        started << (QStringList{program} + arguments).join(' ');
    }
};

// The microphone and loudspeaker of the learner's voice: what the program asked of them, in
// order ("open <template>", "record", "play <file>", ...). A recording, once stopped, is `wave`
// (half a second of silence in the template's format unless the test says otherwise); a file
// plays until the test says it ended.
class FakeWaveRecorder : public WaveRecorder {
public:
    QStringList calls;
    bool isRecording = false;
    bool isPlaying = false;
    double playedSeconds = 0;
    QByteArray wave = WaveFileBytes({16000, 1, WaveSampleFormat::Int16}, QByteArray(16000, '\0'));

    void Close() override {
        calls << "close";
        isRecording = isPlaying = false;
        held_.clear();
    }
    void Open(const QString& templatePath) override { calls << "open " + templatePath; }
    void Record() override {
        calls << "record";
        isRecording = true;
        isPlaying = false;
    }
    void Stop() override {
        calls << "stop";
        if (isRecording) held_ = wave;
        isRecording = isPlaying = false;
    }
    void PlayFromStart() override { calls << "play"; }
    bool IsRecording() const override { return isRecording; }
    QByteArray RecordingAsWave() const override { return held_; }
    void PlayFile(const QString& path) override {
        calls << "play " + path;
        isPlaying = true;
        playedSeconds = 0;
    }
    bool IsPlaying() const override { return isPlaying; }
    double PlayedSeconds() const override { return playedSeconds; }

private:
    QByteArray held_;
};

// The learner's answers to the file dialogs, open and save alike, in order; "" is a cancelled
// dialog.
class FakeFileChooser : public FileChooser {
public:
    QStringList answers;
    QStringList asked; // the dialogs' titles

    QString ChooseFile(const QString& title, const QString&, const QString&) override {
        asked << title;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString ChooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override {
        return ChooseFile(title, suggestedPath, filter);
    }
};

// The whole outside world faked, as the window tests and the benchmarks build the program on
// it. `platformWith` swaps in another lesson player (a real one, for timing).
struct FakeOutsideWorld {
    FakeDisplay display;
    FakeMediaPlayer lessonPlayer;
    FakeMediaPlayer wordPlayer;
    FakeNotices notices;
    FakeShell shell;
    FakeSounds sounds;
    FakeWaveRecorder recorder;
    FakeFileChooser files;
    Platform platform{display, lessonPlayer, wordPlayer, notices, shell, sounds, recorder, files};

    Platform platformWith(MediaPlayer& player) {
        return {display, player, wordPlayer, notices, shell, sounds, recorder, files};
    }
};

} // namespace lumeport
