// The category id that each node of the category tree carries.
#pragma once

class QTreeWidgetItem;

namespace catalog {

// The node's category id; -1 for a node created without one (the
// placeholder) and 0 when there is no node.
int NodeCategoryId(const QTreeWidgetItem* node);
void SetNodeCategoryId(QTreeWidgetItem* node, int id);

} // namespace catalog
