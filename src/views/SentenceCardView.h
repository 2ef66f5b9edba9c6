#pragma once
// View 5, the sentence card: the current sentence's English as word tiles (or its letter mask),
// its Chinese, and the learner's own note on it, saved into the lesson script. Each row has a
// setting of its own (its check image), English and Chinese a toggle for the moment too.
//
// A note typed here is never lost: it is written back whenever the box loses the keyboard
// focus or a button of the window is pressed, before the sentence changes under it (the tracker
// may move on while the learner types), before another lesson is loaded and when the window
// closes. A write that fails says
// so, names the file and keeps the note for the rest of the run.

#include "DeferredNotice.h"
#include "SentencePlace.h"

#include <QObject>
#include <QString>
#include <map>

namespace lumeport {

class Form1;
class Notices;
class SoundPlayer;
class Transport;

class SentenceCardView : public QObject, public SentencePlace {
    Q_OBJECT
public:
    SentenceCardView(Form1& form, SoundPlayer& sounds, Transport& transport, Notices& notices);

    // A new sentence is current: any note typed for the one before is saved first, then the
    // box holds the new sentence's note, with the prompt when it has none.
    void SentenceSelected() override;
    // RefreshSentenceCard: the English row and its tiles (the subtitle bar's are made in the
    // same pass), the rows under them, the Chinese setting.
    void ShowSentence() override;
    // Blind listening: the sentence's English and Chinese painted in the card's paper.
    void VeilChanged() override;
    // The notebook's words marked in the card's tiles and the subtitle strip's.
    void MarksChanged() override;

    // The write-back of the note box's text into the lesson script.
    void WriteBackNote();
    // Saves what the box holds when it was typed into since it was last saved.
    void SaveTypedNote();
    // Tells of a write that failed, now rather than once the current event is over.
    void TellFailureNow() { failure_.TellNow(); }

    void ToggleEnglish(); // Image31
    void ToggleChinese(); // Image32
    void ToggleNote();    // Image33
    void RevealEnglish(); // Label53's release
    void RevealChinese(); // Label54's release
    void OpenNote();      // a click on the prompt

    bool showEnglish() const { return showEnglish_; }
    bool showChinese() const { return showChinese_; }
    bool noteShown() const { return noteShown_; }
    // The lesson script the note box's note is saved into.
    const QString& scriptPath() const { return noteScript_; }

signals:
    // The note was written back into the lesson script, or could not be (`ok` false).
    void noteWritten(bool ok);

private:
    void wireControls();
    void wireTips();
    void rebuildTiles();
    void layOutRows();
    void applyShowChinese();
    void setNoteShown(bool shown);
    // The note row in place under "注释：", or out of sight below the window.
    void placeNoteRow(bool inPlace);
    QString english() const;
    QString chinese() const;
    // Sentence i's note in the note box's script, as stored.
    QString noteOf(int i) const;

    Form1& form_;
    SoundPlayer& sounds_;
    Transport& transport_;
    // On at every start, never stored. The note row follows the Chinese setting at every
    // sentence change.
    bool showEnglish_ = true;
    bool showChinese_ = true;
    bool noteShown_ = true;
    // Whose note the box holds: the sentence, and the script it is saved into.
    int noteSentence_ = 0;
    QString noteScript_;
    // Notes whose write failed, by script and sentence, as stored: kept for the rest of the
    // run, shown again when their lesson is loaded again, and written with the next note of
    // their script that is.
    std::map<QString, std::map<int, QString>> unsaved_;
    DeferredNotice failure_;
};

} // namespace lumeport
