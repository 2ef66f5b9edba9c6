#pragma once
// Fakes of the outside world that record what the program asked of them.

#include "FakeDisplay.h"
#include "FakeMediaPlayer.h"
#include "FileChooser.h"
#include "Notices.h"
#include "Platform.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "WaveRecorder.h"

#include <QStringList>
#include <functional>

namespace lumeport {

class FakeNotices : public Notices {
public:
    QStringList shown;                // "title: text"
    std::function<void()> whileShown; // runs while the box is open, before it is closed

    void Inform(const QString& title, const QString& text) override {
        shown << title + ": " + text;
        if (whileShown) whileShown();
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
// order ("open <template>", "record", ...).
class FakeWaveRecorder : public WaveRecorder {
public:
    QStringList calls;
    bool isRecording = false;

    void Close() override {
        calls << "close";
        isRecording = false;
    }
    void Open(const QString& templatePath) override { calls << "open " + templatePath; }
    void Record() override {
        calls << "record";
        isRecording = true;
    }
    void Stop() override {
        calls << "stop";
        isRecording = false;
    }
    void PlayFromStart() override { calls << "play"; }
    bool IsRecording() const override { return isRecording; }
};

// The learner's answers to the file dialog, in order; "" is a cancelled dialog.
class FakeFileChooser : public FileChooser {
public:
    QStringList answers;
    QStringList asked; // the dialogs' titles

    QString ChooseFile(const QString& title, const QString&, const QString&) override {
        asked << title;
        return answers.isEmpty() ? QString() : answers.takeFirst();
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
