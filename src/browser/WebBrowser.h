// The embedded browser of the window: a QWebEngineView with our own page that
// reports navigations before they happen (with a cancel flag) and finished
// documents, and hands every new window to the user's default browser.
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

// Call once before the QApplication is constructed: registers the scheme under
// which written documents live and lets the engine share GL contexts.
void PrepareBrowserEngine();

// Address of every document written with TWebBrowser::WriteDocument. It ends in
// "nk" like "about:blank", so navigation handlers that pass only addresses
// ending in "nk" let the blank document through. Anchors "#07" and relative
// links "07" in such a document navigate to DocumentFolderUrl() + "#07" or
// + "07": both end in the two digits.
QUrl BlankDocumentUrl();   // qingyou://page/blank
QUrl DocumentFolderUrl();  // qingyou://page/

// Where new windows go. The default opens the URL with QDesktopServices;
// tests put their own function here. An empty function restores the default.
using NewWindowHandler = std::function<void(const QUrl&)>;
void SetNewWindowHandler(NewWindowHandler handler);
// Hands an http(s) URL to the current handler; any other scheme is dropped so
// a page cannot start local programs through the desktop's URL handlers.
void OpenNewWindow(const QUrl& url);

class TWebPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWebPage)
public:
    explicit TWebPage(QObject* parent = nullptr);

signals:
    // Before every navigation of the main frame or a sub-frame; set Cancel to
    // stop it. The page's own document writes are not reported.
    void BeforeNavigate2(const QString& URL, bool& Cancel);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

class TWebBrowser final : public QWebEngineView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWebBrowser)
public:
    explicit TWebBrowser(QWidget* parent = nullptr);

    TWebPage* Page() const { return m_page; }

    void Navigate(const QString& URL);
    // False until the first navigation or document write.
    bool HasDocument() const;
    // The current address; empty before any navigation.
    QString LocationURL() const;
    // Replaces the document with html, under BlankDocumentUrl(). The text is
    // handed over as Unicode whatever charset its head declares.
    void WriteDocument(const QString& html);

    // window.scrollBy(dx, dy) in the current document.
    void ScrollBy(int dx, int dy);
    // Reads the height of the current document's content ("scrollHeight" of
    // its scrolling element) and calls done with it later, or with -1 when the
    // document has no body. done is not called if the browser is destroyed.
    void ReadScrollHeight(std::function<void(int)> done);
    // Opens url in a new window (the user's default browser).
    void OpenWindow(const QUrl& url);

signals:
    void BeforeNavigate2(const QString& URL, bool& Cancel);
    // The document (or the failed load) has finished; URL is its address.
    void DocumentComplete(const QString& URL);

private:
    TWebPage* m_page;
    bool m_hasDocument = false;
};
