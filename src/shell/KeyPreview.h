#pragma once
// The window sees every key before the control with the focus does, and leaves the key to
// that control afterwards.

#include <QObject>

namespace lumeport {

class Form1;

class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(Form1& form);
    ~KeyPreview() override;

    // Whether the keyboard focus is in a box the learner types into (the dictation answer, the
    // card's note, the notes, the install path), where keys are text and not commands.
    static bool TypingInTextBox(const Form1& form);

signals:
    void keyDown(int key);
    // The same key with the modifiers held.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // A key pressed anew, not repeated by being held: for keys that act once per press (a
    // grade, the speaking round), where a held key would grade many cards or stop a recording
    // it has just started.
    void keyPressedOnce(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& form_;
};

} // namespace lumeport
