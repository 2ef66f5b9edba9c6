#pragma once
// How the search's hits show in a list: each hit as its English, its Chinese and where it is
// ("course · 第n课 · 第k句"), the hit playing marked as the current sentence's row is. The
// model only holds the hits; the delegate draws a row in the window's fonts and colours, every
// row the same height, so a list of 500 hits costs only the rows on screen.

#include "SearchIndex.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

namespace lumeport {

class SearchHitModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ChineseRole = Qt::UserRole + 1, PlaceRole, PlayingRole };

    using QAbstractListModel::QAbstractListModel;

    void setHits(std::vector<SearchHit> hits);
    const std::vector<SearchHit>& hits() const { return hits_; }
    // The row of the hit playing; -1 for none.
    void setPlaying(int row);
    int playing() const { return playing_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<SearchHit> hits_;
    int playing_ = -1;
};

// "Wandervale · 第3课 · 第12句".
QString HitPlaceText(const SearchHit& hit);

class SearchHitDelegate : public QStyledItemDelegate {
public:
    explicit SearchHitDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont english_;
    QFont chinese_;
    QFont place_;
};

} // namespace lumeport
