#pragma once
// Files dropped anywhere on the window, whatever control lies under them (a text box would
// otherwise take a file as text), are the window's: Form1 hears of them as filesDropped.

#include <QObject>

namespace lumeport {

class Form1;

class FileDrops : public QObject {
    Q_OBJECT
public:
    explicit FileDrops(Form1& form);
    ~FileDrops() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& form_;
};

} // namespace lumeport
