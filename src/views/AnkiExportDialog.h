#pragma once
// The export of a deck for the flashcard program, from the review tab: the learner chooses the
// courses (one, or all), whether every sentence goes in or only those they graded (the
// notebook's words always do), and the file. The export runs off the interface thread with a
// progress bar and can be cancelled, leaving no file behind; at its end one message tells what
// went into the deck and what was left out.

#include "AnkiDeck.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <thread>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace lumeport {

class FileChooser;
class Notices;

class AnkiExportDialog : public QDialog {
    Q_OBJECT
public:
    struct Sources {
        QString programDir;
        std::function<QStringList()> courseNames; // the library's courses, in its order
        // Called on the export's thread, for the form of a word met in a sentence.
        HeadwordLookup headwordOf;
    };
    AnkiExportDialog(QWidget* window, FileChooser& files, Notices& notices, Sources sources);
    ~AnkiExportDialog() override; // an export under way is cancelled first

    void Open();

    // The learner's own steps, for tests through the real widgets.
    QComboBox* courseField() const { return course_; }
    QCheckBox* everySentenceBox() const { return everySentence_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* statusLine() const { return status_; }
    bool exporting() const { return worker_.joinable(); }

protected:
    void reject() override;

private:
    struct Outcome {
        AnkiExportResult result;
        QStringList warnings; // the deck's and the package's
        bool empty = false;   // nothing to put in a deck: no file was written
    };
    // The deck, then the package, on the export's thread.
    static Outcome runExport(const Sources& sources, const AnkiDeckScope& scope,
                             const QString& output, const AnkiExportControl& control);

    void build();
    void refreshCourses();
    AnkiDeckScope scope() const;
    QString chooseFile();
    void startExport();
    void showProgress(int done, int total);
    void finishExport(const Outcome& outcome);
    QString summary(const Outcome& outcome, const QString& file) const;
    void setBusy(bool busy);
    void say(const QString& text);

    FileChooser& files_;
    Notices& notices_;
    Sources sources_;
    QComboBox* course_ = nullptr;
    QCheckBox* everySentence_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString output_;
    std::thread worker_;
    std::atomic_bool cancelRequested_{false};
};

} // namespace lumeport
