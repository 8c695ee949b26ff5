#include "browser/WebBrowser.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

constexpr char Scheme[] = "qingyou";

NewWindowHandler& CurrentHandler()
{
    static NewWindowHandler handler;
    return handler;
}

// A <base> of our scheme makes "#07" leave the document (another path than
// "blank"), so the engine reports it as a navigation like the link "07".
QString BaseTag()
{
    return QStringLiteral("<base href=\"%1\">").arg(DocumentFolderUrl().toString());
}

// Written documents come from setHtml, never from the scheme itself. A
// navigation that a handler lets through to one of our addresses shows an
// empty page there rather than being dropped by the engine.
class EmptyPageHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        auto* body = new QBuffer(job);
        body->setData(QByteArrayLiteral("<html><body></body></html>"));
        body->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html"), body);
    }
};

void InstallSchemeHandler(QWebEngineProfile* profile)
{
    if (!profile->urlSchemeHandler(Scheme))
        profile->installUrlSchemeHandler(Scheme, new EmptyPageHandler(profile));
}

} // namespace

void PrepareBrowserEngine()
{
    if (!QWebEngineUrlScheme::schemeByName(Scheme).name().isEmpty())
        return;
    QWebEngineUrlScheme scheme(Scheme);
    // Host syntax makes the addresses hierarchical, so relative links resolve.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QUrl BlankDocumentUrl()
{
    return QUrl(QStringLiteral("qingyou://page/blank"));
}

QUrl DocumentFolderUrl()
{
    return QUrl(QStringLiteral("qingyou://page/"));
}

void SetNewWindowHandler(NewWindowHandler handler)
{
    CurrentHandler() = std::move(handler);
}

void OpenNewWindow(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    if (const NewWindowHandler& handler = CurrentHandler())
        handler(url);
    else
        QDesktopServices::openUrl(url);
}

TWebPage::TWebPage(QObject* parent)
    : QWebEnginePage(parent)
{
    InstallSchemeHandler(profile());
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // No icon is shown anywhere, and servers should see only the page asked for.
    settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // Pages open links with window.open from their click scripts.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    // The request is never given a page of ours, so no engine window opens.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [](QWebEngineNewWindowRequest& request) { OpenNewWindow(request.requestedUrl()); });
}

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    // Document writes arrive as data: URLs; a page cannot navigate to one itself.
    if (url.scheme() == QLatin1String("data"))
        return true;
    bool cancel = false;
    emit BeforeNavigate2(url.toString(), cancel);
    return !cancel;
}

TWebBrowser::TWebBrowser(QWidget* parent)
    : QWebEngineView(parent)
    , m_page(new TWebPage(this))
{
    setPage(m_page);
    connect(m_page, &TWebPage::BeforeNavigate2, this,
            [this](const QString& URL, bool& Cancel) { emit BeforeNavigate2(URL, Cancel); });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool) {
        // A written page replaces the one before; going back to an older one
        // (Alt+Left, the context menu) would show goods the program no longer
        // tracks.
        if (m_page->url() == BlankDocumentUrl())
            m_page->history()->clear();
        emit DocumentComplete(m_page->url().toString());
    });
}

void TWebBrowser::Navigate(const QString& URL)
{
    m_hasDocument = true;
    m_page->load(QUrl(URL));
}

bool TWebBrowser::HasDocument() const
{
    return m_hasDocument || !m_page->url().isEmpty();
}

QString TWebBrowser::LocationURL() const
{
    return m_page->url().toString();
}

void TWebBrowser::WriteDocument(const QString& html)
{
    m_hasDocument = true;
    m_page->setHtml(BaseTag() + html, BlankDocumentUrl());
}

void TWebBrowser::ScrollBy(int dx, int dy)
{
    // The isolated world keeps page scripts from replacing scrollBy.
    m_page->runJavaScript(QStringLiteral("window.scrollBy(%1,%2)").arg(dx).arg(dy),
                          QWebEngineScript::ApplicationWorld);
}

void TWebBrowser::ReadScrollHeight(std::function<void(int)> done)
{
    QPointer<TWebBrowser> self(this);
    m_page->runJavaScript(
        QStringLiteral("(function(){var e=document.scrollingElement||document.body;"
                       "return (document.body&&e)?e.scrollHeight:-1;})()"),
        QWebEngineScript::ApplicationWorld,
        [self, done = std::move(done)](const QVariant& result) {
            if (!self)
                return;
            bool ok = false;
            const int height = result.toInt(&ok);
            done(ok ? height : -1);
        });
}

void TWebBrowser::OpenWindow(const QUrl& url)
{
    OpenNewWindow(url);
}
