#include "PracticeView.h"

#include "Form1.h"
#include "KeyPreview.h"
#include "PracticeEngine.h"
#include "SentenceTiming.h"

#include <QDateTime>
#include <algorithm>

namespace lumeport {

namespace {

const std::vector<std::vector<double>> Ladders = {
    {}, {0.8, 1.0, 1.0}, {0.7, 0.9, 1.0}, {1.0, 0.8}, {0.6, 0.8, 1.0, 1.2}};
const std::vector<double> FixedGaps = {0, 0.5, 1, 2, 3, 5};

QString onOff(bool on) {
    return on ? QStringLiteral("开") : QStringLiteral("关");
}

QString ladderText(const std::vector<double>& ladder) {
    if (ladder.empty()) return QStringLiteral("关");
    QStringList speeds;
    for (double speed : ladder)
        speeds << SpeedText(speed);
    return speeds.join(QStringLiteral("，"));
}

template <class T> T nextOf(const std::vector<T>& values, const T& current) {
    const auto at = std::find(values.begin(), values.end(), current);
    return at == values.end() || at + 1 == values.end() ? values.front() : *(at + 1);
}

} // namespace

PracticeView::PracticeView(Form1& form, PracticeEngine& engine, SentenceTiming& timing,
                           Notices& notices)
    : form_(form)
    , engine_(engine)
    , timing_(timing)
    , timingFailed_(notices, QStringLiteral("提示")) {
    connect(&timing, &SentenceTiming::writeFailed, this, [this](const QString& error) {
        timingFailed_.Tell(QStringLiteral("句子的新时间没能写入课文：\n") + error);
    });
    gapTimer_.setInterval(250); // a quiet mark: four small steps a second
    connect(&gapTimer_, &QTimer::timeout, this, &PracticeView::StepGapMark);
    connect(form.PracticeCommand, &Control::clicked, this,
            [this] { form_.PracticeMenu->visible() ? CloseMenu() : OpenMenu(); });
    for (int row = SpeedRow; row <= TakeOrderRow; ++row)
        connect(form.PracticeRow[row], &Control::mouseUp, this,
                [this, row](Qt::MouseButton, double x, double) { ClickRow(row, x); });
    connect(&engine, &PracticeEngine::playChanged, this, [this](int play, int) {
        play_ = play;
        ShowStatus();
    });
    connect(&engine, &PracticeEngine::speedChanged, this, &PracticeView::ShowStatus);
    connect(&engine, &PracticeEngine::settingsChanged, this, [this] {
        ShowStatus();
        fillMenu();
    });
    connect(&engine, &PracticeEngine::gapStarted, this, &PracticeView::startGapMark);
    connect(&engine, &PracticeEngine::gapEnded, this, &PracticeView::stopGapMark);
    ShowStatus();
}

void PracticeView::KeyDown(int key) {
    switch (key) {
    case Qt::Key_F2:
        return engine_.Slower();
    case Qt::Key_F3:
        return engine_.Faster();
    case Qt::Key_F4:
        return engine_.NormalSpeed();
    case Qt::Key_F5:
        return engine_.StepRepeatCount();
    case Qt::Key_F6:
        return engine_.StepGapFactor();
    case Qt::Key_F10:
        return engine_.ToggleBlind();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!KeyPreview::TypingInTextBox(form_)) engine_.RevealCurrent();
        return;
    case Qt::Key_Escape:
        return CloseMenu();
    default:
        return;
    }
}

void PracticeView::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::AltModifier) || KeyPreview::TypingInTextBox(form_)) return;
    const bool end = modifiers & Qt::ShiftModifier;
    const double step = SentenceTiming::Step;
    switch (key) {
    case Qt::Key_Left:
        return end ? timing_.MoveEnd(-step) : timing_.MoveStart(-step);
    case Qt::Key_Right:
        return end ? timing_.MoveEnd(step) : timing_.MoveStart(step);
    case Qt::Key_Backspace:
        return timing_.Undo();
    default:
        return;
    }
}

// ---- The menu

void PracticeView::OpenMenu() {
    fillMenu();
    form_.PracticeMenu->setVisible(true);
    form_.PracticeMenu->bringToFront();
}

void PracticeView::CloseMenu() {
    form_.PracticeMenu->setVisible(false);
}

void PracticeView::fillMenu() {
    const PracticeSettings& s = engine_.settings();
    const QString texts[] = {
        QStringLiteral("速度：◀ %1 ▶（F2 慢 F3 快 F4 复原）").arg(SpeedText(s.speed)),
        QStringLiteral("每句遍数：%1（F5）").arg(RepeatCountText(s.repeatCount)),
        QStringLiteral("跟读停顿：%1 倍句长（F6）").arg(s.gapFactor),
        QStringLiteral("另加停顿：%1 秒").arg(s.gapSeconds),
        QStringLiteral("每遍速度：%1").arg(ladderText(s.speedLadder)),
        QStringLiteral("自动下一句：%1").arg(onOff(s.autoAdvance)),
        QStringLiteral("盲听：%1（F10，回车显示）").arg(onOff(s.blind)),
        QStringLiteral("跟读录音：%1")
            .arg(s.originalFirst ? QStringLiteral("先放原音") : QStringLiteral("先放录音")),
    };
    for (int row = SpeedRow; row <= TakeOrderRow; ++row)
        form_.PracticeRow[row]->setCaption(texts[row - 1]);
}

void PracticeView::ClickRow(int row, double x) {
    PracticeSettings s = engine_.settings();
    const double third = form_.PracticeRow[row]->width() / 3;
    switch (row) {
    case SpeedRow:
        s.speed = x < third ? SlowerSpeed(s.speed) : x > 2 * third ? FasterSpeed(s.speed) : 1.0;
        break;
    case RepeatRow:
        s.repeatCount = NextRepeatCount(s.repeatCount);
        break;
    case GapFactorRow:
        s.gapFactor = NextGapFactor(s.gapFactor);
        break;
    case GapSecondsRow:
        s.gapSeconds = nextOf(FixedGaps, s.gapSeconds);
        break;
    case LadderRow:
        s.speedLadder = nextOf(Ladders, s.speedLadder);
        break;
    case AutoAdvanceRow:
        s.autoAdvance = !s.autoAdvance;
        break;
    case BlindRow:
        s.blind = !s.blind;
        break;
    case TakeOrderRow:
        s.originalFirst = !s.originalFirst;
        break;
    }
    engine_.ChangeSettings(s);
    fillMenu();
}

// ---- Beside the transport

// "0.8×" while the speed is not 1.0, "2/3" while a sentence plays more than once; nothing at the
// defaults.
void PracticeView::ShowStatus() {
    const PracticeSettings& s = engine_.settings();
    QStringList parts;
    const double speed = s.speedOfPlay(play_);
    if (std::abs(speed - 1.0) > 1e-9) parts << SpeedText(speed);
    if (s.repeatCount != 1)
        parts << QStringLiteral("%1/%2").arg(play_).arg(RepeatCountText(s.repeatCount));
    form_.PracticeStatus->setCaption(parts.join(u'\n'));
    form_.PracticeStatus->setVisible(!parts.isEmpty());
}

void PracticeView::startGapMark(double seconds) {
    gapSeconds_ = seconds;
    gapStartMs_ = QDateTime::currentMSecsSinceEpoch();
    form_.GapMarkFill->setWidth(0);
    form_.GapMark->setVisible(true);
    gapTimer_.start();
}

void PracticeView::StepGapMark() {
    if (gapSeconds_ <= 0) return stopGapMark();
    const double done = std::clamp(
        (QDateTime::currentMSecsSinceEpoch() - gapStartMs_) / (gapSeconds_ * 1000), 0.0, 1.0);
    form_.GapMarkFill->setWidth(form_.GapMark->width() * done);
}

void PracticeView::stopGapMark() {
    gapTimer_.stop();
    form_.GapMark->setVisible(false);
}

} // namespace lumeport
