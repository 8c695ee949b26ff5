/*
 * Gives the content browsers an empty start page and points the counter browser at a page on the
 * server.
 */
#include "browser/BrowserDocuments.h"

#include "browser/WebBrowser.h"

const char* const BlankBody =
    "<body leftMargin=0  topMargin=0 scroll=\"no\" style=\";width:100%; border-width=0;\"></body>";

void LoadHtml(TWebBrowser* B, const QString& T)
{
    if (!B || !B->HasDocument())
        return;
    B->WriteDocument(T + QStringLiteral("\r\n"));
}

void PrepareBrowsers(TWebBrowser* web, TWebBrowser* web2, TWebBrowser* webShop,
                     TWebBrowser* webCount, const QString& serverBaseUrl)
{
    for (TWebBrowser* browser : {web, web2, webShop}) {
        if (!browser)
            continue;
        // Navigating first marks the browser as having a document, so the LoadHtml right after it
        // is not dropped.
        browser->Navigate(QStringLiteral("about:blank"));
        LoadHtml(browser, QString::fromUtf8(BlankBody));
    }
    if (webCount)
        webCount->Navigate(serverBaseUrl + QStringLiteral("taobao/III/count.html"));
}
