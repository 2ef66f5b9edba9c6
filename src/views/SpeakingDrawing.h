#pragma once
// How the sentence card's speaking panel looks: the original's waveform and melody above the
// learner's take, drawn in the original's time so the same words stand over each other, a
// cursor through both while either plays, and at the right the round's button, the scores of
// the take shown and the list of the sentence's takes. Painting only; the panel decides what.

#include "SpeechPicture.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace lumeport {

struct SpeakingScene {
    const SpeechPicture* picture = nullptr; // nothing yet
    bool withTake = false;                  // the picture holds a take
    QString message;                        // where the picture would be, when there is none
    QString scoreLine;                      // "语调 78 · 节奏 64", or what stands instead
    std::vector<QString> rows;              // the take list, newest first
    int shownRow = -1;                      // the take drawn
    std::optional<double> cursorSeconds;    // in the original's time
};

// Where the parts lie in a panel of the given size, in its pixels.
struct SpeakingLayout {
    QRect original; // the two sounds' strips, one above the other
    QRect take;
    QRect labels;    // "原音" and "跟读" at the strips' left
    QRect button;    // the round's button
    QRect scoreLine; // under it
    QRect list;      // the takes, under that
    int rowHeight = 0;

    QRect picture() const { return original.united(take); }
    QRect row(int i) const;
    // The row under the point, or -1.
    int rowAt(QPoint point, int rows) const;
};

SpeakingLayout LayOutSpeaking(QSize size, const QFont& font);
void DrawSpeaking(QPainter& painter, const SpeakingLayout& layout, const SpeakingScene& scene);

} // namespace lumeport
