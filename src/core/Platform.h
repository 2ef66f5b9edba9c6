#pragma once
// The outside world as the program sees it: one object per outside system, real ones in the
// program, fakes in the tests.

#include "Display.h"
#include "FileChooser.h"
#include "MediaPlayer.h"
#include "Notices.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "WaveRecorder.h"

namespace lumeport {

struct Platform {
    Display& display;
    MediaPlayer& lessonPlayer; // WindowsMediaPlayer1: the lesson's video or audio
    MediaPlayer& wordPlayer;   // WindowsMediaPlayer2: word recordings, never seen
    Notices& notices;
    Shell& shell;
    SoundPlayer& sounds;
    WaveRecorder& recorder; // the learner's voice on the sentence card
    FileChooser& files;     // the learner's own files, for an import
};

} // namespace lumeport
