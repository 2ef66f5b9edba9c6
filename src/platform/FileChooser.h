#pragma once
// Asking the learner for a file of theirs: the media and subtitles of a lesson to import, the
// place to save an export.

#include <QString>

class QWidget;

namespace lumeport {

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // An existing file the learner picked, or "" when they cancelled. `filter` is in the form
    // "Media (*.mp4 *.mp3);;All files (*)".
    virtual QString ChooseFile(const QString& title, const QString& startFolder,
                               const QString& filter) = 0;
    // Where the learner wants a new file saved, starting from `suggestedPath`; "" when they
    // cancelled. A file there already may be replaced (the dialog asked them).
    virtual QString ChooseSaveFile(const QString& title, const QString& suggestedPath,
                                   const QString& filter) = 0;
};

// The desktop's file dialog over the window.
class DialogFileChooser : public FileChooser {
public:
    void setWindow(QWidget* window) { window_ = window; }
    QString ChooseFile(const QString& title, const QString& startFolder,
                       const QString& filter) override;
    QString ChooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;

private:
    QWidget* window_ = nullptr;
};

} // namespace lumeport
