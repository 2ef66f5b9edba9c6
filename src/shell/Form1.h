#pragma once
// The main window. It owns every control of the window's design, created from the design
// table (FormDesign.cpp) under their design names, and all program state. The handlers of the
// subsystems work on it; it holds no logic of its own beyond creating itself.

#include "CommandButton.h"
#include "Control.h"
#include "ControlArray.h"
#include "EditControls.h"
#include "FormState.h"
#include "Label.h"
#include "Line.h"
#include "MediaWindow.h"
#include "PictureControls.h"
#include "Shape.h"
#include "TreeView.h"

#include <QHash>
#include <QTimer>

namespace lumeport {

class Form1 : public Control {
    Q_OBJECT
public:
    explicit Form1(double pixelsPerTwip);
    ~Form1() override;

    FormState state;

    // Every design control by name, "Label5(0)" for an element of a control array.
    Control* controlNamed(const QString& name) const { return byName_.value(name); }
    const QHash<QString, Control*>& controls() const { return byName_; }
    void registerControl(Control* control, int index);
    QWidget* containerWidget(const QString& name) const;

    // Closes the window as its close button does: shut-down runs first.
    void Unload();

    // Gives the lesson player's area the player's video surface. A surface that is a native
    // window of its own hides whatever the window draws under it, so the controls that may lie
    // over the video become native windows too, stacked above it.
    void setVideoSurface(QWidget* surface);

    // --- frame and title bar
    Image* Image9 = nullptr;  // title bar
    Image* Image28 = nullptr; // centred title picture
    Image* Image29 = nullptr; // program picture
    Label* Label9 = nullptr;
    CommandButton* Command7 = nullptr; // minimise
    Image* Image27 = nullptr;
    CommandButton* Command6 = nullptr; // close
    Image* Image4 = nullptr;           // tab strip

    // --- the tabs: index k is view k; on screen they stand in the order 0, 5, 1, 2, 3, 4, 6
    Image* Image2 = nullptr;    // highlight of the selected tab
    Image* Image3 = nullptr;    // highlight of the tab under the mouse
    ControlArray<Image> Image1; // tab pictures
    ControlArray<Label> Label2; // captions
    ControlArray<Label> Label1; // click areas

    Label* Label51 = nullptr;        // top strip
    Image* Image5 = nullptr;         // banner
    PictureBox* Picture31 = nullptr; // banner's link panel
    Label* Label59 = nullptr;        // scrolling link
    Image* Image8 = nullptr;         // separator under the toolbars
    Image* Image22 = nullptr;        // separator of the left column
    Image* Image23 = nullptr;        // separator under the small video
    Image* Image24 = nullptr;        // left edge strip
    Image* Image25 = nullptr;        // right edge strip
    Label* Label46 = nullptr;        // left border line
    Label* Label47 = nullptr;        // right border line

    // --- toolbars of the study views
    PictureBox* Picture13 = nullptr; // full text
    CommandButton* Command14 = nullptr;
    PictureBox* Picture17 = nullptr;    // translation
    CommandButton* Command26 = nullptr; // "设置"
    CommandButton* Command20 = nullptr; // "恢复"
    PictureBox* Picture19 = nullptr;    // dictation
    CommandButton* Command21 = nullptr; // "复读"
    CommandButton* Command4 = nullptr;  // "上一句"
    CommandButton* Command22 = nullptr; // "下一句"
    PictureBox* Picture28 = nullptr;    // recording
    CommandButton* RecordCommand = nullptr;
    CommandButton* UserVoiceCommand = nullptr;
    CommandButton* SoftwareVoiceCommand = nullptr;

    // --- lesson choice
    CommandButton* Command13 = nullptr; // course panel toggle
    CommandButton* Command9 = nullptr;  // previous lesson
    CommandButton* Command8 = nullptr;  // next lesson
    PictureBox* Picture3 = nullptr;     // course panel
    TreeView* TreeView1 = nullptr;
    CommandButton* ImportCommand = nullptr; // a lesson of the learner's own media and subtitles

    // --- media area and subtitle bar
    PictureBox* Picture12 = nullptr;
    MediaWindow* WindowsMediaPlayer1 = nullptr;
    PictureBox* Picture2 = nullptr;
    Label* Label6 = nullptr;
    PictureBox* Picture30 = nullptr;
    ControlArray<Label> WriteWordLabel;
    PictureBox* Picture22 = nullptr;
    Label* Label7 = nullptr;

    Image* Image21 = nullptr; // English check image
    Label* Label44 = nullptr;
    Image* Image26 = nullptr; // Chinese check image
    Label* Label45 = nullptr;

    // --- sentence list (play view)
    PictureBox* Picture1 = nullptr;
    Label* Label39 = nullptr;
    Image* Image30 = nullptr;
    PictureBox* Picture11 = nullptr; // viewport
    PictureBox* Picture10 = nullptr; // content
    Image* Image15 = nullptr;        // background kept still
    ControlArray<Label> Label5;
    CommandButton* Command11 = nullptr;
    CommandButton* Command12 = nullptr;
    Image* Image13 = nullptr; // track
    Image* Image14 = nullptr; // thumb
    PictureBox* Picture7 = nullptr;
    Label* Label40 = nullptr;

    // --- full-text view
    PictureBox* AllWordTextPicture = nullptr;
    PictureBox* AllWordMainPicture = nullptr;
    ControlArray<Label> AllWordTextLabel;
    ControlArray<Line> AllWordLine;
    ControlArray<Label> AllChineseLabel;
    ControlArray<Image> AllVoiceImage;
    CommandButton* AllWordUpCommand = nullptr;
    CommandButton* AllWordDownCommand = nullptr;
    Image* AllWordVScrollImage = nullptr;
    Image* AllWordMoveImage = nullptr;
    PictureBox* Picture32 = nullptr; // the hint "右键点击可查词"
    Label* Label60 = nullptr;

    // --- translation view
    PictureBox* Picture16 = nullptr; // viewport
    PictureBox* Picture14 = nullptr; // content
    ControlArray<Label> Label14;     // English lines
    ControlArray<Label> Label8;      // Chinese lines
    ControlArray<Label> Label58;     // cover strips
    ControlArray<Image> Image18;     // voice icons
    ControlArray<Line> Line1;        // underline of the current sentence
    CommandButton* Command16 = nullptr;
    CommandButton* Command17 = nullptr;
    Image* Image16 = nullptr; // track
    Image* Image17 = nullptr; // thumb
    // The exercise-kind menu: per kind a highlight box, a text and a click area; the bullet
    PictureBox* Picture21 = nullptr;
    Label* Label32 = nullptr;
    Label* Label33 = nullptr;
    Label* Label34 = nullptr;
    Label* Label29 = nullptr;
    Label* Label30 = nullptr;
    Label* Label31 = nullptr;
    Label* Label41 = nullptr;
    Label* Label27 = nullptr;
    Label* Label26 = nullptr;
    Label* Label25 = nullptr;

    // --- dictation view
    PictureBox* Picture18 = nullptr;
    Label* Label28 = nullptr;
    Image* Image20 = nullptr;
    Label* Label21 = nullptr;
    Label* Label16 = nullptr; // English line
    Image* Image19 = nullptr;
    Label* Label22 = nullptr;
    Label* Label17 = nullptr; // Chinese line
    Label* Label23 = nullptr;
    Label* Label24 = nullptr;
    TextBox* Text1 = nullptr; // answer box

    // --- sentence card
    PictureBox* Picture25 = nullptr;
    Image* Image31 = nullptr;
    Label* Label53 = nullptr;
    Label* Label52 = nullptr;        // English line
    PictureBox* Picture29 = nullptr; // word tiles
    ControlArray<Label> SenWordLabel;
    Image* Image32 = nullptr;
    Label* Label54 = nullptr;
    Label* Label56 = nullptr; // Chinese line
    Image* Image33 = nullptr;
    Label* Label55 = nullptr;
    TextBox* Text11 = nullptr;       // note box
    PictureBox* Picture26 = nullptr; // note prompt
    Label* Label57 = nullptr;
    // the learner's voice beside the original's, above the grade row
    PictureBox* SpeakingPicture = nullptr;
    // the grade row: "记忆：" and the buttons Again, Hard, Good, Easy (1 to 4)
    Label* GradeLabel = nullptr;
    PictureBox* GradePicture = nullptr;
    ControlArray<CommandButton> GradeCommand;
    Label* GradeResult = nullptr; // what the last grade gave

    // --- notes view
    PictureBox* Picture27 = nullptr;
    RichTextBox* RichTextBox7 = nullptr;

    // --- review view: what is due, the notebook, search across the library, the export; its
    // key sink
    PictureBox* ReviewPicture = nullptr;
    KeySink* ReviewKeys = nullptr;

    // --- bottom bar
    Image* Image6 = nullptr;
    Image* Image7 = nullptr;
    Image* Image10 = nullptr;           // progress end cap
    Image* Image11 = nullptr;           // volume track
    CommandButton* Command29 = nullptr; // mini mode
    CommandButton* Command1 = nullptr;  // play
    CommandButton* Command2 = nullptr;  // pause
    CommandButton* Command3 = nullptr;  // stop
    CommandButton* Command19 = nullptr; // previous sentence
    CommandButton* Command18 = nullptr; // next sentence
    CommandButton* Command10 = nullptr; // repeat
    PictureBox* Picture4 = nullptr;     // progress bar
    PictureBox* Picture5 = nullptr;     // progress thumb
    PictureBox* Picture8 = nullptr;     // volume slider
    PictureBox* Picture9 = nullptr;
    Image* Image12 = nullptr; // volume thumb
    Label* Label12 = nullptr; // elapsed time
    Label* Label11 = nullptr; // total time
    Label* Label13 = nullptr; // course label

    // --- practice: its menu's button, the speed and play counter beside the transport, the mark
    // of a silence running, and the menu
    CommandButton* PracticeCommand = nullptr;
    Label* PracticeStatus = nullptr;
    PictureBox* GapMark = nullptr;
    PictureBox* GapMarkFill = nullptr;
    PictureBox* PracticeMenu = nullptr;
    ControlArray<Label> PracticeRow; // one row per setting, from 1

    // --- word popup
    PictureBox* WordPicture = nullptr;
    Shape* WordShape = nullptr; // its frame
    Label* WordEnglishTextLabel = nullptr;
    Label* WordPronTextLabel = nullptr;
    Label* WordChineseTextLabel = nullptr;
    Label* WebWordFindLabel = nullptr;  // "<词典>"
    Label* NotebookLinkLabel = nullptr; // "生词本"

    // --- tip box, key sinks, install path
    PictureBox* Picture24 = nullptr;
    Label* Label43 = nullptr;
    KeySink* Combo1 = nullptr;
    KeySink* Combo2 = nullptr;
    KeySink* Combo3 = nullptr;
    TextBox* Text10 = nullptr;

    // --- timers
    QTimer* Timer1 = nullptr; // sentence tracking
    QTimer* Timer2 = nullptr; // continuous tracking
    QTimer* Timer3 = nullptr; // elapsed time
    QTimer* Timer4 = nullptr; // word recording
    QTimer* Timer5 = nullptr; // full-text build
    QTimer* Timer6 = nullptr; // download page
    QTimer* Timer7 = nullptr; // banner link

signals:
    // Files of the learner's were dropped on the window (their local paths).
    void filesDropped(const QStringList& paths);
    // The window is closing (close button, the window manager, a termination signal).
    void unloading();
    // A button of the window went down. Buttons never take the keyboard focus, so a box that
    // saves what was typed when it loses the focus hears of them here.
    void buttonPressed();

private:
    friend class FormWidget;
    void closing();

    QHash<QString, Control*> byName_;
    bool unloaded_ = false;
};

} // namespace lumeport
