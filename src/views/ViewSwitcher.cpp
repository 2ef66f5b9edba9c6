#include "ViewSwitcher.h"

#include "Form1.h"
#include "MediaPlayer.h"
#include "TipBox.h"
#include "TranslationView.h"
#include "Transport.h"
#include "TransportState.h"
#include "ViewFocus.h"
#include "WindowLayout.h"

#include <array>

namespace lumeport {

namespace {

const QString TranslationTip = QStringLiteral("点击空行显示相应的英文或中文");

// Which panels each view shows, by view index: play, full text, translation, dictation,
// notes, sentence card, review. The dictation panel stays shown under the notes and the card,
// which cover it.
struct PanelRow {
    const char* panel;
    std::array<bool, ViewCount> shown;
};
constexpr PanelRow Panels[] = {
    {"Picture1", {1, 0, 0, 0, 0, 0, 0}},           // sentence list
    {"Picture7", {1, 0, 0, 0, 0, 0, 0}},           // version panel
    {"Command13", {1, 0, 0, 0, 0, 0, 0}},          // course-panel toggle
    {"Picture3", {0, 1, 1, 1, 1, 1, 1}},           // course panel
    {"Picture13", {0, 1, 0, 0, 0, 0, 0}},          // full-text toolbar
    {"AllWordTextPicture", {0, 1, 0, 0, 0, 0, 0}}, // full text
    {"Picture17", {0, 0, 1, 0, 0, 0, 0}},          // translation toolbar
    {"Picture16", {0, 0, 1, 0, 0, 0, 0}},          // translation
    {"Picture18", {0, 0, 0, 1, 1, 1, 0}},          // dictation panel
    {"Picture19", {0, 0, 0, 1, 0, 1, 0}},          // dictation toolbar
    {"Picture27", {0, 0, 0, 0, 1, 0, 0}},          // notes
    {"Picture25", {0, 0, 0, 0, 0, 1, 0}},          // sentence card
    {"Picture28", {0, 0, 0, 0, 0, 1, 0}},          // recording buttons
    {"ReviewPicture", {0, 0, 0, 0, 0, 0, 1}},      // review
};

// The media layout and what playback does, by view.
struct ViewRow {
    bool compact; // the small video above the course panel
    bool replays; // the current sentence plays once; otherwise playback pauses
};
constexpr ViewRow Views[ViewCount] = {
    {false, false}, {true, false}, {true, false}, {true, true},
    {true, false},  {true, true},  {true, false},
};

} // namespace

ViewSwitcher::ViewSwitcher(Form1& form, MediaPlayer& player, Transport& transport,
                           TranslationView& translation)
    : form_(form)
    , player_(player)
    , transport_(transport)
    , translation_(translation) {
    wireTabs();
    wireHoverHighlight();
}

void ViewSwitcher::wireTabs() {
    for (int tab = 0; tab < ViewCount; ++tab) {
        Label* area = form_.Label1[tab];
        connect(area, &Control::clicked, this,
                [this, tab] { SelectView(static_cast<ViewMode>(tab)); });
        connect(area, &Control::mouseMove, this, [this, tab] { putHoverHighlightOn(tab); });
    }
}

// The hover highlight leaves the tabs when the mouse moves over the strip around them, the
// toolbars or the video; the window's background, the translation toolbar and the video also
// put the tip away.
void ViewSwitcher::wireHoverHighlight() {
    Form1& f = form_;
    const struct {
        Control* over;
        double distance;
        bool hidesTip;
    } places[] = {
        {&f, 1500, true},
        {f.Image4, 1500, false},
        {f.Label51, 1500, false},
        {f.Picture13, 2700, false},
        {f.Picture17, 1500, true},
        {f.Picture19, 1500, false},
        {f.WindowsMediaPlayer1, 2700, true},
    };
    for (const auto& place : places)
        connect(place.over, &Control::mouseMove, this, [this, place] {
            moveHoverHighlightAway(place.distance);
            if (place.hidesTip) HideTip(form_);
        });
}

void ViewSwitcher::SelectView(ViewMode view) {
    const int k = IndexOf(view);
    form_.WordPicture->setVisible(false);
    form_.Picture7->setVisible(false);
    markTab(k);
    showPanels(view);
    translation_.CloseMenu();
    if (view != ViewMode::Translation) {
        HideTip(form_);
    } else if (!translationTipSeen_) {
        translationTipSeen_ = true;
        if (form_.state.RunCount == 1) showFirstRunTip();
    }
    // Set last but one: the repeat run for the dictation and the card still saw the view left.
    mode_ = view;
    form_.Text10->setVisible(false);
}

// The selected highlight on the tab, its caption white and its click area out of use; every
// other tab's caption navy and its area in use.
void ViewSwitcher::markTab(int tab) {
    form_.Image2->setLeft(form_.Image1[tab]->left() - 15); // 15 twips at every scale
    for (int k = 0; k < ViewCount; ++k) {
        form_.Label1[k]->setEnabled(k != tab);
        form_.Label2[k]->setForeColor(Colour(k == tab ? Palette::White : Palette::Navy));
    }
}

void ViewSwitcher::showPanels(ViewMode view) {
    const int k = IndexOf(view);
    for (const PanelRow& row : Panels)
        if (Control* panel = form_.controlNamed(QString::fromLatin1(row.panel)))
            panel->setVisible(row.shown[static_cast<size_t>(k)]);
    if (Views[k].compact)
        CompactMediaLayout();
    else
        WideMediaLayout();
    playbackFor(view);
    FocusViewKeyReceiver(form_, view, false);
}

// Paused: both trackers off, the player paused, the play button ready. Replayed: the current
// sentence once, the sentence tracker pausing it at its end.
void ViewSwitcher::playbackFor(ViewMode view) {
    if (Views[IndexOf(view)].replays) {
        transport_.Repeat();
        form_.Timer1->start();
        return;
    }
    form_.Timer2->stop();
    player_.Pause();
    SetButtonState(form_, ButtonState::Paused);
    form_.Timer1->stop();
}

void ViewSwitcher::WideMediaLayout() {
    Form1& f = form_;
    const double r = f.state.ScaleRatio;
    PictureBox& media = *f.Picture12;
    MediaWindow& player = *f.WindowsMediaPlayer1;
    f.Picture3->setTop(f.Picture16->top());
    f.Picture3->setHeight(f.height() - f.Picture3->top() - 885 * r);
    FitCoursePanel(f);
    media.setLeft(105 * r);
    media.setWidth(f.Picture1->left() - media.left() - 30 * r);
    player.setGeometry(0, 0, player.width(), player.height());
    f.Command13->setVisible(true);
    f.Command9->setLeft(570 * r);
    f.Command8->setLeft(f.Command9->left() + f.Command9->width() + 45 * r);
    player.setWidth(media.width());
    media.setHeight(f.height() - 2485 * r);
    player.setHeight(media.height());
    f.Image23->setVisible(false);
}

void ViewSwitcher::CompactMediaLayout() {
    Form1& f = form_;
    const double r = f.state.ScaleRatio;
    PictureBox& media = *f.Picture12;
    MediaWindow& player = *f.WindowsMediaPlayer1;
    f.Picture1->setVisible(false);
    f.Command13->setVisible(false);
    f.Command9->setLeft(330 * r);
    f.Command8->setLeft(f.Command9->left() + f.Command9->width() + 45 * r);
    if (!f.Picture3->visible()) f.Picture3->setVisible(true);
    media.setWidth(f.Picture3->width());
    player.setWidth(media.width() + 230 * r);
    media.setHeight(media.width() - 590 * r);
    f.Image23->setTop(media.top() + media.height());
    f.Image23->setVisible(true);
    player.setHeight(media.height() + 930 * r + 150 * r);
    media.setLeft(105 * r);
    f.Picture3->setTop(media.top() + media.height() + 60 * r);
    f.Picture3->setHeight(f.height() - f.Picture3->top() - 885 * r);
    FitCoursePanel(f);
    player.setGeometry(-90 * r, -75 * r, player.width(), player.height());
    f.Combo2->setFocus(); // the view's own choice follows
}

void ViewSwitcher::showFirstRunTip() {
    const double r = form_.state.ScaleRatio;
    const Label& caption = *form_.Label2[IndexOf(ViewMode::Translation)];
    ShowTip(form_, caption.top() + 460 * r, caption.left() + 370 * r, TranslationTip);
}

void ViewSwitcher::putHoverHighlightOn(int tab) {
    const double left = form_.Image1[tab]->left() - 15;
    if (form_.Image3->left() != left) form_.Image3->setLeft(left);
}

void ViewSwitcher::moveHoverHighlightAway(double distance) {
    form_.Image3->setLeft(-distance * form_.state.ScaleRatio);
}

} // namespace lumeport
