// The window's controls: kinds, parents, docking, sizes, captions, list
// items, initial states and tab order.
#include "app/SearchBarItems.h"
#include "app/Unit1.h"
#include "app/widgets/DockLayout.h"
#include "browser/MyScrollBar.h"
#include "browser/WebBrowser.h"
#include "config/AppSettings.h"
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/ImageButton.h"
#include "platform/skin/LinkLabel.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/Pictures.h"
#include "platform/skin/SkinNotebook.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Converts UTF-8 text using its explicit length, so the view needs no terminating NUL.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A plain panel; a name lets the stored skin style it.
QFrame* makePanel(QWidget* parent, const char* name, bool lowered = false) {
  // lowered gives a sunken panel frame; only Panel9 asks for it here.
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  if (lowered)
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return panel;
}

// A browser-bound scroll bar (it starts disabled, range 0..100, no page).
TMyScrollBar* makeBoundScrollBar(QWidget* parent, const char* name, TWebBrowser* browser) {
  // Links the bar to its browser through m_web; the document-complete handlers later call its
  // SyncToDocument.
  auto* bar = new TMyScrollBar(parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->m_web = browser;
  return bar;
}

TWebBrowser* makeBrowser(QWidget* parent, const char* name) {
  auto* view = new TWebBrowser(parent);
  view->setObjectName(QString::fromLatin1(name));
  return view;
}

// The labels are placed by absolute geometry in the search bar, in a 12-pixel 宋体 font rather than
// the form's 11-pixel Tahoma.
QLabel* makeStdLabel(QWidget* parent, const char* name, const char* caption, QRect at) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(12);
  label->setFont(font);
  label->setGeometry(at);
  return label;
}

// Paging buttons are fixed at 21 pixels high, the height of the strips they sit in, and are
// created disabled.
skin::ButtonLabel* makeButtonLabel(QWidget* parent, const char* name, const char* caption, int width) {
  auto* button = new skin::ButtonLabel(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(width, 21);
  button->setEnabled(false);
  return button;
}

// Page lists show 12 entries at a time unless the caller changes it, as ComboBox2 does.
QComboBox* makePageBox(QWidget* parent, const char* name, int width) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFixedSize(width, 21);
  box->setMaxVisibleItems(12);
  return box;
}

// The caption is "当前版本:" followed by CurrentVersion; each of the two paging strips gets its own
// copy.
skin::LinkLabel* makeVersionLabel(QWidget* parent, const char* name) {
  auto* label = new skin::LinkLabel(QStringLiteral("当前版本:") + text(CurrentVersion), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(15);
  label->setFont(font);
  label->setColors(QColor(0, 0, 255), QColor(245, 33, 10));
  label->setCursor(Qt::PointingHandCursor);
  // 121 x 15 as laid out, wider when the font needs more room for the text.
  label->setFixedSize(std::max(121, label->sizeHint().width()), 15);
  return label;
}

}  // namespace

// The build order matters. BuildSearchBar needs bsSkinPanel1, BuildPagingBars needs Panel7 and
// Panel10, the form docks the bsSkinNotebook1 that BuildNotebook makes, and BuildMenus needs
// bsSkinTabControl1. LoadPictures must already have filled ImageList1, ImageList2 and
// bsPngImageList1.
void TForm1::BuildLayout() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  QFont formFont(QStringLiteral("Tahoma"));
  formFont.setPixelSize(11);
  setFont(formFont);
  // The window's starting position on screen, in pixels.
  move(277, 41);

  ClientArea = new QWidget(this);
  ClientArea->setObjectName(QStringLiteral("ClientArea"));
  // The client area has a fixed size of 944 by 673, and every panel below is docked inside it.
  ClientArea->setFixedSize(944, 673);
  auto* form = new DockLayout(ClientArea);

  // Never visible: it only gives Enter its search (see keyPressEvent).
  Button1 = new QPushButton(QStringLiteral("Button1"), ClientArea);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(8, 60, 0, 0);
  // NoFocus and the zero size keep the button out of the Tab order and out of sight.
  Button1->setFocusPolicy(Qt::NoFocus);

  Panel1 = makePanel(ClientArea, "Panel1");
  auto* panel1 = new DockLayout(Panel1);

  bsSkinTabControl1 = new skin::SkinTabControl(Panel1);
  bsSkinTabControl1->setObjectName(QStringLiteral("bsSkinTabControl1"));
  QFont tabFont(QStringLiteral("Arial"));
  tabFont.setPixelSize(14);
  bsSkinTabControl1->tabBar()->setFont(tabFont);
  auto* tabPage = new DockLayout(bsSkinTabControl1->page());
  // The first tab page holds the main browser, with its bound bar docked 19 pixels wide on the
  // right.
  web = makeBrowser(bsSkinTabControl1->page(), "web");
  ScrollBar = makeBoundScrollBar(bsSkinTabControl1->page(), "ScrollBar", web);
  tabPage->addDocked(web, Dock::Client);
  tabPage->addDocked(ScrollBar, Dock::Right, 19);

  bsSkinPanel1 = makePanel(Panel1, "bsSkinPanel1");
  // Replaces makePanel's default frame with a plain styled one.
  bsSkinPanel1->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  BuildSearchBar();

  Panel8 = makePanel(Panel1, "Panel8");
  Panel7 = makePanel(Panel1, "Panel7");
  panel1->addDocked(bsSkinTabControl1, Dock::Client);
  // The search bar is 59 pixels high on top. Below the results sit a 2-pixel strip and the
  // 21-pixel Panel7 that BuildPagingBars fills.
  panel1->addDocked(bsSkinPanel1, Dock::Top, 59);
  panel1->addDocked(Panel8, Dock::Bottom, 2);
  panel1->addDocked(Panel7, Dock::Bottom, 21);

  Panel3 = makePanel(ClientArea, "Panel3");
  Panel4 = makePanel(ClientArea, "Panel4");
  Panel5 = makePanel(ClientArea, "Panel5");
  Panel2 = makePanel(ClientArea, "Panel2");
  BuildNotebook();
  Panel6 = makePanel(ClientArea, "Panel6");
  Panel9 = makePanel(ClientArea, "Panel9", true);
  // BuildShopPanel creates Panel10 inside Panel9, so it must run before BuildPagingBars, which
  // fills Panel10.
  BuildShopPanel();
  BuildPagingBars();

  form->addDocked(Panel1, Dock::Client);
  // Three-pixel margin panels go on all four sides, then the 263-pixel notebook and another
  // 3-pixel gap on the left.
  form->addDocked(Panel3, Dock::Top, 3);
  form->addDocked(Panel4, Dock::Right, 3);
  form->addDocked(Panel5, Dock::Bottom, 3);
  form->addDocked(Panel2, Dock::Left, 3);
  form->addDocked(bsSkinNotebook1, Dock::Left, 263);
  form->addDocked(Panel6, Dock::Left, 3);
  form->addDocked(Panel9, Dock::Client);
  Panel9->hide();  // the shop view covers the results only when shown

  BuildMenus();
}

void TForm1::BuildSearchBar() {
  QWidget* bar = bsSkinPanel1;
  bsSkinStdLabel1 = makeStdLabel(bar, "bsSkinStdLabel1", "关键字：", QRect(21, 10, 48, 12));

  bsSkinComboBox1 = new QComboBox(bar);
  bsSkinComboBox1->setObjectName(QStringLiteral("bsSkinComboBox1"));
  bsSkinComboBox1->setEditable(true);
  // The history is kept by the search itself, not by Enter in the box.
  bsSkinComboBox1->setInsertPolicy(QComboBox::NoInsert);
  bsSkinComboBox1->setMaxVisibleItems(8);
  bsSkinComboBox1->setGeometry(68, 6, 133, 20);

  bsSkinComboBoxEx3 = new skin::PictureComboBox(bar);
  bsSkinComboBoxEx3->setObjectName(QStringLiteral("bsSkinComboBoxEx3"));
  // One sort-order picture per item, with i + 1 spaces as its text: the third item's text is three
  // spaces, so no two items share a text.
  for (int i = 0; i < ImageList1.size(); ++i)
    bsSkinComboBoxEx3->addPicture(ImageList1[i], QString(i + 1, QLatin1Char(' ')));
  bsSkinComboBoxEx3->setGeometry(204, 6, 133, 20);

  bsSkinStdLabel2 = makeStdLabel(bar, "bsSkinStdLabel2", "价格：", QRect(345, 10, 36, 12));

  const auto makeSpin = [bar](const char* name, int value, QRect at) {
    auto* spin = new skin::SkinSpinEdit(bar);
    spin->setObjectName(QString::fromLatin1(name));
    // Nine digits at most, matching the 999999999 maximum. The lower box starts at 0 and the upper
    // at the maximum, so the price range starts wide open.
    spin->setRange(0, 999999999);
    spin->setSingleStep(1);
    spin->setMaxLength(9);
    spin->setValue(value);
    spin->setGeometry(at);
    return spin;
  };
  bsSkinSpinEdit1 = makeSpin("bsSkinSpinEdit1", 0, QRect(380, 6, 81, 20));
  bsSkinSpinEdit2 = makeSpin("bsSkinSpinEdit2", 999999999, QRect(464, 6, 81, 20));

  bsSkinCheckRadioBox1 = new QCheckBox(QStringLiteral("消保"), bar);
  bsSkinCheckRadioBox1->setObjectName(QStringLiteral("bsSkinCheckRadioBox1"));
  bsSkinCheckRadioBox1->setChecked(false);
  bsSkinCheckRadioBox1->setGeometry(550, 9, 52, 16);

  bsSkinLinkImage1 = new skin::ImageButton(skin::Pictures::searchButton(), bar);
  bsSkinLinkImage1->setObjectName(QStringLiteral("bsSkinLinkImage1"));
  bsSkinLinkImage1->setCursor(Qt::PointingHandCursor);
  bsSkinLinkImage1->setGeometry(608, 12, 57, 31);

  bsSkinStdLabel3 = makeStdLabel(bar, "bsSkinStdLabel3", "信用区间：", QRect(9, 36, 60, 12));

  // Both credit boxes list the same pictures from ImageList2, for the lower and upper credit bound
  // side by side.
  const auto makeCreditBox = [this, bar](const char* name, QRect at) {
    auto* box = new skin::PictureComboBox(bar);
    box->setObjectName(QString::fromLatin1(name));
    for (const QPixmap& level : ImageList2)
      box->addPicture(level);
    box->setMaxVisibleItems(20);
    box->setGeometry(at);
    return box;
  };
  bsSkinComboBoxEx1 = makeCreditBox("bsSkinComboBoxEx1", QRect(68, 31, 133, 20));
  bsSkinComboBoxEx2 = makeCreditBox("bsSkinComboBoxEx2", QRect(204, 31, 133, 20));

  bsSkinStdLabel4 = makeStdLabel(bar, "bsSkinStdLabel4", "所在：", QRect(345, 35, 36, 12));

  bsSkinComboBox3 = new QComboBox(bar);
  bsSkinComboBox3->setObjectName(QStringLiteral("bsSkinComboBox3"));
  // Area captions in their stored order, with the first one selected.
  for (std::string_view area : AreaCaptions)
    bsSkinComboBox3->addItem(text(area));
  bsSkinComboBox3->setMaxVisibleItems(20);
  bsSkinComboBox3->setCurrentIndex(0);
  bsSkinComboBox3->setGeometry(380, 31, 81, 20);

  bsSkinComboBox4 = new QComboBox(bar);
  bsSkinComboBox4->setObjectName(QStringLiteral("bsSkinComboBox4"));
  // The same display-mode captions also fill ComboBox2 in the shop strip.
  for (std::string_view mode : DisplayModeCaptions)
    bsSkinComboBox4->addItem(text(mode));
  bsSkinComboBox4->setCurrentIndex(0);
  bsSkinComboBox4->setGeometry(464, 31, 81, 20);

  Image1 = new skin::ImageButton(skin::Pictures::calculator(), bar);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setGeometry(550, 28, 25, 25);

  Image2 = new skin::ImageButton(skin::Pictures::browser(), bar);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setCursor(Qt::PointingHandCursor);
  Image2->setToolTip(QStringLiteral("打开浏览器"));
  Image2->setGeometry(577, 28, 25, 25);

  // Tab order among the search fields.
  QWidget* order[] = {bsSkinComboBox1,   bsSkinSpinEdit1,   bsSkinSpinEdit2,
                      bsSkinComboBoxEx3, bsSkinComboBoxEx1, bsSkinComboBoxEx2,
                      bsSkinComboBox3,   bsSkinCheckRadioBox1, bsSkinComboBox4};
  // Each call puts order[i] right after order[i - 1]. The chain runs keyword, prices, sort box,
  // credit bounds, area, guarantee check box and display mode, which is not the on-screen order.
  for (std::size_t i = 1; i < std::size(order); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::BuildPagingBars() {
  // Version label on the left, then a stretch, then the paging controls packed to the right, with
  // no margins or gaps.
  auto* results = new QHBoxLayout(Panel7);
  results->setContentsMargins(0, 0, 0, 0);
  results->setSpacing(0);
  bsSkinLinkLabel2 = makeVersionLabel(Panel7, "bsSkinLinkLabel2");
  IndexBut = makeButtonLabel(Panel7, "IndexBut", "首页", 32);
  BackBut = makeButtonLabel(Panel7, "BackBut", "上页", 36);
  ComboBoxPage = makePageBox(Panel7, "ComboBoxPage", 36);
  // The results page list starts disabled like its buttons; the shop's ComboBox1 below is not
  // disabled.
  ComboBoxPage->setEnabled(false);
  NextBut = makeButtonLabel(Panel7, "NextBut", "下页", 36);
  TailBut = makeButtonLabel(Panel7, "TailBut", "尾页", 32);
  results->addWidget(bsSkinLinkLabel2, 0, Qt::AlignVCenter);
  results->addStretch(1);
  for (QWidget* w : {static_cast<QWidget*>(IndexBut), static_cast<QWidget*>(BackBut),
                     static_cast<QWidget*>(ComboBoxPage), static_cast<QWidget*>(NextBut),
                     static_cast<QWidget*>(TailBut)})
    results->addWidget(w);

  auto* shop = new QHBoxLayout(Panel10);
  shop->setContentsMargins(0, 0, 0, 0);
  shop->setSpacing(0);
  bsSkinLinkLabel1 = makeVersionLabel(Panel10, "bsSkinLinkLabel1");
  ComboBox2 = makePageBox(Panel10, "ComboBox2", 73);
  // A display-mode list, with 8 visible entries instead of makePageBox's 12.
  ComboBox2->setMaxVisibleItems(8);
  for (std::string_view mode : DisplayModeCaptions)
    ComboBox2->addItem(text(mode));
  ComboBox2->setCurrentIndex(0);
  bsSkinButtonLabel4 = makeButtonLabel(Panel10, "bsSkinButtonLabel4", "首页", 32);
  bsSkinButtonLabel1 = makeButtonLabel(Panel10, "bsSkinButtonLabel1", "上页", 36);
  ComboBox1 = makePageBox(Panel10, "ComboBox1", 36);
  bsSkinButtonLabel2 = makeButtonLabel(Panel10, "bsSkinButtonLabel2", "下页", 36);
  bsSkinButtonLabel3 = makeButtonLabel(Panel10, "bsSkinButtonLabel3", "尾页", 32);
  shop->addWidget(bsSkinLinkLabel1, 0, Qt::AlignVCenter);
  shop->addStretch(1);
  for (QWidget* w :
       {static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(bsSkinButtonLabel4),
        static_cast<QWidget*>(bsSkinButtonLabel1), static_cast<QWidget*>(ComboBox1),
        static_cast<QWidget*>(bsSkinButtonLabel2), static_cast<QWidget*>(bsSkinButtonLabel3)})
    shop->addWidget(w);
}

void TForm1::BuildNotebook() {
  bsSkinNotebook1 = new skin::SkinNotebook(ClientArea);
  bsSkinNotebook1->setObjectName(QStringLiteral("bsSkinNotebook1"));
  // Pointers to the members let one loop create and store all four pages, named bsSkinPage1 to
  // bsSkinPage4.
  QWidget** pages[] = {&bsSkinPage1, &bsSkinPage2, &bsSkinPage3, &bsSkinPage4};
  for (int i = 0; i < 4; ++i) {
    // A page whose index is past the end of bsPngImageList1 gets an empty icon.
    const QIcon icon = i < bsPngImageList1.size() ? QIcon(bsPngImageList1[i]) : QIcon();
    *pages[i] = bsSkinNotebook1->addPage(text(NotebookPageCaptions[i]), icon);
    (*pages[i])->setObjectName(QStringLiteral("bsSkinPage%1").arg(i + 1));
  }

  // Page 0: the category tree, whose scroll bars are the two skinned bars.
  auto* treePage = new DockLayout(bsSkinPage1);
  bsSkinTreeView1 = new QTreeWidget(bsSkinPage1);
  bsSkinTreeView1->setObjectName(QStringLiteral("bsSkinTreeView1"));
  QFont treeFont(QStringLiteral("Arial"));
  treeFont.setPixelSize(14);
  bsSkinTreeView1->setFont(treeFont);
  bsSkinTreeView1->setHeaderHidden(true);
  bsSkinTreeView1->setColumnCount(1);
  bsSkinTreeView1->setIndentation(19);
  bsSkinTreeView1->setIconSize(QSize(16, 16));
  bsSkinTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bsSkinTreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  bsSkinTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  bsSkinTreeView1->setAllColumnsShowFocus(true);
  // Named bars are handed to the tree in place of its default ones.
  bsSkinScrollBar1 = new QScrollBar(Qt::Vertical, bsSkinPage1);
  bsSkinScrollBar1->setObjectName(QStringLiteral("bsSkinScrollBar1"));
  bsSkinScrollBar1->setRange(0, 100);
  bsSkinScrollBar2 = new QScrollBar(Qt::Horizontal, bsSkinPage1);
  bsSkinScrollBar2->setObjectName(QStringLiteral("bsSkinScrollBar2"));
  bsSkinScrollBar2->setRange(0, 257);
  // The tree's own bars: hidden until its rows need them (the tree shows
  // and hides them as needed).
  bsSkinTreeView1->setVerticalScrollBar(bsSkinScrollBar1);
  bsSkinTreeView1->setHorizontalScrollBar(bsSkinScrollBar2);
  bsSkinTreeView1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  bsSkinTreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  treePage->addDocked(bsSkinTreeView1, Dock::Client);

  // Takes the member pointers by reference, so each call fills its own browser and bar, such as
  // web2 and ScrollBar2.
  const auto browserPage = [](QWidget* page, TWebBrowser*& view, const char* viewName,
                              TMyScrollBar*& bar, const char* barName) {
    auto* layout = new DockLayout(page);
    view = makeBrowser(page, viewName);
    bar = makeBoundScrollBar(page, barName, view);
    layout->addDocked(view, Dock::Client);
    layout->addDocked(bar, Dock::Right, 19);
  };
  browserPage(bsSkinPage2, web2, "web2", ScrollBar2, "ScrollBar2");
  browserPage(bsSkinPage3, web3, "web3", ScrollBar3, "ScrollBar3");
  browserPage(bsSkinPage4, web4, "web4", ScrollBar4, "ScrollBar4");
}

void TForm1::BuildShopPanel() {
  auto* layout = new DockLayout(Panel9);
  Panel10 = makePanel(Panel9, "Panel10");
  Panel11 = makePanel(Panel9, "Panel11");
  webShop = makeBrowser(Panel9, "webShop");
  MyScrollBar1 = makeBoundScrollBar(Panel9, "MyScrollBar1", webShop);
  // The shop view's two bottom strips are Panel10 (21 pixels, filled with the shop paging bar) and
  // Panel11 (5 pixels), followed by the browser and its 19-pixel bar.
  layout->addDocked(Panel10, Dock::Bottom, 21);
  layout->addDocked(Panel11, Dock::Bottom, 5);
  layout->addDocked(webShop, Dock::Client);
  layout->addDocked(MyScrollBar1, Dock::Right, 19);
  // The counter page's browser: no size, above the visible area, never shown.
  webCount = makeBrowser(Panel9, "webCount");
  webCount->setGeometry(0, -10, 0, 0);
}

void TForm1::BuildMenus() {
  bsSkinPopupMenu2 = new QMenu(this);
  bsSkinPopupMenu2->setObjectName(QStringLiteral("bsSkinPopupMenu2"));
  N2 = bsSkinPopupMenu2->addAction(QStringLiteral("还原"));
  N2->setObjectName(QStringLiteral("N2"));
  // Restore (Ctrl+R) starts disabled; minimize is Ctrl+N and close is Ctrl+C.
  N2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  N2->setEnabled(false);
  N3 = bsSkinPopupMenu2->addAction(QStringLiteral("最小化"));
  N3->setObjectName(QStringLiteral("N3"));
  N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  // The separator is an action too, and it is kept in N5.
  N5 = bsSkinPopupMenu2->addSeparator();
  N5->setObjectName(QStringLiteral("N5"));
  N4 = bsSkinPopupMenu2->addAction(QStringLiteral("关闭"));
  N4->setObjectName(QStringLiteral("N4"));
  N4->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // The shortcuts are shown in the menu and act while it is open only.
  for (QAction* item : {N2, N3, N4})
    item->setShortcutContext(Qt::WidgetShortcut);

  bsSkinPopupMenu3 = new QMenu(this);
  bsSkinPopupMenu3->setObjectName(QStringLiteral("bsSkinPopupMenu3"));
  // The second menu, with 激活 and 关闭, becomes the tab control's popup menu; bsSkinPopupMenu2 is not
  // attached to anything here.
  N6 = bsSkinPopupMenu3->addAction(QStringLiteral("激活"));
  N6->setObjectName(QStringLiteral("N6"));
  MenuItem1 = bsSkinPopupMenu3->addAction(QStringLiteral("关闭"));
  MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
  bsSkinTabControl1->setPopupMenu(bsSkinPopupMenu3);
}

void TForm1::LoadPictures() {
  using skin::Pictures;
  // Fills the picture lists in index order. It must run before BuildLayout, which reads these
  // lists.
  for (int i = 0; i < Pictures::SortOrderCount; ++i)
    ImageList1.append(Pictures::sortOrder(i));
  for (int i = 0; i < Pictures::CreditLevelCount; ++i)
    ImageList2.append(Pictures::creditLevel(i));
  for (int i = 0; i < Pictures::CategoryCount; ++i)
    ImageList3.append(Pictures::category(i));
  for (int i = 0; i < Pictures::PageIconCount; ++i)
    bsPngImageList1.append(Pictures::pageIcon(i));
}
