#pragma once
// The import dialog: a film or recording of the learner's own with its subtitles becomes the
// last lesson of a course. The learner names the media, one or two subtitle files (found for
// them when they lie beside the media under its name), the course (one of theirs or a new
// name) and the title. The import runs off the interface thread; a long copy shows its
// progress and can be cancelled, leaving nothing behind.

#include "LessonChoice.h"
#include "LessonImport.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <thread>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lumeport {

class FileChooser;
class Notices;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    struct Sources {
        QString programDir;
        std::function<QStringList()> courseNames; // the library's courses, in its order
        std::function<std::optional<double>(const QString&)> measureDuration;
    };
    ImportDialog(QWidget* window, FileChooser& files, Notices& notices, Sources sources);
    ~ImportDialog() override;

    // Opens the dialog, empty but for the course, or filled from files dropped on the window.
    void OpenEmpty();
    void OpenWithFiles(const QStringList& paths);

    // The learner's own steps, for the window's drops and tests through the real widgets.
    QLineEdit* mediaField() const { return media_; }
    QLineEdit* subtitleField(int i) const { return subtitles_[i]; }
    QComboBox* courseField() const { return course_; }
    QLineEdit* titleField() const { return title_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* statusLine() const { return status_; }
    bool importing() const { return worker_.joinable(); }

signals:
    // The new lesson is there: the window selects it and plays it.
    void imported(const LessonPlace& place);

protected:
    void reject() override;

private:
    void build();
    QPushButton* chooseButton(QLineEdit* field, const QString& title, const QString& filter);
    void fill(const QString& media, const QStringList& subtitles);
    void mediaChosen();
    void refreshCourses();
    void startImport();
    void showProgress(qint64 done, qint64 total);
    void finishImport(const ImportOutcome& outcome);
    void setBusy(bool busy);
    void say(const QString& text);
    std::optional<ImportRequest> request();

    FileChooser& files_;
    Notices& notices_;
    Sources sources_;
    QLineEdit* media_ = nullptr;
    QLineEdit* subtitles_[2] = {nullptr, nullptr};
    QComboBox* course_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::thread worker_;
    std::atomic_bool cancelRequested_{false};
};

} // namespace lumeport
