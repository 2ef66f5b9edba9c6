#pragma once
// The speaking panel's work off the interface thread: the lesson's sentence decoded from its
// media, compared with the take the panel draws (or drawn alone when there is none), and the
// scores of the sentence's other takes the study record has none for. Pure: it reads files and
// returns values, so any number may run at once.

#include "SpeechComparison.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <vector>

namespace lumeport {

// Speech needs no more; both sounds are analysed at this rate.
inline constexpr int kAnalysisSampleRate = 16000;

struct TakeAnalysisRequest {
    QString media;    // the lesson's media file
    double start = 0; // the sentence's stretch of it, in seconds
    double end = 0;
    QString shownTake;   // the take to draw; empty: the original alone
    QStringList toScore; // takes to score besides
    int pictureWidth = kDefaultPictureWidth;
};

struct ScoredTake {
    QString path;
    SpeechScores scores;
};

struct TakeAnalysis {
    // Why the original or the shown take could not be read; empty when both were.
    QString error;
    std::optional<SpeechComparison> shown;
    std::vector<ScoredTake> scored; // the shown take's scores first, when there is one
};

// `cancel`, when set, stops the work early; what it returns then is of no use.
TakeAnalysis AnalyseTakes(const TakeAnalysisRequest& request,
                          const std::atomic_bool* cancel = nullptr);

} // namespace lumeport
