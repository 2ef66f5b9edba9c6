#pragma once
// The review tab's look, in the window's palette and fonts: paper ground, window-blue buttons
// with white captions, navy text; Chinese in the Song face, English in the Roman one. The
// tab's buttons never take the keyboard focus, so Space and the grade keys keep working
// after a click.

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace lumeport {

// The style sheet of the tab's root widget.
QString ReviewStyleSheet();

QFont ChineseFont(double points = 9, bool bold = false);
QFont EnglishFont(double points, bool bold = false);

QPushButton* ReviewButton(const QString& caption, QWidget* parent);
// One of the section buttons along the tab's top: it stays down while its section shows.
QPushButton* SectionButton(const QString& caption, QWidget* parent);
// Navy plain text in the given font, wrapped at the label's width.
QLabel* ReviewLabel(const QFont& font, QWidget* parent);

} // namespace lumeport
