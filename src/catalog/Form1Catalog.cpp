// The main window's category tree: the top level at start-up, the children
// of a node on its first expansion, the row colours and the search started by
// a change of the selection.
#include "app/Unit1.h"

#include "catalog/CategoryLevels.h"
#include "catalog/CategoryTree.h"
#include "platform/skin/Skin.h"
#include "search/Tab.h"
#include "service/Taobao_Itemcats.h"
#include "service/Taobaoke_Items.h"

#include <QStyleOptionViewItem>
#include <QTreeWidget>

namespace {

// The node's id lives beside its text, like the state index it stood in.
constexpr int CategoryIdRole = Qt::UserRole + 1;

const char* const RootCaption = "所有类目";

Tb_Itemcats_Cond CategoryCond(int parentId)
{
    Tb_Itemcats_Cond cond;
    cond.pid = PublisherId;
    cond.script_url = ServerBaseUrl + "taobao/tb_itemcats.php";
    cond.parent_cid = std::to_string(parentId);
    return cond;
}

// A child with empty text: the node has children that are not loaded yet.
void AddPlaceholder(QTreeWidgetItem* node)
{
    node->addChild(new QTreeWidgetItem(QStringList{QString()}));
}

void SetPicture(QTreeWidgetItem* node, const QList<QPixmap>& pictures, int index)
{
    node->setData(0, Qt::UserRole + 2, index);
    if (index >= 0 && index < pictures.size())
        node->setIcon(0, QIcon(pictures[index]));
}

int PictureOf(const QTreeWidgetItem* node)
{
    return node->data(0, Qt::UserRole + 2).toInt();
}

void AddNode(QTreeWidgetItem* node, const catalog::CategoryNode& from, const QList<QPixmap>& pictures)
{
    node->setText(0, QString::fromStdString(from.Name));
    SetPicture(node, pictures, from.Picture);
    catalog::SetNodeCategoryId(node, from.Id);
    if (from.HasChildren)
        AddPlaceholder(node);
}

} // namespace

namespace catalog {

int NodeCategoryId(const QTreeWidgetItem* node)
{
    if (!node)
        return 0;
    const QVariant id = node->data(0, CategoryIdRole);
    return id.isValid() ? id.toInt() : -1;
}

void SetNodeCategoryId(QTreeWidgetItem* node, int id)
{
    node->setData(0, CategoryIdRole, id);
}

} // namespace catalog

void TForm1::LoadCategoryRoots()
{
    const Tb_Itemcats_Cond cond = CategoryCond(0);
    auto* root = new QTreeWidgetItem(QStringList{QString::fromUtf8(RootCaption)});
    bsSkinTreeView1->addTopLevelItem(root);
    SetPicture(root, ImageList3, 0);
    catalog::SetNodeCategoryId(root, 0);
    // Selecting the root starts the first search, over all categories.
    bsSkinTreeView1->setCurrentItem(root);

    const ATb_Itemcats_Info* items = nullptr;
    if (!Taobao_Itemcats1->GetItems(cond, Tb_Itemcats_Info{}, items) || !items)
        return;
    for (const catalog::CategoryNode& from : catalog::TopLevelNodes(*items)) {
        auto* node = new QTreeWidgetItem;
        AddNode(node, from, ImageList3);
        bsSkinTreeView1->addTopLevelItem(node);
    }
}

void TForm1::bsSkinTreeView1Expanding(QTreeWidgetItem* Node, bool& /*AllowExpansion*/)
{
    if (!Node || Node->childCount() == 0 || !Node->child(0)->text(0).isEmpty())
        return;
    const ATb_Itemcats_Info* items = nullptr;
    if (!Taobao_Itemcats1->GetItems(CategoryCond(catalog::NodeCategoryId(Node)), Tb_Itemcats_Info{}, items)
        || !items)
        return; // the placeholder stays; the next expansion asks again
    const std::vector<catalog::CategoryNode> children = catalog::ChildNodes(*items, PictureOf(Node));

    // Removing a selected placeholder moves the selection: that is no
    // user's choice and starts no search. A tab searched under the
    // placeholder loses its node rather than keep a freed one.
    const bool changeEnabled = TreeChangeEnabled;
    TreeChangeEnabled = false;
    for (QTreeWidgetItem* child : Node->takeChildren()) {
        for (const auto& tab : TabList) {
            if (tab->Node == child)
                tab->Node = nullptr;
        }
        delete child;
    }
    TreeChangeEnabled = changeEnabled;
    for (const catalog::CategoryNode& from : children) {
        auto* node = new QTreeWidgetItem;
        AddNode(node, from, ImageList3);
        Node->addChild(node);
    }
}

void TForm1::bsSkinTreeView1CustomDrawItem(QTreeWidgetItem* /*Node*/, QStyleOptionViewItem& Option,
                                           bool& /*DefaultDraw*/)
{
    if (Option.state & QStyle::State_Selected) {
        const QColor text(0xFF, 0x00, 0x00);
        const QColor background(0x80, 0xFF, 0xFF);
        Option.palette.setColor(QPalette::HighlightedText, text);
        Option.palette.setColor(QPalette::Text, text);
        Option.palette.setColor(QPalette::Highlight, background);
        Option.backgroundBrush = background;
    } else {
        Option.palette.setColor(QPalette::Text, skin::activeTabCaptionColor());
    }
}

void TForm1::bsSkinTreeView1Change(QTreeWidgetItem* /*Node*/)
{
    if (TreeChangeEnabled)
        RunSearch();
}
