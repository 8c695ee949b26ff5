// The main window's seller list, shop view and side pages: the plain shop
// functions glued to the controls.
#include "app/Unit1.h"

#include "browser/BrowserDocuments.h"
#include "browser/MyScrollBar.h"
#include "browser/WebBrowser.h"
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/Skin.h"
#include "platform/skin/SkinNotebook.h"
#include "platform/skin/SkinTabControl.h"
#include "search/Tab.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"
#include "shop/IndexLink.h"
#include "shop/SellerList.h"
#include "shop/ShopPages.h"

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Server pages of the two side notebook pages.
constexpr const char* ChannelPage = "taobao/III/pindao.html";
constexpr const char* EventsPage = "taobao/III/huodong.html";

// Indexes of bsSkinNotebook1's pages, compared with activePage().
enum NotebookPage { TreePage = 0, SellerPage = 1, ChannelNotebookPage = 2, EventsNotebookPage = 3 };

} // namespace

QString TForm1::ColorToHtml(const QColor& Color)
{
    // Converted to RGB first so that colours held in other colour specs still yield red, green and
    // blue components.
    const QColor rgb = Color.toRgb();
    return fromUtf8(shop::ColorToHtmlText(rgb.red(), rgb.green(), rgb.blue()));
}

void TForm1::ClearShops() { shop::ClearShops(Shops); }

void TForm1::ShowSellers()
{
    const int active = bsSkinTabControl1->currentIndex();
    // Without a valid tab, e.g. -1 when none is open, the list already shown in web2 stays.
    if (active < 0 || active >= int(TabList.size()))
        return;
    const search::TAB& tab = *TabList[size_t(active)];
    // Shops is emptied before it is handed to BuildSellerList along with the tab's items.
    ClearShops();
    const std::string colour = ColorToHtml(skin::activeTabCaptionColor()).toStdString();
    LoadHtml(web2, fromUtf8(shop::BuildSellerList(tab.Items, colour, Shops)));
}

void TForm1::web2BeforeNavigate2(const QString& URL, bool& Cancel)
{
    // Links are read with ShopPageSize. An Allow link navigates normally, and every other link is
    // cancelled.
    const shop::IndexLink link = shop::ReadIndexLink(URL.toStdString(), ShopPageSize);
    if (link.action == shop::IndexLink::Action::Allow)
        return;
    // web2 keeps showing the list whatever was clicked.
    Cancel = true;
    if (link.action == shop::IndexLink::Action::Open) {
        // The paging bar must keep paging the seller still shown when the
        // new one cannot be opened.
        const int shown = ShopIndex;
        ShopIndex = link.index;
        if (!ShowShop(false))
            ShopIndex = shown;
    }
}

void TForm1::web2DocumentComplete() { ScrollBar2->SyncToDocument(); }

bool TForm1::ShowShop(bool Reload)
{
    // The scroll bar is reset first, even when the slot then turns out to be empty.
    ScrollBar->Reset();
    SHOP_ITEM& s = Shops[ShopIndex];
    // A slot without a seller has nothing to show or open.
    if (s.Nick.empty())
        return false;
    // A page is fetched when the slot has no first item yet or a reload is asked for. Otherwise
    // the stored goods are shown again without a request.
    if (s.Items[0].Title.empty() || Reload) {
        Tb_Items_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = ServerBaseUrl + "taobao/tb_items.php";
        cond.nicks = s.Nick;
        cond.page_no = std::to_string(s.PageNo);
        cond.order_by = "volume";
        // "no" in the description's place keeps descriptions off the wire.
        Tb_Items_Info names;
        names.desc = "no";
        const ATb_Items_Info* items = nullptr;
        if (!Taobao_Items1->GetItems(cond, names, items)) {
            // After a failed page change, the scroll bar is brought back in step with the page
            // still shown. After a failed first open, the seller's own shop URL opens in a new
            // window instead.
            if (Reload)
                ScrollBar->SyncToDocument();
            else
                OpenNewWindow(QUrl(fromUtf8(s.ShopUrl)));
            return false;
        }
        shop::FillShopGoods(s, *items);
    }
    // Panel9 and Button1 swap back when the tree page is chosen in bsSkinNotebook1PageChanged.
    ShowShopPage();
    UpdateShopPager();
    Panel9->show();
    Button1->hide();
    return true;
}

void TForm1::UpdateShopPager()
{
    const SHOP_ITEM& s = Shops[ShopIndex];
    bool back = false;
    bool forward = false;
    // For example, with 3 pages, page 1 disables back, page 3 disables forward and page 2 enables
    // both. With a single page, both stay off.
    if (s.PageCount >= 2) {
        back = forward = true;
        if (s.PageNo == 1)
            back = false;
        else if (s.PageNo == s.PageCount)
            forward = false;
    }
    // Labels 4 and 1 go to the first and previous page, and labels 2 and 3 to the next and last.
    bsSkinButtonLabel4->setEnabled(back);
    bsSkinButtonLabel1->setEnabled(back);
    bsSkinButtonLabel2->setEnabled(forward);
    bsSkinButtonLabel3->setEnabled(forward);

    // Blocks ComboBox1Change while the box is refilled, since that handler would otherwise fetch a
    // page.
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    for (int page = 1; page <= s.PageCount; ++page)
        ComboBox1->addItem(QString::number(page));
    // An index of -1 leaves no page selected when PageNo lies past the list, e.g. with PageCount
    // 0.
    ComboBox1->setCurrentIndex(s.PageNo - 1 < ComboBox1->count() ? s.PageNo - 1 : -1);
}

// Puts the current slot on another page; the old page number comes back
// when the page cannot be fetched.
static void goToShopPage(TForm1& form, int pageNo)
{
    SHOP_ITEM& s = form.Shops[form.ShopIndex];
    const int old = s.PageNo;
    s.PageNo = pageNo;
    if (!form.ShowShop(true)) {
        s.PageNo = old;
        // The page box may show the page that failed; put it back.
        form.UpdateShopPager();
    }
}

void TForm1::bsSkinButtonLabel4Click() { goToShopPage(*this, 1); }
void TForm1::bsSkinButtonLabel1Click() { goToShopPage(*this, Shops[ShopIndex].PageNo - 1); }
void TForm1::bsSkinButtonLabel2Click() { goToShopPage(*this, Shops[ShopIndex].PageNo + 1); }
void TForm1::bsSkinButtonLabel3Click() { goToShopPage(*this, Shops[ShopIndex].PageCount); }
// Box position 0 is page 1.
void TForm1::ComboBox1Change() { goToShopPage(*this, ComboBox1->currentIndex() + 1); }
// The layout box only redraws the stored goods, so nothing is fetched.
void TForm1::ComboBox2Change() { ShowShopPage(); }

void TForm1::ShowShopPage()
{
    // Position 0 is the list layout, and every other position is the picture layout.
    if (ComboBox2->currentIndex() == 0)
        BuildShopListPage();
    else
        BuildShopPicturePage();
}

void TForm1::BuildShopListPage() { LoadHtml(webShop, fromUtf8(shop::BuildShopListPage(Shops[ShopIndex]))); }

void TForm1::BuildShopPicturePage()
{
    LoadHtml(webShop, fromUtf8(shop::BuildShopPicturePage(Shops[ShopIndex])));
}

void TForm1::webShopBeforeNavigate2(const QString& URL, bool& Cancel)
{
    const shop::IndexLink link = shop::ReadIndexLink(URL.toStdString(), ShopPageSize);
    if (link.action == shop::IndexLink::Action::Allow)
        return;
    Cancel = true;
    if (link.action == shop::IndexLink::Action::Open)
        OpenShopItem(link.index);
}

void TForm1::OpenShopItem(int Index)
{
    SHOP_ITEM& s = Shops[ShopIndex];
    // One conversion for the whole page, on its first click; a failed one is
    // tried again on the next click.
    if (!s.LinksConverted) {
        Tbk_Items_Convert_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = ServerBaseUrl + "taobao/tbk_items_convert.php";
        cond.num_iids = shop::ShopIdList(s);
        const ATbk_Items_Convert_Info* items = nullptr;
        // When the conversion fails, the item link is still looked up from whatever the slot
        // holds.
        if (Taobaoke_Items_Convert1->GetItems(cond, Tbk_Items_Convert_Info{}, items))
            shop::MatchShopLinks(s, *items);
    }
    const std::string link = shop::ShopItemLink(s, Index);
    // An empty link opens nothing.
    if (!link.empty())
        webShop->OpenWindow(QUrl(fromUtf8(link)));
}

void TForm1::bsSkinNotebook1PageChanged()
{
    switch (bsSkinNotebook1->activePage()) {
    case TreePage:
        // Undoes ShowShop's swap: the shop panel hides and Button1 shows again.
        Panel9->hide();
        Button1->show();
        break;
    case ChannelNotebookPage:
        // Each side page loads once, when its browser has no location yet, so later visits keep
        // whatever page was last reached there.
        if (web3->LocationURL().isEmpty())
            web3->Navigate(fromUtf8(ServerBaseUrl + ChannelPage));
        break;
    case EventsNotebookPage:
        if (web4->LocationURL().isEmpty())
            web4->Navigate(fromUtf8(ServerBaseUrl + EventsPage));
        break;
    default:
        break;
    }
}
