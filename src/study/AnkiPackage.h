#pragma once
// A deck for the flashcard program a learner may keep their reviews in (an .apkg file), made
// without that program: the sentences they failed, each with its sound cut from the lesson,
// and the words they collected, with the word's recording. Exporting again updates the notes
// the learner already has instead of adding them twice.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

namespace lumeport {

struct AnkiSentence {
    QString course;
    int lesson = 0;
    int index = 0; // the sentence's number in its lesson
    QString english;
    QString chinese;
    QString note; // the learner's annotation, as typed
    // The lesson's media and the sentence's stretch of it, in seconds. No clip is cut when
    // the path is empty or the end is not after the start.
    QString mediaPath;
    double start = 0;
    double end = 0;
};

struct AnkiWord {
    QString headword;
    QString pronunciation; // as the learner reads it
    QString meaning;
    QString sentence; // the English sentence the word was collected from; may be empty
    // The word as it stands in that sentence, when not the headword ("cities" for "city"):
    // shown in bold there, as the headword is.
    QString form;
    // The headword's recording; none when empty or missing.
    QString recordingPath;
};

struct AnkiExport {
    QString deckName;
    QString outputPath;
    std::vector<AnkiSentence> sentences;
    std::vector<AnkiWord> words;
};

// For a caller off the interface thread: `progress` is called on the exporting thread after
// each note (done of total), and setting `cancel` stops the export at the next step.
struct AnkiExportControl {
    std::function<void(int done, int total)> progress;
    const std::atomic_bool* cancel = nullptr;
};

struct AnkiExportResult {
    bool ok = false;
    bool cancelled = false;
    QString error;        // names what could not be read or written, when not ok
    QStringList warnings; // sound that could not be had; those notes go without it
    int sentences = 0;    // notes written (a sentence or word given twice is written once)
    int words = 0;
    int clips = 0; // media files in the package
};

// Writes the package, replacing `outputPath` only when the whole package is written: a
// cancelled or failed export leaves no file behind and an older package as it was.
AnkiExportResult WriteAnkiPackage(const AnkiExport& request, const AnkiExportControl& control = {});

} // namespace lumeport
