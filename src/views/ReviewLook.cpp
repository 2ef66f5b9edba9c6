/*
 * Gives the review tab its shared look: a style sheet filled in from the palette, a maker for each
 * of the two fonts, and factories for the buttons and labels the review views build. SectionButton
 * starts from ReviewButton, so section buttons also never take the keyboard focus.
 */
#include "ReviewLook.h"

#include "DesignPalette.h"

#include <QLabel>
#include <QPushButton>

namespace lumeport {

namespace {

// A palette colour as a #rrggbb string for the style sheet.
QString name(QRgb rgb) {
    return Colour(rgb).name();
}

} // namespace

QString ReviewStyleSheet() {
    // The placeholders are %1 paper, %2 navy, %3 window blue, %4 white, %5 border blue and %6 a
    // lighter window blue for hover. A disabled button shows paper text on the border colour. A
    // checked section button turns window blue like an ordinary button.
    return QStringLiteral(
               "QLabel { color: %2; }"
               "QLabel#problem { color: #C00000; }"
               "QPushButton { background: %3; color: %4; border: 1px solid %5; border-radius: 3px;"
               " padding: 3px 12px; }"
               "QPushButton:hover { background: %6; }"
               "QPushButton:disabled { background: %5; color: %1; }"
               "QPushButton[section=\"true\"] { background: %1; color: %2; }"
               "QPushButton[section=\"true\"]:checked { background: %3; color: %4; }"
               "QTreeView { background: %4; alternate-background-color: %1; color: %2;"
               " border: 1px solid %5; selection-background-color: %3; selection-color: %4; }"
               "QHeaderView::section { background: %3; color: %4; border: none;"
               " border-right: 1px solid %5; padding: 3px 6px; }")
        .arg(name(Palette::Paper), name(Palette::Navy), name(Palette::WindowBlue),
             name(Palette::White), name(Palette::BorderBlue),
             Colour(Palette::WindowBlue).lighter(115).name());
}

QFont ChineseFont(double points, bool bold) {
    QFont font(QString::fromUtf8(Fonts::Song));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont EnglishFont(double points, bool bold) {
    QFont font(QString::fromUtf8(Fonts::Roman));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPushButton* ReviewButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(ChineseFont());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* SectionButton(const QString& caption, QWidget* parent) {
    QPushButton* button = ReviewButton(caption, parent);
    // The property matches the style sheet's section rules. Auto-exclusive buttons that share a
    // parent keep only one checked at a time.
    button->setProperty("section", true);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    return button;
}

QLabel* ReviewLabel(const QFont& font, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText); // the learner's text is never markup
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace lumeport
