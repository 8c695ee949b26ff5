// The window's glue to its browsers: first documents, writing pages, the
// application-wide input routing and the bound scroll bars.
#include "app/Unit1.h"
#include "browser/BrowserDocuments.h"
#include "browser/BrowserInputFilter.h"
#include "browser/MyScrollBar.h"
#include "browser/WebBrowser.h"
#include "service/Taobaoke_Items.h"

void TForm1::PrepareBrowsers() {
  ::PrepareBrowsers(web, web2, webShop, webCount, QString::fromStdString(ServerBaseUrl));
}

void TForm1::LoadHtml(TWebBrowser* B, const QString& T) { ::LoadHtml(B, T); }

void TForm1::ApplicationEvents1Message(QObject* Target, QEvent* Msg, bool& Handled) {
  Handled = BrowserInput && BrowserInput->eventFilter(Target, Msg);
}

void TForm1::ScrollBar1MouseEnter(TMyScrollBar* Sender) { ScrollBarMouseEnter(Sender); }

void TForm1::webDocumentComplete() { ScrollBar->SyncToDocument(); }

void TForm1::web3DocumentComplete() { ScrollBar3->SyncToDocument(); }

void TForm1::web4DocumentComplete() { ScrollBar4->SyncToDocument(); }

void TForm1::webShopDocumentComplete() { MyScrollBar1->SyncToDocument(); }
