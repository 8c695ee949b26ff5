// Construction and destruction of the main window, the binding of every
// control's events to its handler, and the dispatch of the posted events.
#include "app/Unit1.h"

#include "app/Messages.h"
#include "app/widgets/AppEventFilter.h"
#include "app/widgets/TreeDrawDelegate.h"
#include "browser/BrowserInputFilter.h"
#include "browser/MyScrollBar.h"
#include "browser/WebBrowser.h"
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/ImageButton.h"
#include "platform/skin/LinkLabel.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/SkinForm.h"
#include "platform/skin/SkinMessage.h"
#include "platform/skin/SkinNotebook.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"
#include "service/Taobao_Itemcats.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"
#include "service/ok.h"
#include "update/myupdate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

// Set by the constructor. The destructor clears it only while it still points at that window.
TForm1* Form1 = nullptr;

// The service components are built in the initialiser list, so ok1 and MyUpdate1 exist before
// FormCreate calls them at the end of the body.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      Taobao_Itemcats1(std::make_unique<TTaobao_Itemcats>()),
      Taobaoke_Items1(std::make_unique<TTaobaoke_Items>()),
      Taobao_Items1(std::make_unique<TTaobao_Items>()),
      Taobaoke_Items_Convert1(std::make_unique<TTaobaoke_Items_Convert>()),
      ok1(std::make_unique<TOK>()),
      MyUpdate1(std::make_unique<TMyUpdate>()) {
  // Assigned before anything else in the body runs, so code reached from the constructor can
  // already use Form1.
  Form1 = this;
  LoadPictures();
  BuildLayout();
  // Built after BuildLayout, because it wraps ClientArea and takes bsSkinPopupMenu2 as the window
  // menu; both must exist by now.
  bsBusinessSkinForm1 = new skin::SkinForm(this, ClientArea);
  bsBusinessSkinForm1->setObjectName(QStringLiteral("bsBusinessSkinForm1"));
  bsBusinessSkinForm1->setWindowMenu(bsSkinPopupMenu2);
  bsSkinMessage1 = new skin::SkinMessage(this, this);
  bsSkinMessage1->setObjectName(QStringLiteral("bsSkinMessage1"));
  // The filter hands each application event, together with a handled flag, to
  // ApplicationEvents1Message.
  ApplicationEvents1 = new AppEventFilter(
      [this](QObject* target, QEvent* msg, bool& handled) {
        ApplicationEvents1Message(target, msg, handled);
      },
      this);
  ApplicationEvents1->setObjectName(QStringLiteral("ApplicationEvents1"));
  // Keys and right clicks never reach the result, seller and side-page
  // browsers; the shop browser keeps them. The wheel moves the bar of the
  // first browser (in this order) that the pointer is in.
  BrowserInput = new TBrowserInputFilter(this);
  BrowserInput->Register(web, ScrollBar, true);
  BrowserInput->Register(webShop, MyScrollBar1, false);
  BrowserInput->Register(web2, ScrollBar2, true);
  BrowserInput->Register(web3, ScrollBar3, true);
  BrowserInput->Register(web4, ScrollBar4, true);
  // The filter is installed only after the browser filter has been registered, so it never sees a
  // half-built window. The destructor removes it first for the same reason.
  qApp->installEventFilter(ApplicationEvents1);
  BindEvents();
  // Runs last, once every control, filter and connection is in place. It may switch ServerBaseUrl
  // to the fallback server, and it centres the window before the caller shows it.
  FormCreate();
}

TForm1::~TForm1() {
  // Members are destroyed after this body, in reverse order of declaration. SearchWorker is
  // declared last, so it ends before the state it writes.
  qApp->removeEventFilter(ApplicationEvents1);
  // Tab records go first, from the last to the first; the components follow.
  FreeTabRecords();
  if (Form1 == this)
    Form1 = nullptr;
}

void TForm1::BindEvents() {
  // The frame's minimise and restore signals keep the window menu's items in step with the window.
  connect(bsBusinessSkinForm1, &skin::SkinForm::minimized, this,
          &TForm1::bsBusinessSkinForm1Minimize);
  connect(bsBusinessSkinForm1, &skin::SkinForm::restored, this,
          &TForm1::bsBusinessSkinForm1Restore);
  // The frame's close button ends the program as "关闭" does.
  connect(bsBusinessSkinForm1, &skin::SkinForm::closeRequested, this, &TForm1::N4Click);
  connect(N2, &QAction::triggered, this, &TForm1::N2Click);
  connect(N3, &QAction::triggered, this, &TForm1::N3Click);
  connect(N4, &QAction::triggered, this, &TForm1::N4Click);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(bsSkinLinkImage1, &skin::ImageButton::clicked, this, &TForm1::bsSkinLinkImage1Click);
  connect(bsSkinLinkImage1, &skin::ImageButton::mouseDown, this,
          &TForm1::bsSkinLinkImage1MouseDown);
  connect(bsSkinLinkImage1, &skin::ImageButton::mouseUp, this, &TForm1::bsSkinLinkImage1MouseUp);
  connect(Image1, &skin::ImageButton::clicked, this, &TForm1::Image1Click);
  connect(Image2, &skin::ImageButton::clicked, this, &TForm1::Image2Click);
  // Image1 and Image2 share the press handlers. Each lambda captures its own button, so only the
  // pressed picture moves.
  for (skin::ImageButton* image : {Image1, Image2}) {
    connect(image, &skin::ImageButton::mouseDown, this, [this, image] { Image1MouseDown(image); });
    connect(image, &skin::ImageButton::mouseUp, this, [this, image] { Image1MouseUp(image); });
  }
  connect(bsSkinLinkLabel1, &skin::LinkLabel::clicked, this, &TForm1::OpenMakerSite);
  connect(bsSkinLinkLabel2, &skin::LinkLabel::clicked, this, &TForm1::OpenMakerSite);

  // Change handlers of the lists react to the user's choice only, never to
  // an index set by the program.
  connect(bsSkinComboBoxEx3, &QComboBox::activated, this, &TForm1::bsSkinComboBoxEx3Change);
  connect(bsSkinComboBox4, &QComboBox::activated, this, &TForm1::bsSkinComboBox4Change);
  connect(IndexBut, &QToolButton::clicked, this, &TForm1::IndexButClick);
  connect(BackBut, &QToolButton::clicked, this, &TForm1::BackButClick);
  connect(NextBut, &QToolButton::clicked, this, &TForm1::NextButClick);
  connect(TailBut, &QToolButton::clicked, this, &TForm1::TailButClick);
  connect(ComboBoxPage, &QComboBox::activated, this, &TForm1::ComboBoxPageChange);

  connect(bsSkinTabControl1, &skin::SkinTabControl::tabChanged, this,
          &TForm1::bsSkinTabControl1Change);
  // The tab control asks through a callback with an out flag. bsSkinTabControl1Close can clear
  // canClose to keep the tab open.
  bsSkinTabControl1->setCloseHandler(
      [this](int index, bool& canClose) { bsSkinTabControl1Close(index, canClose); });
  connect(bsSkinTabControl1, &skin::SkinTabControl::contextPopup, this,
          &TForm1::bsSkinTabControl1ContextPopup);
  connect(N6, &QAction::triggered, this, &TForm1::N6Click);
  connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);

  connect(bsSkinTreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { bsSkinTreeView1Change(current); });
  // itemExpanded arrives after the node has opened, so a veto from the Expanding handler is
  // carried out by collapsing the node again.
  connect(bsSkinTreeView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
    bool allow = true;
    bsSkinTreeView1Expanding(node, allow);
    if (!allow)
      node->setExpanded(false);
  });
  // The tree becomes the delegate's parent and owns it. The delegate turns each index into its
  // QTreeWidgetItem for the draw handler, which can clear defaultDraw to take over the drawing.
  bsSkinTreeView1->setItemDelegate(new TreeDrawDelegate(
      [this](const QModelIndex& index, QStyleOptionViewItem& option, bool& defaultDraw) {
        bsSkinTreeView1CustomDrawItem(bsSkinTreeView1->itemFromIndex(index), option, defaultDraw);
      },
      bsSkinTreeView1));

  connect(bsSkinButtonLabel1, &QToolButton::clicked, this, &TForm1::bsSkinButtonLabel1Click);
  connect(bsSkinButtonLabel2, &QToolButton::clicked, this, &TForm1::bsSkinButtonLabel2Click);
  connect(bsSkinButtonLabel3, &QToolButton::clicked, this, &TForm1::bsSkinButtonLabel3Click);
  connect(bsSkinButtonLabel4, &QToolButton::clicked, this, &TForm1::bsSkinButtonLabel4Click);
  connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
  connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
  connect(bsSkinNotebook1, &skin::SkinNotebook::pageChanged, this,
          &TForm1::bsSkinNotebook1PageChanged);

  // Only the seller browser and the shop browser get a chance to cancel navigation.
  connect(web2, &TWebBrowser::BeforeNavigate2, this, &TForm1::web2BeforeNavigate2);
  connect(webShop, &TWebBrowser::BeforeNavigate2, this, &TForm1::webShopBeforeNavigate2);
  connect(web, &TWebBrowser::DocumentComplete, this, &TForm1::webDocumentComplete);
  connect(web2, &TWebBrowser::DocumentComplete, this, &TForm1::web2DocumentComplete);
  connect(web3, &TWebBrowser::DocumentComplete, this, &TForm1::web3DocumentComplete);
  connect(web4, &TWebBrowser::DocumentComplete, this, &TForm1::web4DocumentComplete);
  connect(webShop, &TWebBrowser::DocumentComplete, this, &TForm1::webShopDocumentComplete);
  // All five bars share one handler, which receives the entered bar as its Sender.
  for (TMyScrollBar* bar : {ScrollBar, ScrollBar2, ScrollBar3, ScrollBar4, MyScrollBar1})
    connect(bar, &TMyScrollBar::MouseEnter, this, &TForm1::ScrollBar1MouseEnter);
}

// Dispatches the events that the worker threads post, by type alone, since they carry no data. Any
// other type goes to QWidget.
void TForm1::customEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == WM_UPDATE_DONE)
    WMUpdateDone();
  else if (type == WM_UPDATE_FAILED)
    WMUpdateFailed();
  else if (type == WM_SEARCH_DONE)
    WMSearchDone();
  else if (type == WM_SEARCH_EMPTY)
    WMSearchEmpty();
  else
    QWidget::customEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Every time the window is shown, the menu is reset to the normal-window state.
  bsBusinessSkinForm1Restore();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Enter that no focused control took starts a search through the hidden
  // default button (hidden itself while the shop view is shown).
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Button1->isHidden() &&
      Button1->isEnabled()) {
    // click() emits clicked, which runs Button1Click and then RunSearch. Returning here keeps the
    // key from reaching the base class.
    Button1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}
