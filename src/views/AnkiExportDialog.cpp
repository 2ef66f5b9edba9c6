#include "AnkiExportDialog.h"

#include "DesignPalette.h"
#include "FileChooser.h"
#include "Notices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

namespace lumeport {

namespace {

const QString Title = QStringLiteral("导出 Anki 卡片");
const QString Filter = QStringLiteral("Anki 卡片包 (*.apkg);;所有文件 (*)");
const QString AllCourses = QStringLiteral("全部课程");
// The warnings a message lists; the rest are counted.
constexpr int kWarningsListed = 8;

// The design's look: study-panel paper, window-blue buttons with white captions.
QString designStyleSheet() {
    return QStringLiteral("QDialog { background: %1; }"
                          "QLabel, QComboBox, QCheckBox, QPushButton { font-family: \"%2\"; "
                          "font-size: 9pt; }"
                          "QLabel, QCheckBox { color: %3; }"
                          "QPushButton { background: %4; color: white; border: 1px solid %5; "
                          "padding: 3px 14px; }"
                          "QPushButton:disabled { background: %5; color: %1; }"
                          "QLabel#status { color: #C00000; }")
        .arg(Colour(Palette::Paper).name(), QString::fromUtf8(Fonts::Song),
             Colour(Palette::Navy).name(), Colour(Palette::WindowBlue).name(),
             Colour(Palette::BorderBlue).name());
}

QString suggestedPath(const QString& course) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = course.isEmpty() ? QStringLiteral("Lumeport") : "Lumeport-" + course;
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name + ".apkg");
}

} // namespace

AnkiExportDialog::AnkiExportDialog(QWidget* window, FileChooser& files, Notices& notices,
                                   Sources sources)
    : QDialog(window)
    , files_(files)
    , notices_(notices)
    , sources_(std::move(sources)) {
    setWindowTitle(Title);
    setWindowModality(Qt::WindowModal);
    setStyleSheet(designStyleSheet());
    build();
}

AnkiExportDialog::~AnkiExportDialog() {
    cancelRequested_ = true;
    if (worker_.joinable()) worker_.join(); // the export removes what it made before it ends
}

void AnkiExportDialog::build() {
    setMinimumWidth(420); // the lines below read whole, not wrapped word by word
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("课程："), this), 0, 0);
    course_ = new QComboBox(this);
    course_->setMinimumWidth(260);
    grid->addWidget(course_, 0, 1);
    grid->setColumnStretch(1, 1);
    auto* contents = new QLabel(QStringLiteral("导出生词本里的单词和复习过的句子，"
                                               "句子带有原声片段。"),
                                this);
    contents->setWordWrap(true);
    grid->addWidget(contents, 1, 0, 1, 2);
    everySentence_ = new QCheckBox(QStringLiteral("导出课程的全部句子，不只是复习过的句子"), this);
    grid->addWidget(everySentence_, 2, 0, 1, 2);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->hide();
    grid->addWidget(status_, 3, 0, 1, 2);
    progress_ = new QProgressBar(this);
    progress_->hide();
    grid->addWidget(progress_, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    export_ = new QPushButton(QStringLiteral("导出…"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    export_->setDefault(true);
    buttons->addWidget(export_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 5, 0, 1, 2);
    connect(export_, &QPushButton::clicked, this, &AnkiExportDialog::startExport);
    connect(cancel_, &QPushButton::clicked, this, &AnkiExportDialog::reject);
}

void AnkiExportDialog::Open() {
    if (!exporting()) {
        refreshCourses();
        say({});
    }
    open();
    raise();
    activateWindow();
}

void AnkiExportDialog::refreshCourses() {
    const QString kept = course_->currentText();
    course_->clear();
    course_->addItem(AllCourses);
    if (sources_.courseNames) course_->addItems(sources_.courseNames());
    const int at = course_->findText(kept);
    course_->setCurrentIndex(at >= 0 ? at : 0);
}

AnkiDeckScope AnkiExportDialog::scope() const {
    return {course_->currentIndex() > 0 ? course_->currentText() : QString(),
            everySentence_->isChecked()};
}

// The learner's file, with the package's extension when they typed none.
QString AnkiExportDialog::chooseFile() {
    QString chosen = files_.ChooseSaveFile(Title, suggestedPath(scope().course), Filter);
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) chosen += ".apkg";
    return chosen;
}

void AnkiExportDialog::startExport() {
    if (exporting()) return;
    output_ = chooseFile();
    if (output_.isEmpty()) return;
    cancelRequested_ = false;
    setBusy(true);
    const AnkiExportControl control{
        [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { showProgress(done, total); }, Qt::QueuedConnection);
        },
        &cancelRequested_};
    worker_ = std::thread([this, sources = sources_, scope = scope(), output = output_, control] {
        const Outcome outcome = runExport(sources, scope, output, control);
        QMetaObject::invokeMethod(
            this, [this, outcome] { finishExport(outcome); }, Qt::QueuedConnection);
    });
}

AnkiExportDialog::Outcome AnkiExportDialog::runExport(const Sources& sources,
                                                      const AnkiDeckScope& scope,
                                                      const QString& output,
                                                      const AnkiExportControl& control) {
    Outcome outcome;
    AnkiDeck deck = MakeAnkiDeck(sources.programDir, scope, sources.headwordOf, control.cancel);
    outcome.warnings = deck.warnings;
    if (!deck.ok) {
        outcome.result.cancelled = deck.error.isEmpty();
        outcome.result.error = deck.error;
        return outcome;
    }
    if (deck.request.sentences.empty() && deck.request.words.empty()) {
        outcome.empty = true;
        return outcome;
    }
    deck.request.outputPath = output;
    outcome.result = WriteAnkiPackage(deck.request, control);
    outcome.warnings += outcome.result.warnings;
    return outcome;
}

void AnkiExportDialog::showProgress(int done, int total) {
    if (total <= 0 || !exporting()) return;
    progress_->setRange(0, total);
    progress_->setValue(done);
}

void AnkiExportDialog::finishExport(const Outcome& outcome) {
    if (worker_.joinable()) worker_.join();
    setBusy(false);
    const AnkiExportResult& result = outcome.result;
    if (result.cancelled) return say(QStringLiteral("已取消导出，没有留下任何文件。"));
    say({});
    if (outcome.empty) {
        return notices_.Inform(Title, QStringLiteral("没有可以导出的内容：生词本是空的，"
                                                     "也还没有复习过的句子。"));
    }
    if (!result.ok) {
        return notices_.Warn(Title, QStringLiteral("无法导出到 %1：\n%2")
                                        .arg(QDir::toNativeSeparators(output_), result.error));
    }
    accept();
    notices_.Inform(Title, summary(outcome, output_));
}

// The counts, then what was left out or went without sound.
QString AnkiExportDialog::summary(const Outcome& outcome, const QString& file) const {
    const AnkiExportResult& r = outcome.result;
    QString text = QStringLiteral("已导出到 %1：\n句子 %2 个，单词 %3 个，音频 %4 段。")
                       .arg(QDir::toNativeSeparators(file))
                       .arg(r.sentences)
                       .arg(r.words)
                       .arg(r.clips);
    if (outcome.warnings.isEmpty()) return text;
    text += QStringLiteral("\n\n有 %1 处需要注意：").arg(outcome.warnings.size());
    for (const QString& warning : outcome.warnings.mid(0, kWarningsListed))
        text += "\n· " + warning;
    if (outcome.warnings.size() > kWarningsListed)
        text += QStringLiteral("\n……另有 %1 处").arg(outcome.warnings.size() - kWarningsListed);
    return text;
}

void AnkiExportDialog::setBusy(bool busy) {
    course_->setEnabled(!busy);
    everySentence_->setEnabled(!busy);
    export_->setEnabled(!busy);
    progress_->setVisible(busy);
    progress_->setRange(0, 0); // busy until the package tells how far it is
    if (busy) say(QStringLiteral("正在导出…"));
}

void AnkiExportDialog::say(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

// Closing the dialog while an export runs cancels it; the dialog stays until it has stopped.
void AnkiExportDialog::reject() {
    if (!exporting()) return QDialog::reject();
    cancelRequested_ = true;
    say(QStringLiteral("正在取消…"));
}

} // namespace lumeport
