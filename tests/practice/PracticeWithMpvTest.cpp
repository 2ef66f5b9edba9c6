// The practice engine once against the real player: a sentence played twice at double speed with
// a silence after each play, on a recording the test writes, the event loop running as it does
// for the learner.

#include "FakePlatform.h"
#include "MpvPlayer.h"
#include "PracticeEngine.h"
#include "Program.h"
#include "ViewSwitcher.h"
#include "support/ProgramFixture.h"
#include "support/ToneWave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cmath>

using namespace lumeport;

namespace {

class PracticeWithMpv : public ProgramFixture {};

TEST_F(PracticeWithMpv, ASentencePlaysTwiceAtDoubleSpeedWithItsSilences) {
    QTemporaryFile log(QDir::temp().filePath("practice-mpv-XXXXXX"));
    ASSERT_TRUE(log.open());
    qputenv("LUMEPORT_LOG", log.fileName().toLocal8Bit());
    writeText("SETTING/BookList/Wandervale.dat", "^第1课：Real^");
    writeText("Book/Wandervale/1.dat", "*^One^.^#一。#0.5#2.5######*^Two^.^#二。#3#4######*");
    writeText("SETTING/practice.json",
              R"({"speed":2,"repeatCount":2,"gapFactor":0.25,"gapSeconds":0})");
    writeFile("Sound/Wandervale/1.wmv", ToneWave(22050, 6, 330, 2000)); // a quiet tone
    MpvPlayer player(MpvSettings{.video = false, .vo = "null", .ao = "null", .mpvOptions = {}});
    Platform platform = world_.platformWith(player);
    Program program(platform, dir_.path());
    program.Start();
    program.switcher().SelectView(ViewMode::FullText); // a view that rests at the sentence's end
    QTest::keyClick(program.form().Combo3->widget(), Qt::Key_F7); // the sentence again

    // Two plays of 2 s at double speed and two silences of 0.5 s: about 3 s in all.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000 &&
           (program.form().Timer1->isActive() || program.practice().inGap() || player.IsPlaying()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    qunsetenv("LUMEPORT_LOG");

    QStringList events;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (!line.isEmpty()) events << QJsonDocument::fromJson(line).object()["event"].toString();
    EXPECT_EQ(events.filter(QRegularExpression("^(repeat|gap|speed)$")),
              (QStringList{"speed", "gap", "repeat", "gap"}));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(program.form().state.CurrentSentence, 1);
    EXPECT_NEAR(player.Position(), 2.5, 0.15); // at rest just past the sentence's end
    EXPECT_DOUBLE_EQ(player.Speed(), 2.0);
    EXPECT_LT(clock.elapsed(), 10000);
}

} // namespace
