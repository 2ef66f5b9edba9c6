// lumeport-drag-source X Y FILE...: a small window at X,Y on the screen that, pressed, drags the
// files as a file manager would (the desktop's drag and drop protocol, not a shortcut), so the
// monkey's pointer can drop them anywhere on the program's window.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> files)
        : files_(std::move(files)) {
        setWindowTitle(QStringLiteral("lumeport-drag-source"));
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setFixedSize(48, 48);
        setStyleSheet(QStringLiteral("background: #A4EB0C;"));
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(files_);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        // The target asks for the files' names after the drop: stay until it has them.
        QTimer::singleShot(1500, qApp, &QApplication::quit);
    }

private:
    QList<QUrl> files_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) return 2;
    QList<QUrl> files;
    for (const QString& path : args.mid(2))
        files << QUrl::fromLocalFile(path);
    DragSource source(files);
    source.move(args[0].toInt(), args[1].toInt());
    source.show();
    QTimer::singleShot(20000, &app, &QApplication::quit); // never outlives a monkey that forgot it
    return app.exec();
}
