// The main window's seller list, shop view and side pages.
#include "app/Unit1.h"
#include "browser/MyScrollBar.h"

#include <QColor>

void TForm1::ShowSellers() {}
void TForm1::ClearShops() {}
QString TForm1::ColorToHtml(const QColor&) { return {}; }
void TForm1::web2BeforeNavigate2(const QString&, bool&) {}
void TForm1::web2DocumentComplete() { ScrollBar2->SyncToDocument(); }
bool TForm1::ShowShop(bool) { return false; }
void TForm1::UpdateShopPager() {}
void TForm1::OpenShopItem(int) {}
void TForm1::ShowShopPage() {}
void TForm1::BuildShopListPage() {}
void TForm1::BuildShopPicturePage() {}
void TForm1::bsSkinButtonLabel1Click() {}
void TForm1::bsSkinButtonLabel2Click() {}
void TForm1::bsSkinButtonLabel3Click() {}
void TForm1::bsSkinButtonLabel4Click() {}
void TForm1::ComboBox1Change() {}
void TForm1::ComboBox2Change() {}
void TForm1::webShopBeforeNavigate2(const QString&, bool&) {}
void TForm1::bsSkinNotebook1PageChanged() {}
