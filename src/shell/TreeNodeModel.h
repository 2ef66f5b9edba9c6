#pragma once
// The course tree's nodes as a Qt item model: a flat list numbered from 1, each node knowing
// its parent and children, so the view asks only for the rows it draws.

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <vector>

namespace lumeport {

struct TreeNodeSpec;

class TreeNodeModel : public QAbstractItemModel {
public:
    explicit TreeNodeModel(QObject* parent)
        : QAbstractItemModel(parent) {}

    struct Node {
        int parent = 0; // 0: a root
        int row = 0;    // among its parent's children, or among the roots
        QString text, key;
        int picture = 0;
        QColor back;
        std::vector<int> children;
    };

    void setPictures(const QList<QPixmap>& pictures) { pictures_ = pictures; }
    void reset(std::vector<TreeNodeSpec> nodes);
    // One node more, at the end of its parent's children; its number, or 0 for a bad parent.
    int add(const TreeNodeSpec& node);
    void setBack(int node, const QColor& colour);
    void setBackOfAll(const QColor& colour);

    int count() const { return static_cast<int>(nodes_.size()); }
    const Node* node(int index) const;
    QModelIndex indexOf(int node) const;
    int nodeAt(const QModelIndex& index) const { return static_cast<int>(index.internalId()); }
    const std::vector<int>& roots() const { return roots_; }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int append(const TreeNodeSpec& item);
    std::vector<Node> nodes_; // node n at n - 1
    std::vector<int> roots_;
    QList<QPixmap> pictures_;
};

} // namespace lumeport
