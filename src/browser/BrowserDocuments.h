// Writing generated pages into the browsers, and their start-up documents.
#pragma once

#include <QString>

class TWebBrowser;

// The blank body written into the content browsers at start-up.
extern const char* const BlankBody;

// Replaces B's document with T. Does nothing for a browser without a document
// (one that never navigated): the text is dropped.
void LoadHtml(TWebBrowser* B, const QString& T);

// Start-up documents: web, web2 and webShop navigate to "about:blank" and get
// the blank body; webCount loads serverBaseUrl + "taobao/III/count.html".
// Any of the browsers may be null.
void PrepareBrowsers(TWebBrowser* web, TWebBrowser* web2, TWebBrowser* webShop,
                     TWebBrowser* webCount, const QString& serverBaseUrl);
