#include "TreeView.h"

#include "TreeNodeModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>
#include <algorithm>

namespace lumeport {

TreeView::TreeView(const QString& name, QWidget* parent, double pixelsPerTwip)
    : Control(name, new QTreeView(parent), pixelsPerTwip)
    , tree_(static_cast<QTreeView*>(widget()))
    , model_(new TreeNodeModel(tree_)) {
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    tree_->setIconSize(QSize(16, 16));
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true); // rows are laid out without measuring each one
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long titles scroll sideways rather than losing their ends.
    tree_->setTextElideMode(Qt::ElideNone);
    tree_->header()->setSectionResizeMode(QHeaderView::Fixed);
    tree_->header()->setStretchLastSection(false);
    watch(tree_->viewport());
    connect(tree_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { emit nodeClicked(model_->nodeAt(index)); });
    // A keyboard learner chooses the highlighted lesson with Enter.
    connect(this, &Control::keyDown, this, [this](int key) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedNode() > 0)
            emit nodeClicked(selectedNode());
    });
}

void TreeView::setImageList(const QList<QPixmap>& pictures) {
    model_->setPictures(pictures);
}

void TreeView::setBackColor(const QColor& colour) {
    back_ = colour;
    QPalette palette = tree_->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    tree_->setPalette(palette);
    tree_->setAutoFillBackground(true);
}

void TreeView::setFont(const FontDesign& font) {
    Control::setFont(font);
    tree_->setFont(qtFont());
    fitColumnToText();
}

// The column is as wide as the widest title, so a long one scrolls sideways instead of losing
// its end. Measuring every title of a large library would cost more than the rest of the tree;
// the widest is found among the longest, counting a Chinese character as two letters.
void TreeView::fitColumnToText() {
    constexpr size_t kMeasured = 40;
    std::vector<std::pair<int, int>> longest; // (weighted length, node)
    for (int n = 1; n <= model_->count(); ++n) {
        const QString& text = model_->node(n)->text;
        int weight = 0;
        for (QChar c : text)
            weight += c.unicode() >= 0x2E80 ? 2 : 1;
        longest.emplace_back(weight, n);
    }
    const size_t kept = std::min(kMeasured, longest.size());
    std::partial_sort(longest.begin(), longest.begin() + kept, longest.end(),
                      [](auto& a, auto& b) { return a.first > b.first; });
    const QFontMetrics metrics(tree_->font());
    int widest = 0;
    for (size_t i = 0; i < kept; ++i) {
        const TreeNodeModel::Node* node = model_->node(longest[i].second);
        const int depth = node->parent ? 2 : 1;
        widest =
            std::max(widest, metrics.horizontalAdvance(node->text) + depth * tree_->indentation() +
                                 tree_->iconSize().width() + 12);
    }
    tree_->header()->resizeSection(0, widest);
}

void TreeView::clear() {
    model_->reset({});
}

int TreeView::addRoot(const QString& text, const QString& key, int picture) {
    const int root = model_->add({0, text, key, picture});
    tree_->setExpanded(model_->indexOf(root), true);
    fitColumnToText();
    return root;
}

int TreeView::addChild(int parentNode, const QString& text, int picture) {
    const int child = model_->add({parentNode, text, {}, picture});
    if (child) tree_->setExpanded(model_->indexOf(parentNode), true);
    fitColumnToText();
    return child;
}

void TreeView::setNodes(std::vector<TreeNodeSpec> nodes) {
    model_->reset(std::move(nodes));
    for (int root : model_->roots())
        tree_->setExpanded(model_->indexOf(root), true);
    fitColumnToText();
}

int TreeView::nodeCount() const {
    return model_->count();
}

QString TreeView::nodeText(int index) const {
    const TreeNodeModel::Node* node = model_->node(index);
    return node ? node->text : QString();
}

QString TreeView::nodeKey(int index) const {
    const TreeNodeModel::Node* node = model_->node(index);
    return node ? node->key : QString();
}

int TreeView::nodeChildren(int index) const {
    const TreeNodeModel::Node* node = model_->node(index);
    return node ? static_cast<int>(node->children.size()) : 0;
}

QString TreeView::nodeFullPath(int index) const {
    QString path;
    for (const TreeNodeModel::Node* node = model_->node(index); node;
         node = model_->node(node->parent))
        path = path.isEmpty() ? node->text : node->text + u'\\' + path;
    return path;
}

void TreeView::setNodeBackColor(int index, const QColor& colour) {
    model_->setBack(index, colour);
}

void TreeView::setEveryNodeBackColor(const QColor& colour) {
    model_->setBackOfAll(colour);
}

void TreeView::selectNode(int index) {
    const QSignalBlocker quiet(tree_);
    const QModelIndex node = model_->indexOf(index);
    if (!node.isValid()) {
        // A lesson the tree does not list: no other lesson may look chosen.
        tree_->setCurrentIndex({});
        tree_->clearSelection();
        return;
    }
    tree_->setCurrentIndex(node);
    tree_->scrollTo(node);
}

int TreeView::selectedNode() const {
    const QModelIndex current = tree_->currentIndex();
    return current.isValid() ? model_->nodeAt(current) : 0;
}

} // namespace lumeport
