/*
 * Builds the review tab inside the form's review picture and routes keys and visibility to it. The
 * tab is a row of section buttons and an export button over a stack of pages. The view owns the
 * clip player and the round; the review section holds the round by reference. Refresh runs on
 * every study change, on every section switch and each time the tab shows, but it reads the record
 * only while the tab is visible. The search page is added later through SetSearchSection; until
 * then its button stays hidden and ShowSection ignores it.
 */
#include "ReviewView.h"

#include "Form1.h"
#include "KeyPreview.h"
#include "NotebookMarks.h"
#include "ReviewLook.h"
#include "ReviewRound.h"
#include "ReviewSection.h"
#include "SentenceClipPlayer.h"
#include "StudySession.h"
#include "ViewMode.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumeport {

namespace {

// Captions follow the order of Section's values, which indexOf uses as array positions; the pages
// array in ShowSection uses the same order.
const QString kSectionCaptions[] = {QStringLiteral("复习"), QStringLiteral("生词本"),
                                    QStringLiteral("搜索")};
// The margin around the tab's content; the top and bottom margins are 2 pixels smaller.
constexpr int kMargin = 12;

int indexOf(ReviewView::Section section) {
    return static_cast<int>(section);
}

} // namespace

ReviewView::ReviewView(Form1& form, StudySession& study, MediaPlayer& wordPlayer,
                       const NotebookMarks& marks, const ViewModeSource& views)
    : form_(form)
    , study_(study)
    , views_(views)
    , marks_(marks)
    , clips_(std::make_unique<SentenceClipPlayer>(wordPlayer, form.state.ProgramDir))
    , round_(std::make_unique<ReviewRound>(study, *clips_, wordPlayer, form.state.ProgramDir)) {
    build();
    connect(&study, &StudySession::changed, this, &ReviewView::Refresh);
    // With this filter the view sees the tab's panel show and hide; see eventFilter.
    form.ReviewPicture->widget()->installEventFilter(this);
}

// The widgets go with the round they reach.
ReviewView::~ReviewView() {
    // This runs in the destructor's body, so the sections, which hold the round by reference, are
    // gone before the owned round and clip player are destroyed.
    delete root_;
}

void ReviewView::build() {
    QWidget* panel = form_.ReviewPicture->widget();
    auto* frame = new QVBoxLayout(panel);
    frame->setContentsMargins(kMargin, kMargin - 2, kMargin, kMargin - 2);
    root_ = new QWidget(panel);
    // A style sheet set on root_ reaches every widget beneath it, the sections included.
    root_->setStyleSheet(ReviewStyleSheet());
    frame->addWidget(root_);
    auto* column = new QVBoxLayout(root_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(4);
    // Each button's lambda keeps its index k as the Section it shows.
    for (int k = 0; k < 3; ++k) {
        sections_[k] = SectionButton(kSectionCaptions[k], root_);
        bar->addWidget(sections_[k]);
        connect(sections_[k], &QPushButton::clicked, this,
                [this, k] { ShowSection(static_cast<Section>(k)); });
    }
    bar->addStretch(1);
    export_ = ReviewButton(QStringLiteral("导出 Anki…"), root_);
    bar->addWidget(export_);
    connect(export_, &QPushButton::clicked, this, &ReviewView::exportRequested);
    column->addLayout(bar);
    stack_ = new QStackedWidget(root_);
    review_ = new ReviewSection(
        study_, *round_, [this](const QString& token) { return marks_.HeadwordOf(token); }, stack_);
    notebook_ = new NotebookSection(study_, stack_);
    stack_->addWidget(review_);
    stack_->addWidget(notebook_);
    column->addWidget(stack_, 1);
    // The search button stays hidden until a search page arrives; Review starts checked, because
    // the stack's first page is the review section.
    sections_[indexOf(Section::Search)]->setVisible(false);
    sections_[indexOf(Section::Review)]->setChecked(true);
}

QPushButton* ReviewView::sectionButton(Section section) const {
    return sections_[indexOf(section)];
}

void ReviewView::SetSearchSection(QWidget* section) {
    // A null page and any second call are ignored, so the first search page set stays.
    if (!section || search_) return;
    search_ = section;
    stack_->addWidget(section);
    sections_[indexOf(Section::Search)]->setVisible(true);
}

void ReviewView::ShowSearch() {
    ShowSection(Section::Search);
}

void ReviewView::SetPlaySentence(PlaySentence play) {
    notebook_->SetPlaySentence(std::move(play));
}

void ReviewView::ShowSection(Section section) {
    QWidget* const pages[] = {review_, notebook_, search_};
    QWidget* page = pages[indexOf(section)];
    // Before a search page exists, asking for Search changes nothing.
    if (!page) return;
    section_ = section;
    sections_[indexOf(section)]->setChecked(true);
    stack_->setCurrentWidget(page);
    // Leaving the review section stops its sound, but the round keeps running.
    if (section != Section::Review) round_->Silence();
    Refresh();
    // Focus moves only while the tab is visible.
    if (!shown()) return;
    if (section == Section::Search)
        search_->setFocus(Qt::OtherFocusReason); // its focus proxy, the search box
    else if (section == Section::Notebook)
        notebook_->tree()->setFocus();
    else
        form_.ReviewKeys->setFocus();
}

bool ReviewView::shown() const {
    return form_.ReviewPicture->widget()->isVisible();
}

void ReviewView::Refresh() {
    // Nothing is read while the tab is hidden; the Show event in eventFilter refreshes it later.
    if (!shown()) return;
    if (section_ == Section::Review) review_->Refresh();
    if (section_ == Section::Notebook) notebook_->Refresh();
}

// The tab shown is read afresh; the tab left falls silent.
bool ReviewView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.ReviewPicture->widget()) {
        if (event->type() == QEvent::Show) Refresh();
        if (event->type() == QEvent::Hide) round_->Silence();
    }
    // The event is passed on and never consumed.
    return QObject::eventFilter(watched, event);
}

void ReviewView::KeyDown(int key) {
    // Keys act only in review mode, and not while the learner is typing in a text box.
    if (views_.viewMode() != ViewMode::Review || KeyPreview::TypingInTextBox(form_)) return;
    // Delete removes the notebook's selection; all other keys belong to the review section.
    if (section_ == Section::Notebook && key == Qt::Key_Delete) notebook_->RemoveSelected();
    if (section_ != Section::Review) return;
    if (key == Qt::Key_Space) review_->Space();
    // Key_1 to Key_4 are consecutive key codes, so subtracting Key_0 gives grades 1 to 4.
    if (key >= Qt::Key_1 && key <= Qt::Key_4) review_->Grade(key - Qt::Key_0);
    if (key == Qt::Key_Escape) review_->EndRound();
}

} // namespace lumeport
