/*
 * Builds the lesson import form and runs one import at a time on a worker thread. The media field,
 * two subtitle fields, editable course box and title are filled by fill() or typed, and checked by
 * request(). startImport() then greys the form and hands the request to ImportLesson on worker_.
 * The worker's progress hook and its outcome reach the interface thread only as queued calls
 * (showProgress, finishImport). importing() is worker_.joinable(), so the dialog counts as busy
 * until finishImport joins the thread. Refilling, a second start and a plain close are refused
 * until then.
 */
#include "ImportDialog.h"

#include "CourseNames.h"
#include "DesignPalette.h"
#include "FileChooser.h"
#include "ImportFiles.h"
#include "Notices.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace lumeport {

namespace {

const QString Title = QStringLiteral("导入课程");
const QString DefaultCourse = QStringLiteral("我的课程");
// Qt file filters take the form "description (patterns)", with ";;" between choices; the second
// choice here shows every file.
const QString SubtitleFilter =
    QStringLiteral("字幕文件 (*.srt *.vtt *.ass *.ssa *.lrc);;所有文件 (*)");

// Each importable extension x becomes the pattern "*.x", and the patterns are joined by spaces
// into the media choice of the filter.
QString mediaFilter() {
    QStringList patterns;
    for (const QString& extension : ImportableMediaExtensions())
        patterns << QStringLiteral("*.") + extension;
    return QStringLiteral("媒体文件 (%1);;所有文件 (*)").arg(patterns.join(u' '));
}

// The design's look: study-panel paper, window-blue buttons with white captions.
QString designStyleSheet() {
    // A disabled button takes the border colour as its background and the paper colour as its
    // caption. The red rule applies only to the label whose object name build() sets to "status".
    return QStringLiteral("QDialog { background: %1; }"
                          "QLabel, QLineEdit, QComboBox, QPushButton { font-family: \"%2\"; "
                          "font-size: 9pt; }"
                          "QPushButton { background: %3; color: white; border: 1px solid %4; "
                          "padding: 3px 14px; }"
                          "QPushButton:disabled { background: %4; color: %1; }"
                          "QLabel#status { color: #C00000; }")
        .arg(Colour(Palette::Paper).name(), QString::fromUtf8(Fonts::Song),
             Colour(Palette::WindowBlue).name(), Colour(Palette::BorderBlue).name());
}

} // namespace

ImportDialog::ImportDialog(QWidget* window, FileChooser& files, Notices& notices, Sources sources)
    : QDialog(window)
    , files_(files)
    , notices_(notices)
    , sources_(std::move(sources)) {
    setWindowTitle(Title);
    // Window-modal: only the window that owns the dialog is blocked, not the whole program.
    setWindowModality(Qt::WindowModal);
    setStyleSheet(designStyleSheet());
    build();
}

ImportDialog::~ImportDialog() {
    // The flag is raised before the join so that the progress hook returns false and ImportLesson
    // stops; without it the join would wait for the whole copy.
    cancelRequested_ = true;
    if (worker_.joinable()) worker_.join(); // the import undoes itself before the window goes
}

void ImportDialog::build() {
    auto* grid = new QGridLayout(this);
    // Each row puts its label in column 0, the field in column 1 and an optional choose button in
    // column 2.
    const auto row = [&](int at, const QString& label, QWidget* field, QWidget* button) {
        grid->addWidget(new QLabel(label, this), at, 0);
        grid->addWidget(field, at, 1);
        if (button) grid->addWidget(button, at, 2);
    };
    media_ = new QLineEdit(this);
    media_->setMinimumWidth(420);
    // A path typed by hand reaches mediaChosen here; a path picked in the chooser goes there
    // through chooseButton instead.
    connect(media_, &QLineEdit::editingFinished, this, &ImportDialog::mediaChosen);
    row(0, QStringLiteral("媒体文件："), media_,
        chooseButton(media_, QStringLiteral("选择媒体文件"), mediaFilter()));
    for (int i : {0, 1}) {
        subtitles_[i] = new QLineEdit(this);
        row(1 + i, i == 0 ? QStringLiteral("字幕文件：") : QStringLiteral("第二字幕："),
            subtitles_[i],
            chooseButton(subtitles_[i], QStringLiteral("选择字幕文件"), SubtitleFilter));
    }
    subtitles_[1]->setPlaceholderText(QStringLiteral("可选：另一种语言的字幕"));
    course_ = new QComboBox(this);
    // Editable, so a new course name can be typed instead of picking one of the learner's courses.
    course_->setEditable(true);
    row(3, QStringLiteral("课程："), course_, nullptr);
    title_ = new QLineEdit(this);
    row(4, QStringLiteral("标题："), title_, nullptr);
    status_ = new QLabel(this);
    // This object name is what the style sheet's QLabel#status rule matches.
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    grid->addWidget(status_, 5, 0, 1, 3);
    progress_ = new QProgressBar(this);
    progress_->hide();
    grid->addWidget(progress_, 6, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    import_ = new QPushButton(QStringLiteral("导入"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    // Enter in a field starts the import. The choose buttons turn auto-default off so that Enter
    // never opens a file chooser.
    import_->setDefault(true);
    buttons->addWidget(import_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 7, 0, 1, 3);
    connect(import_, &QPushButton::clicked, this, &ImportDialog::startImport);
    // This goes to the overridden reject(), so during an import the cancel button cancels it
    // rather than closing the dialog.
    connect(cancel_, &QPushButton::clicked, this, &ImportDialog::reject);
}

QPushButton* ImportDialog::chooseButton(QLineEdit* field, const QString& title,
                                        const QString& filter) {
    auto* button = new QPushButton(QStringLiteral("选择…"), this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, field, title, filter] {
        // The chooser starts in the folder of the field's own file, or in the media file's folder
        // while the field is empty.
        const QString start =
            QFileInfo(field->text().isEmpty() ? media_->text() : field->text()).path();
        const QString chosen = files_.ChooseFile(title, start, filter);
        if (chosen.isEmpty()) return;
        field->setText(chosen);
        // setText does not emit editingFinished, so a media file picked here has to call
        // mediaChosen itself for its subtitles to be found.
        if (field == media_) mediaChosen();
    });
    return button;
}

void ImportDialog::OpenEmpty() {
    fill({}, {});
}

void ImportDialog::OpenWithFiles(const QStringList& paths) {
    // While importing, dropped files are ignored and the dialog is not raised. Drops with neither
    // media nor subtitles are ignored too.
    if (importing()) return; // the import under way keeps its files
    const ImportFileChoice choice = ChooseImportFiles(paths);
    if (choice.media.isEmpty() && choice.subtitles.isEmpty()) return;
    fill(choice.media, choice.subtitles);
}

void ImportDialog::fill(const QString& media, const QStringList& subtitles) {
    // During an import the fields are left as they are, but the dialog is still shown and raised.
    if (!importing()) {
        media_->setText(media);
        for (int i : {0, 1})
            subtitles_[i]->setText(subtitles.value(i));
        title_->clear();
        // This is only a placeholder. request() reads the field's text, so an untouched title is
        // sent empty; for example, "film.part1.mp4" only suggests "film.part1".
        title_->setPlaceholderText(media.isEmpty() ? QString()
                                                   : QFileInfo(media).completeBaseName());
        say({});
        refreshCourses();
    }
    open();
    raise();
    activateWindow();
}

// A media file chosen: its subtitles are looked for beside it when none are given yet.
void ImportDialog::mediaChosen() {
    const QString media = media_->text();
    title_->setPlaceholderText(media.isEmpty() ? QString() : QFileInfo(media).completeBaseName());
    // Subtitles are looked up only when the first subtitle field is empty, so the learner's own
    // choice is never replaced. At most the first two found are used.
    if (media.isEmpty() || !subtitles_[0]->text().isEmpty()) return;
    const QStringList beside = SubtitlesBeside(media);
    for (int i = 0; i < beside.size() && i < 2; ++i)
        subtitles_[i]->setText(beside[i]);
}

// The learner's courses to choose from; a name of their own may be typed instead.
void ImportDialog::refreshCourses() {
    // Text already in the course box survives the refresh. An empty box falls back to the first
    // listed course, or to DefaultCourse when there are none.
    const QString kept = course_->currentText();
    QStringList names = sources_.courseNames ? sources_.courseNames() : QStringList();
    names.removeAll(TheCourse);
    course_->clear();
    course_->addItems(names);
    course_->setCurrentText(!kept.isEmpty() ? kept : names.value(0, DefaultCourse));
}

std::optional<ImportRequest> ImportDialog::request() {
    // The fields are in ImportRequest's order: program folder, course, media, subtitles (filled
    // just below) and title.
    ImportRequest r{sources_.programDir,
                    course_->currentText().trimmed(),
                    media_->text().trimmed(),
                    {},
                    title_->text().trimmed()};
    // Blank subtitle fields are skipped, so a file named only in the second field becomes the
    // request's single subtitle.
    for (QLineEdit* field : subtitles_)
        if (!field->text().trimmed().isEmpty()) r.subtitles << field->text().trimmed();
    // The comma operator shows the message and then returns nullopt. Only the first failing check,
    // in the order media, subtitles, course name, is reported.
    if (r.media.isEmpty()) return say(QStringLiteral("请选择媒体文件。")), std::nullopt;
    if (r.subtitles.isEmpty()) return say(QStringLiteral("请选择字幕文件。")), std::nullopt;
    if (const auto problem = CourseNameProblem(r.course))
        return say(QStringLiteral("课程名称不可用：") + *problem), std::nullopt;
    return r;
}

void ImportDialog::startImport() {
    if (importing()) return;
    const std::optional<ImportRequest> r = request();
    if (!r) return;
    // A cancel left over from the previous import must not stop this one at its first progress
    // report.
    cancelRequested_ = false;
    setBusy(true);
    // The hook runs on the worker. It posts the numbers to the interface thread, then answers
    // whether to go on: false once a cancel was asked for.
    const ImportHooks hooks{sources_.measureDuration, [this](qint64 done, qint64 total) {
                                QMetaObject::invokeMethod(
                                    this, [this, done, total] { showProgress(done, total); },
                                    Qt::QueuedConnection);
                                return !cancelRequested_.load();
                            }};
    // The request is copied into the thread. Assigning a new thread while the old one is still
    // joinable would terminate the program, which the importing() check above rules out.
    worker_ = std::thread([this, request = *r, hooks] {
        const ImportOutcome outcome = ImportLesson(request, hooks);
        QMetaObject::invokeMethod(
            this, [this, outcome] { finishImport(outcome); }, Qt::QueuedConnection);
    });
}

void ImportDialog::showProgress(qint64 done, qint64 total) {
    // A total of zero or less leaves the bar in its busy state rather than dividing by zero.
    if (total <= 0) return;
    progress_->setRange(0, 1000);
    // Scaled to thousandths; for example 3 of 8 bytes gives 3000 / 8 = 375. The product is taken
    // in qint64.
    progress_->setValue(static_cast<int>(done * 1000 / total));
}

void ImportDialog::finishImport(const ImportOutcome& outcome) {
    // The worker posted this call as its last act, so the join returns quickly. After it
    // importing() is false and a new import may start.
    if (worker_.joinable()) worker_.join();
    setBusy(false);
    if (outcome.status == ImportStatus::Imported) {
        say({});
        // The dialog closes before imported is emitted, so the window acts on the new lesson with
        // the dialog already gone.
        accept();
        emit imported(outcome.place);
        return;
    }
    // A cancelled import keeps the dialog open with its message. Any other failure clears the
    // status line and shows the error in a warning box.
    if (outcome.cancelled) return say(QStringLiteral("已取消导入，没有留下任何文件。"));
    say({});
    notices_.Warn(Title, QStringLiteral("导入失败：\n") + outcome.error);
}

void ImportDialog::setBusy(bool busy) {
    for (QWidget* w : std::initializer_list<QWidget*>{media_, subtitles_[0], subtitles_[1], course_,
                                                      title_, import_})
        w->setEnabled(!busy);
    // Every other button, the choose buttons included, follows the form; only cancel stays usable,
    // so that an import can be stopped.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b != cancel_) b->setEnabled(!busy);
    progress_->setVisible(busy);
    // A range of 0 to 0 draws a busy bar without a value; showProgress replaces it once a total is
    // known.
    progress_->setRange(0, 0); // busy until the copy tells how far it is
    if (busy) say(QStringLiteral("正在导入…"));
}

void ImportDialog::say(const QString& text) {
    status_->setText(text);
    // An empty message hides the label, so the form has no blank row.
    status_->setVisible(!text.isEmpty());
}

// Closing the dialog while an import runs cancels it. The dialog stays to say the import was
// cancelled and nothing was left; an import past its last step when the cancel came (the media
// placed, the title written) is whole, and opens as any finished import does.
void ImportDialog::reject() {
    // Outside an import this is an ordinary close. During one, the dialog stays open until
    // finishImport reports the outcome.
    if (!importing()) return QDialog::reject();
    cancelRequested_ = true;
    say(QStringLiteral("正在取消…"));
}

} // namespace lumeport
