#pragma once
// Practice in the window: the keys (F2 slower, F3 faster, F4 normal speed, F5 the repeat count,
// F6 the silence, F10 blind listening, Enter to reveal), the speed and the play counter beside
// the transport, a quiet mark while a silence runs, and the practice menu that holds every
// setting, drawn like the translation view's exercise menu.

#include "DeferredNotice.h"
#include "PracticeSettings.h"

#include <QObject>
#include <QTimer>

namespace lumeport {

class Form1;
class Notices;
class PracticeEngine;
class SentenceTiming;

class PracticeView : public QObject {
    Q_OBJECT
public:
    PracticeView(Form1& form, PracticeEngine& engine, SentenceTiming& timing, Notices& notices);

    void KeyDown(int key);
    // Alt+Left and Alt+Right move the sentence's start, with Shift its end; Alt+Backspace
    // brings its times back as loaded.
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void OpenMenu();
    void CloseMenu();
    // A click on a row of the menu: that setting takes its next value. The speed row slows
    // down on its left third, speeds up on its right third and goes back to 1.0 between.
    void ClickRow(int row, double x);

    // The speed and the counter as they stand.
    void ShowStatus();
    // Timer of the silence's mark: how far it has run.
    void StepGapMark();

private:
    void fillMenu();
    void startGapMark(double seconds);
    void stopGapMark();

    Form1& form_;
    PracticeEngine& engine_;
    SentenceTiming& timing_;
    DeferredNotice timingFailed_;
    int play_ = 1;
    QTimer gapTimer_;
    qint64 gapStartMs_ = 0;
    double gapSeconds_ = 0;
};

// The menu's rows, in order.
enum PracticeRowKind {
    SpeedRow = 1,
    RepeatRow,
    GapFactorRow,
    GapSecondsRow,
    LadderRow,
    AutoAdvanceRow,
    BlindRow,
    TakeOrderRow,
};

} // namespace lumeport
