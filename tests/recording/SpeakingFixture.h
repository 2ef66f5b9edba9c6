#pragma once
// The speaking round's window tests share a lesson whose first sentence is a voice-like glide
// the analysis can score (a second of it, from 1 s to 2 s of the lesson's sound) and whose second
// is silence; the learner's hand on the R key; and the wait for the panel's scores.

#include "SpeakingPanel.h"
#include "SpeakingRound.h"
#include "SpokenTakes.h"
#include "WaveFileFormat.h"
#include "speech/SpeechSounds.h"
#include "support/ProgramFixture.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace lumeport {

// 16-bit mono samples of the sound, as a wave file of its rate.
inline QByteArray WaveOf(const DecodedAudio& audio) {
    QByteArray samples(qsizetype(audio.samples.size() * 2), '\0');
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        qToLittleEndian(qint16(std::lround(std::clamp(audio.samples[i], -1.f, 1.f) * 32767)),
                        samples.data() + 2 * i);
    return WaveFileBytes({audio.sampleRate, 1, WaveSampleFormat::Int16}, samples);
}

// The glide of the first sentence: three syllables rising over a second.
inline DecodedAudio SentenceGlide(double medianHz) {
    return test::Glide(medianHz, -3, 3, 0.8, 16000, 3, 0.1);
}

class SpeakingFixture : public ProgramFixture {
protected:
    void writeLesson() {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", "*^Hi^.^#嗨。#1#2######*^Bye^.^#再见。#3#4######*");
        DecodedAudio lesson{16000, std::vector<float>(16000, 0.f)};
        const DecodedAudio glide = SentenceGlide(220);
        lesson.samples.insert(lesson.samples.end(), glide.samples.begin(), glide.samples.end());
        lesson.samples.resize(5 * 16000, 0.f);
        // The sample course names its media .wmv; FFmpeg reads the wave inside by its content.
        writeFile("Sound/Wandervale/1.wmv", WaveOf(lesson));
    }
    void showCard() { click(form().Label1[IndexOf(ViewMode::SentenceCard)]); }
    void pressR() {
        QWidget* target = focused() ? focused() : form().widget();
        QTest::keyClick(target, Qt::Key_R);
    }
    SpeakingRound& round() { return program().speakingRound(); }
    SpeakingPanel& panel() { return program().speaking(); }
    // Take k of sentence `sentence` of the lesson.
    QString takePath(int k, int sentence = 1) {
        return path(QStringLiteral("Recordings/Wandervale/1/%1-%2.wav").arg(sentence).arg(k));
    }
    // Until every take listed has its scores (from the analysis or the record).
    testing::AssertionResult waitForScores(int milliseconds = 20000) {
        const auto scored = [this] {
            if (panel().rows().empty() || panel().analysing()) return false;
            for (const SpeakingPanel::Row& row : panel().rows())
                if (!row.stored) return false;
            return true;
        };
        for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired() && !scored();)
            QTest::qWait(20);
        if (scored()) return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << panel().rows().size() << " takes listed"
                << (panel().analysing() ? ", still analysing" : "") << "; unscored:";
        for (const SpeakingPanel::Row& row : panel().rows())
            if (!row.stored) failure << " " << row.file.number;
        return failure;
    }
    std::vector<int> listedTakes() {
        std::vector<int> k;
        for (const SpeakingPanel::Row& row : panel().rows())
            k.push_back(row.file.number);
        return k;
    }
};

} // namespace lumeport
