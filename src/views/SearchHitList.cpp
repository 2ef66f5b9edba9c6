/*
 * Shows search hits in a list: the model keeps the hits and answers each role from one hit, and
 * the delegate paints a row from those roles as three stacked lines. setHits replaces the whole
 * list and clears the playing mark. setPlaying repaints only the row that lost the mark and the
 * row that gained it. Every row reports the same size, so the view can lay out the list without
 * asking each row.
 */
#include "SearchHitList.h"

#include "DesignPalette.h"

#include <QFontMetrics>
#include <QPainter>

namespace lumeport {

namespace {

// Margins and line gap in pixels, used by both sizeHint and paint; if the two disagree, the third
// line is clipped or leaves a gap.
constexpr int kMarginX = 8;
constexpr int kMarginY = 4;
constexpr int kLineGap = 2;

QFont fontOf(const char* family, double pointSize) {
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

QString HitPlaceText(const SearchHit& hit) {
    return QStringLiteral("%1 · 第%2课 · 第%3句")
        .arg(hit.lesson.course)
        .arg(hit.lesson.lesson)
        .arg(hit.sentence);
}

// A reset rather than row inserts, since the whole list changes; the playing row is cleared
// because its number belonged to the old list.
void SearchHitModel::setHits(std::vector<SearchHit> hits) {
    beginResetModel();
    hits_ = std::move(hits);
    playing_ = -1;
    endResetModel();
}

void SearchHitModel::setPlaying(int row) {
    // Both the old and the new playing rows are told they changed. A row of -1 or past the end is
    // skipped, so going from 2 to -1 repaints row 2 only.
    const int before = std::exchange(playing_, row);
    for (int changed : {before, row})
        if (changed >= 0 && changed < rowCount()) emit dataChanged(index(changed), index(changed));
}

int SearchHitModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(hits_.size());
}

QVariant SearchHitModel::data(const QModelIndex& index, int role) const {
    // A row past the end gets an empty value, not an out-of-range read.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SearchHit& hit = hits_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the English, so an English line cut short with "…" can still be read in
    // full.
    case Qt::ToolTipRole:
        return hit.english;
    case ChineseRole:
        return hit.chinese;
    case PlaceRole:
        return HitPlaceText(hit);
    case PlayingRole:
        return index.row() == playing_;
    default:
        return {};
    }
}

SearchHitDelegate::SearchHitDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , english_(fontOf(Fonts::Roman, 11))
    , chinese_(fontOf(Fonts::Song, 10))
    , place_(fontOf(Fonts::Song, 9)) {}

QSize SearchHitDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The row does not depend on the hit: with font heights of 18, 16 and 14 it is 18+16+14+4+8 =
    // 60 pixels.
    const int height = QFontMetrics(english_).height() + QFontMetrics(chinese_).height() +
                       QFontMetrics(place_).height() + 2 * kLineGap + 2 * kMarginY;
    return {200, height};
}

// English above, Chinese under it, the place last in the tabs' navy; the hit playing on the
// current row's green, the row under the mouse or chosen on a paler ground.
void SearchHitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QRect row = option.rect;
    QColor ground = Colour(Palette::White);
    // Playing outranks selection and hover.
    if (index.data(SearchHitModel::PlayingRole).toBool())
        ground = Colour(Palette::CurrentRow);
    else if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        ground = Colour(Palette::Paper);
    painter->fillRect(row, ground);
    painter->setPen(Colour(Palette::Cover));
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    // Starts inside the margins; each draw sets the line's height from its font, then moves it
    // down by that height plus the gap, stacking the lines exactly as sizeHint counts them.
    QRect line = row.adjusted(kMarginX, kMarginY, -kMarginX, 0);
    const auto draw = [&](const QFont& font, QRgb colour, const QString& text) {
        const QFontMetrics metrics(font);
        line.setHeight(metrics.height());
        painter->setFont(font);
        painter->setPen(Colour(colour));
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(text, Qt::ElideRight, line.width()));
        line.translate(0, metrics.height() + kLineGap);
    };
    draw(english_, Palette::Black, index.data(Qt::DisplayRole).toString());
    draw(chinese_, Palette::Black, index.data(SearchHitModel::ChineseRole).toString());
    draw(place_, Palette::Navy, index.data(SearchHitModel::PlaceRole).toString());
    // Restores the font, pen and other state saved above, so the next row starts from the view's
    // own painter state.
    painter->restore();
}

} // namespace lumeport
