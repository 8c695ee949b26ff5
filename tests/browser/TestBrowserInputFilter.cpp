#include "BrowserTestSupport.h"
class TestBrowserInputFilter final : public QObject { Q_OBJECT };
BROWSER_TEST_MAIN(TestBrowserInputFilter)
#include "TestBrowserInputFilter.moc"
