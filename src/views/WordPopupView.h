#pragma once
// The word popup: what the dictionary says of a clicked word (headword, pronunciation in IPA,
// Chinese meaning) beside the mouse, the word's own recording a moment later, a link that
// opens the word on an online dictionary, and one that puts the word in the learner's notebook.

#include "WordLookup.h"
#include "WordPopupOpener.h"

#include <QObject>
#include <QString>

namespace lumeport {

class Dictionary;
class Display;
class Form1;
class MediaPlayer;
class Shell;
class SoundPlayer;
class StudySession;

inline const QString OnlineDictionary =
    QStringLiteral("https://dictionary.cambridge.org/dictionary/english-chinese-simplified/");

class WordPopupView : public QObject, public WordPopupOpener {
    Q_OBJECT
public:
    WordPopupView(Form1& form, const Dictionary& dictionary, MediaPlayer& wordPlayer, Shell& shell,
                  const Display& display, SoundPlayer& sounds);

    // The three callers' common step: LookUpWord, the recording's timer, the popup shown.
    void ShowWordPopup() override;
    // Looks ClickedWord up, fills the popup and places it at the mouse. A miss stops the word
    // recording still sounding.
    void LookUpWord();
    // Timer4's tick: the headword's recording, when it has one.
    void PlayWordRecording();
    // The link's release: the headword on the online dictionary, in the browser.
    void OpenOnlineDictionary();
    // Where "生词本" puts a word; without it the link is never shown.
    void SetStudy(StudySession& study) { study_ = &study; }
    // "生词本"'s release: the word found, with the sentence it was clicked in, into the notebook.
    void AddToNotebook();

    const WordLookupResult& lastLookup() const { return last_; }
    // Word/<first letter>/<headword>.wav below the ProgramDir; empty for a headword that could
    // lead anywhere else (a path separator, "..").
    QString RecordingPath() const;
    static QString OnlineAddress(const QString& headword);

private:
    void fill(const WordLookupResult& result);
    void showNotebookLink(const WordLookupResult& result);
    void meetNotebookWord();
    void placeAtMouse();

    Form1& form_;
    const Dictionary& dictionary_;
    MediaPlayer& wordPlayer_;
    Shell& shell_;
    const Display& display_;
    StudySession* study_ = nullptr;
    WordLookupResult last_;
};

inline const QString NotebookLinkCaption = QStringLiteral("生词本");
inline const QString InNotebookCaption = QStringLiteral("已在生词本");

} // namespace lumeport
