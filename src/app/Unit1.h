// The main window Form1: every control and component of the window, the
// handlers bound to their events, and the window's own state. The methods are
// defined in the folder of the subsystem that owns them: start-up, window menu
// and tools in src/app, searching and tabs in src/search, the category tree in
// src/catalog, sellers and shops in src/shop, documents and scroll bars in
// src/browser.
#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <memory>

#include "search/SearchWorker.h"
#include "search/Tab.h"
#include "shop/ShopCache.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class TBrowserInputFilter;
class TMyScrollBar;
class TWebBrowser;
class QSpinBox;
class QStyleOptionViewItem;
class QTreeWidget;
class QTreeWidgetItem;

class AppEventFilter;

namespace skin {
class ButtonLabel;
class ImageButton;
class LinkLabel;
class PictureComboBox;
class SkinForm;
class SkinMessage;
class SkinNotebook;
class SkinSpinEdit;
class SkinTabControl;
}  // namespace skin

class TTaobao_Itemcats;
class TTaobaoke_Items;
class TTaobao_Items;
class TTaobaoke_Items_Convert;
class TOK;
class TMyUpdate;

class TForm1 final : public QWidget {
  Q_OBJECT

public:
  // Builds the window from its layout and runs FormCreate; the window is
  // shown by the caller.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;
  Q_DISABLE_COPY_MOVE(TForm1)

  // ---- Controls (members named as in the window's layout) ----
  QWidget* ClientArea = nullptr;  // the 944 x 673 client area below the caption bar
  QPushButton* Button1 = nullptr;
  QFrame* Panel1 = nullptr;
  skin::SkinTabControl* bsSkinTabControl1 = nullptr;
  TWebBrowser* web = nullptr;
  TMyScrollBar* ScrollBar = nullptr;
  QFrame* bsSkinPanel1 = nullptr;
  QLabel* bsSkinStdLabel1 = nullptr;
  QComboBox* bsSkinComboBox1 = nullptr;
  skin::PictureComboBox* bsSkinComboBoxEx3 = nullptr;
  QLabel* bsSkinStdLabel2 = nullptr;
  skin::SkinSpinEdit* bsSkinSpinEdit1 = nullptr;
  skin::SkinSpinEdit* bsSkinSpinEdit2 = nullptr;
  QCheckBox* bsSkinCheckRadioBox1 = nullptr;
  skin::ImageButton* bsSkinLinkImage1 = nullptr;
  QLabel* bsSkinStdLabel3 = nullptr;
  skin::PictureComboBox* bsSkinComboBoxEx1 = nullptr;
  skin::PictureComboBox* bsSkinComboBoxEx2 = nullptr;
  QLabel* bsSkinStdLabel4 = nullptr;
  QComboBox* bsSkinComboBox3 = nullptr;
  QComboBox* bsSkinComboBox4 = nullptr;
  skin::ImageButton* Image1 = nullptr;
  skin::ImageButton* Image2 = nullptr;
  QFrame* Panel8 = nullptr;
  QFrame* Panel7 = nullptr;
  skin::LinkLabel* bsSkinLinkLabel2 = nullptr;
  skin::ButtonLabel* IndexBut = nullptr;
  skin::ButtonLabel* BackBut = nullptr;
  QComboBox* ComboBoxPage = nullptr;
  skin::ButtonLabel* NextBut = nullptr;
  skin::ButtonLabel* TailBut = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel5 = nullptr;
  QFrame* Panel2 = nullptr;
  skin::SkinNotebook* bsSkinNotebook1 = nullptr;
  QWidget* bsSkinPage1 = nullptr;
  QWidget* bsSkinPage2 = nullptr;
  QWidget* bsSkinPage3 = nullptr;
  QWidget* bsSkinPage4 = nullptr;
  QTreeWidget* bsSkinTreeView1 = nullptr;
  QScrollBar* bsSkinScrollBar1 = nullptr;
  QScrollBar* bsSkinScrollBar2 = nullptr;
  TWebBrowser* web2 = nullptr;
  TMyScrollBar* ScrollBar2 = nullptr;
  TWebBrowser* web3 = nullptr;
  TMyScrollBar* ScrollBar3 = nullptr;
  TWebBrowser* web4 = nullptr;
  TMyScrollBar* ScrollBar4 = nullptr;
  QFrame* Panel6 = nullptr;
  QFrame* Panel9 = nullptr;
  QFrame* Panel10 = nullptr;
  skin::LinkLabel* bsSkinLinkLabel1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  skin::ButtonLabel* bsSkinButtonLabel4 = nullptr;
  skin::ButtonLabel* bsSkinButtonLabel1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  skin::ButtonLabel* bsSkinButtonLabel2 = nullptr;
  skin::ButtonLabel* bsSkinButtonLabel3 = nullptr;
  QFrame* Panel11 = nullptr;
  TWebBrowser* webShop = nullptr;
  TMyScrollBar* MyScrollBar1 = nullptr;
  TWebBrowser* webCount = nullptr;

  // ---- Menus ----
  QMenu* bsSkinPopupMenu2 = nullptr;  // the window menu
  QAction* N2 = nullptr;              // "还原"
  QAction* N3 = nullptr;              // "最小化"
  QAction* N5 = nullptr;              // separator
  QAction* N4 = nullptr;              // "关闭"
  QMenu* bsSkinPopupMenu3 = nullptr;  // context menu of the result tabs
  QAction* N6 = nullptr;              // "激活"
  QAction* MenuItem1 = nullptr;       // "关闭"

  // ---- Pictures ----
  QList<QPixmap> ImageList1;       // 5 sort orders, 103 x 14
  QList<QPixmap> ImageList2;       // 20 credit levels, 88 x 22
  QList<QPixmap> ImageList3;       // 66 category icons, 16 x 16
  QList<QPixmap> bsPngImageList1;  // 4 notebook page icons, 16 x 16

  // ---- Components ----
  std::unique_ptr<TTaobao_Itemcats> Taobao_Itemcats1;
  std::unique_ptr<TTaobaoke_Items> Taobaoke_Items1;
  std::unique_ptr<TTaobao_Items> Taobao_Items1;
  std::unique_ptr<TTaobaoke_Items_Convert> Taobaoke_Items_Convert1;
  std::unique_ptr<TOK> ok1;
  std::unique_ptr<TMyUpdate> MyUpdate1;
  AppEventFilter* ApplicationEvents1 = nullptr;    // application-wide message filter
  TBrowserInputFilter* BrowserInput = nullptr;     // its routing of keys and wheel
  skin::SkinForm* bsBusinessSkinForm1 = nullptr;  // frame and caption bar
  skin::SkinMessage* bsSkinMessage1 = nullptr;

  // ---- Start-up and window (src/app) ----
  void FormCreate();
  void SetSearchDefaults();
  void CenterOnScreen();
  void bsBusinessSkinForm1Restore();
  void bsBusinessSkinForm1Minimize();
  void N2Click();
  void N3Click();
  void N4Click();
  void WMTaskbarMenu();
  void WMUpdateDone();
  void WMUpdateFailed();
  void Button1Click();
  void bsSkinLinkImage1Click();
  void bsSkinLinkImage1MouseDown();
  void bsSkinLinkImage1MouseUp();
  void Image1Click();
  void Image2Click();
  void Image1MouseDown(QWidget* Sender);
  void Image1MouseUp(QWidget* Sender);

  // ---- Searching, result pages and tabs (src/search) ----
  void RunSearch();
  void NormalizeConditions();
  bool FindTab(int& Index);
  void AddKeywordToHistory();
  void StartPageSearch();
  void SearchItems();  // runs on the search worker
  void WMSearchDone();
  void WMSearchEmpty();
  void EnableSearchControls(bool Enabled);
  void UpdatePageControls();
  void ApplySearchResult();
  void CopyResultsToTab();
  void ActivateTab(int Index);
  void ShowResultPage();
  void BuildResultListPage();
  void BuildResultPicturePage();
  void bsSkinComboBoxEx3Change();
  void bsSkinComboBox4Change();
  void IndexButClick();
  void BackButClick();
  void NextButClick();
  void TailButClick();
  void ComboBoxPageChange();
  void bsSkinTabControl1Change();
  void bsSkinTabControl1Close(int Index, bool& CanClose);
  void bsSkinTabControl1ContextPopup(const QPoint& MousePos);
  void N6Click();
  void MenuItem1Click();
  // Frees the tab records from the last to the first; the destructor calls it
  // before the components go.
  void FreeTabRecords();
  // Search state: TabList, CurrentPage (1), PagingSearch, ResultItems (none),
  // PopupTab and the search worker are declared by the search files below.
  // (search members)
  search::TabRecords TabList;
  int CurrentPage = 1;
  bool PagingSearch = false;
  const ATbk_Items_Info* ResultItems = nullptr;  // the search client's answer
  int PopupTab = -1;
  // Declared after the state the worker writes, so that it ends first.
  search::SearchWorkerSlot SearchWorker;

  // ---- Category tree (src/catalog) ----
  void LoadCategoryRoots();
  void bsSkinTreeView1Change(QTreeWidgetItem* Node);
  void bsSkinTreeView1Expanding(QTreeWidgetItem* Node, bool& AllowExpansion);
  void bsSkinTreeView1CustomDrawItem(QTreeWidgetItem* Node, QStyleOptionViewItem& Option,
                                     bool& DefaultDraw);
  bool TreeChangeEnabled = true;
  // (catalog members)

  // ---- Sellers, shops and side pages (src/shop) ----
  void ShowSellers();
  void ClearShops();
  QString ColorToHtml(const QColor& Color);
  void web2BeforeNavigate2(const QString& URL, bool& Cancel);
  void web2DocumentComplete();
  bool ShowShop(bool Reload);
  void UpdateShopPager();
  void OpenShopItem(int Index);
  void ShowShopPage();
  void BuildShopListPage();
  void BuildShopPicturePage();
  void bsSkinButtonLabel1Click();
  void bsSkinButtonLabel2Click();
  void bsSkinButtonLabel3Click();
  void bsSkinButtonLabel4Click();
  void ComboBox1Change();
  void ComboBox2Change();
  void webShopBeforeNavigate2(const QString& URL, bool& Cancel);
  void bsSkinNotebook1PageChanged();
  // Shop state: Shops and ShopIndex (0) are declared by the shop files below.
  // (shop members)
  ASHOP_ITEM Shops;   // one slot per seller of the seller list
  int ShopIndex = 0;  // the slot shown, or opened last

  // ---- Browser documents and scroll bars (src/browser) ----
  void PrepareBrowsers();
  void LoadHtml(TWebBrowser* B, const QString& T);
  void ApplicationEvents1Message(QObject* Target, QEvent* Msg, bool& Handled);
  void ScrollBar1MouseEnter(TMyScrollBar* Sender);
  void webDocumentComplete();
  void web3DocumentComplete();
  void web4DocumentComplete();
  void webShopDocumentComplete();

  // Opens the maker's web site (the two version labels).
  void OpenMakerSite();

protected:
  void customEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
#ifdef Q_OS_WIN
  // The shell's task-bar right click (message 0x0313) pops the window menu.
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
  void BuildLayout();
  void BuildSearchBar();
  void BuildPagingBars();
  void BuildNotebook();
  void BuildShopPanel();
  void BuildMenus();
  void LoadPictures();
  void BindEvents();

  QPoint TaskbarMenuPos;  // where WMTaskbarMenu last popped the window menu
};

// The one main window of the run (set while it exists).
extern TForm1* Form1;
