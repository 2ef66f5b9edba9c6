#pragma once
// One sentence of an imported lesson, as the readers and the pairing make it and the script
// writer writes it.

#include <QString>

namespace lumeport {

struct ImportedSentence {
    double start = 0, end = 0; // seconds, whole milliseconds
    QString english, chinese;  // free of the script's marks "*", "#" and "^"
};

} // namespace lumeport
