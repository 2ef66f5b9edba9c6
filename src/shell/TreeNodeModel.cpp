#include "TreeNodeModel.h"

#include "TreeView.h"

namespace lumeport {

const TreeNodeModel::Node* TreeNodeModel::node(int index) const {
    return index >= 1 && index <= count() ? &nodes_[static_cast<size_t>(index - 1)] : nullptr;
}

int TreeNodeModel::append(const TreeNodeSpec& item) {
    Node n{item.parent, 0, item.text, item.key, item.picture, {}, {}};
    std::vector<int>& siblings =
        item.parent == 0 ? roots_ : nodes_[static_cast<size_t>(item.parent - 1)].children;
    n.row = static_cast<int>(siblings.size());
    nodes_.push_back(std::move(n));
    siblings.push_back(count());
    return count();
}

void TreeNodeModel::reset(std::vector<TreeNodeSpec> nodes) {
    beginResetModel();
    nodes_.clear();
    roots_.clear();
    nodes_.reserve(nodes.size());
    for (const TreeNodeSpec& item : nodes)
        if (item.parent == 0 || node(item.parent)) append(item);
    endResetModel();
}

int TreeNodeModel::add(const TreeNodeSpec& item) {
    if (item.parent != 0 && !node(item.parent)) return 0;
    const QModelIndex parent = indexOf(item.parent);
    const int row = rowCount(parent);
    beginInsertRows(parent, row, row);
    const int added = append(item);
    endInsertRows();
    return added;
}

void TreeNodeModel::setBack(int index, const QColor& colour) {
    if (!node(index)) return;
    nodes_[static_cast<size_t>(index - 1)].back = colour;
    const QModelIndex at = indexOf(index);
    emit dataChanged(at, at, {Qt::BackgroundRole});
}

// One change per list of siblings rather than one per node.
void TreeNodeModel::setBackOfAll(const QColor& colour) {
    for (Node& n : nodes_)
        n.back = colour;
    const auto changed = [this](const QModelIndex& parent, size_t rows) {
        if (rows > 0) emit dataChanged(index(0, 0, parent), index(int(rows) - 1, 0, parent));
    };
    changed({}, roots_.size());
    for (int root : roots_)
        changed(indexOf(root), nodes_[size_t(root - 1)].children.size());
}

QModelIndex TreeNodeModel::indexOf(int index) const {
    const Node* n = node(index);
    return n ? createIndex(n->row, 0, quintptr(index)) : QModelIndex();
}

QModelIndex TreeNodeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    const std::vector<int>& siblings =
        parent.isValid() ? nodes_[static_cast<size_t>(nodeAt(parent) - 1)].children : roots_;
    if (row >= static_cast<int>(siblings.size())) return {};
    return createIndex(row, 0, quintptr(siblings[static_cast<size_t>(row)]));
}

QModelIndex TreeNodeModel::parent(const QModelIndex& child) const {
    const Node* n = child.isValid() ? node(nodeAt(child)) : nullptr;
    return n ? indexOf(n->parent) : QModelIndex();
}

int TreeNodeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(roots_.size());
    const Node* n = node(nodeAt(parent));
    return n ? static_cast<int>(n->children.size()) : 0;
}

QVariant TreeNodeModel::data(const QModelIndex& index, int role) const {
    const Node* n = index.isValid() ? node(nodeAt(index)) : nullptr;
    if (!n) return {};
    switch (role) {
    case Qt::DisplayRole:
        return n->text;
    case Qt::DecorationRole:
        return n->picture >= 1 && n->picture <= pictures_.size()
                   ? QVariant(pictures_[n->picture - 1])
                   : QVariant();
    case Qt::BackgroundRole:
        return n->back.isValid() ? QVariant(n->back) : QVariant();
    default:
        return {};
    }
}

} // namespace lumeport
