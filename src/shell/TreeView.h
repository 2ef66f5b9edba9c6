#pragma once
// A tree of text nodes with pictures from an image list. Nodes are numbered from 1 in the
// order they are added, as the course tree's lesson mapping expects. The nodes live in a
// plain list behind a model, so a library of thousands of lessons costs the window only the
// rows it shows.

#include "Control.h"

#include <QColor>
#include <QList>
#include <QPixmap>

class QTreeView;

namespace lumeport {

class TreeNodeModel;

// A node as a whole tree is filled with: its parent (0 for a root), text and picture.
struct TreeNodeSpec {
    int parent = 0;
    QString text;
    QString key;
    int picture = 0;
};

class TreeView : public Control {
    Q_OBJECT
public:
    TreeView(const QString& name, QWidget* parent, double pixelsPerTwip);

    // Pictures of the image list; picture numbers count from 1.
    void setImageList(const QList<QPixmap>& pictures);
    void setBackColor(const QColor& colour);
    void setFont(const FontDesign& font) override;

    void clear();
    int addRoot(const QString& text, const QString& key, int picture);
    int addChild(int parentNode, const QString& text, int picture);
    // Replaces every node at once, roots expanded: the way to fill a large tree.
    void setNodes(std::vector<TreeNodeSpec> nodes);
    int nodeCount() const;
    bool hasNode(int index) const { return index >= 1 && index <= nodeCount(); }
    QString nodeText(int index) const;
    QString nodeKey(int index) const;
    int nodeChildren(int index) const;
    // The node's path, "root\child", as a tree control reports it.
    QString nodeFullPath(int index) const;
    void setNodeBackColor(int index, const QColor& colour);
    void setEveryNodeBackColor(const QColor& colour);

    // Marks a node as selected from the program; this is not a click. An index of no node
    // leaves no node selected.
    void selectNode(int index);
    int selectedNode() const;

    QTreeView* tree() const { return tree_; }

signals:
    void nodeClicked(int index);

private:
    void fitColumnToText();

    QTreeView* tree_;
    TreeNodeModel* model_; // owned by the view's widget, and gone with it
    QColor back_ = Qt::white;
};

} // namespace lumeport
