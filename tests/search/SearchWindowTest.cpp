// The search window against a scripted service on loopback that counts
// requests: the start-up search, repeated searches from memory, conditions,
// paging, failures, tabs, the category tree and clicks in result pages.
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "catalog/CategoryTree.h"
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/SkinMessage.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"
#include "search/SearchWorker.h"
#include "search/Tab.h"
#include "service/Taobaoke_Items.h"
#include "support/LoopbackServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <mutex>

using testsupport::LoopbackServer;
using testsupport::Reply;
using testsupport::SeenRequest;

namespace {

// Timeout in milliseconds for each wait on the window, the worker or the page.
constexpr int Wait = 20000;

std::string QueryValue(const std::string& target, const std::string& name)
{
    const std::string key = "&" + name + "=";
    std::string t = "&" + target.substr(target.find('?') + 1);
    const size_t at = t.find(key);
    if (at == std::string::npos)
        return "<none>";
    const size_t from = at + key.size();
    return t.substr(from, t.find('&', from) - from);
}

// "abc" as the client sends free text: every byte percent-encoded.
std::string Encoded(const std::string& text)
{
    std::string out;
    char buf[4];
    for (unsigned char c : text) {
        // %%%02X writes a percent sign and two uppercase hex digits. buf holds those three
        // characters and the terminator, and the byte is unsigned, so values above 0x7F still
        // print as two digits.
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        out += buf;
    }
    return out;
}

// Each entry is cid, name and is_parent, in that order.
std::string CategoryXml(const std::vector<std::array<std::string, 3>>& cats)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><itemcats_get_response><item_cats>";
    for (const auto& c : cats)
        xml += "<item_cat><cid>" + c[0] + "</cid><name>" + c[1] + "</name><is_parent>" + c[2]
            + "</is_parent></item_cat>";
    return xml + "</item_cats></itemcats_get_response>";
}

// A page of goods; titles carry the page number so pages can be told apart.
std::string ItemsXml(int total, int count, int page, const std::string& clickScheme = "http")
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><taobaoke_items_get_response><total_results>"
        + std::to_string(total) + "</total_results><taobaoke_items>";
    // Titles read p<page> good<i>, so p3 good4 is the fifth good of page 3. The click address
    // scheme is a parameter so a test can serve javascript: links.
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        xml += "<taobaoke_item><nick>nick" + n + "</nick><title>p" + std::to_string(page) + " good" + n
            + "</title><price>1.00</price><pic_url>http://127.0.0.1:1/p" + n
            + ".jpg</pic_url><click_url>" + clickScheme + "://click.example/i" + n
            + "</click_url><shop_click_url>http://shop.example/s" + n
            + "</shop_click_url><seller_credit_score>3</seller_credit_score><item_location>杭州</item_location>"
              "<volume>5</volume></taobaoke_item>";
    }
    return xml + "</taobaoke_items></taobaoke_items_get_response>";
}

// The scripted service: categories and goods, with failures on demand.
struct Service {
    LoopbackServer server;
    // Answer holds the lock while it reads the settings below and counts failChildren down.
    std::mutex mutex;
    int total = 85;           // total_results of every goods answer
    bool failItems = false;   // goods requests answer 500
    int failChildren = 0;     // that many children requests answer 500
    std::string clickScheme = "http";
    int itemsDelayMs = 0;     // goods answers wait this long

    Service()
    {
        // Every request the loopback server receives is answered by Answer.
        server.setHandler([this](const SeenRequest& seen) { return Answer(seen); });
    }

    Reply Answer(const SeenRequest& seen)
    {
        std::lock_guard lock(mutex);
        if (seen.path == "/taobao/tb_itemcats.php") {
            const std::string parent = QueryValue(seen.target, "parent_cid");
            // The window is expected to leave out the entry named error and the one with an empty
            // cid: the tree test finds only the root caption and three categories.
            if (parent == "0")
                return Reply::Xml(CategoryXml({{"16", "女装/女士精品", "true"},
                                               {"99", "error", "false"},
                                               {"30", "男装", "false"},
                                               {"", "no id", "false"},
                                               {"40", "新类目", "true"}}));
            // Only child requests can fail, and only the next failChildren of them; the top-level
            // list is always served.
            if (failChildren > 0) {
                --failChildren;
                return Reply::Status(500);
            }
            if (parent == "16")
                return Reply::Xml(CategoryXml({{"50010850", "连衣裙", "false"}, {"50000671", "T恤", "true"}}));
            return Reply::Xml(CategoryXml({}));
        }
        if (seen.path == "/taobao/tbk_items.php") {
            if (failItems)
                return Reply::Status(500);
            // The goods split into pages of 40. With total 85, pages is 3, pages 1 and 2 hold 40
            // goods and page 3 holds 85 - 80 = 5; a total of 0 or less gives no goods.
            const int page = std::stoi(QueryValue(seen.target, "page_no"));
            const int pages = (total + 39) / 40;
            const int count = total <= 0 ? 0 : page < pages ? 40 : total - 40 * (pages - 1);
            Reply reply = Reply::Xml(ItemsXml(total, count, page, clickScheme));
            reply.silentMs = itemsDelayMs;
            return reply;
        }
        return Reply::Status(404);
    }

    // Targets of the goods requests in the order the server saw them; their number is the number
    // of searches that went out.
    std::vector<std::string> Searches() const
    {
        std::vector<std::string> out;
        for (const SeenRequest& r : server.requests()) {
            if (r.path == "/taobao/tbk_items.php")
                out.push_back(r.target);
        }
        return out;
    }
    int SearchCount() const { return int(Searches().size()); }
    int CategoryCount() const
    {
        int n = 0;
        for (const SeenRequest& r : server.requests())
            n += r.path == "/taobao/tb_itemcats.php";
        return n;
    }
};

} // namespace

class SearchWindowTest final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Service> svc;
    std::unique_ptr<TForm1> form;
    // Addresses the window handed to the new-window handler set in init, in order.
    std::vector<QUrl> opened;

    // Waits for the search that is running to be handled.
    bool Settle()
    {
        // Both must hold: the worker's idle flag, and the keyword box enabled again, which the
        // window does once the answer has been handled, whether it succeeded or failed.
        return QTest::qWaitFor([] { return SearchIdle.load(); }, Wait)
            && QTest::qWaitFor([this] { return form->bsSkinComboBox1->isEnabled(); }, Wait);
    }

    // Waits until `count` searches have gone out and the last was handled.
    bool SettleAfter(int count)
    {
        // Waiting for the request count first keeps Settle from passing on the idle state left by
        // the previous search before the new one has gone out.
        return QTest::qWaitFor([&] { return svc->SearchCount() >= count; }, Wait) && Settle();
    }

    void Search(const QString& keyword)
    {
        // Works like a user: type into the keyword box, then press the search button.
        form->bsSkinComboBox1->setEditText(keyword);
        form->Button1Click();
    }

    search::TAB& ActiveTab()
    {
        // TabList follows the tab bar's order, so the current bar index picks the active tab's
        // record; at() throws when no tab is selected.
        return *form->TabList.at(size_t(form->bsSkinTabControl1->currentIndex()));
    }

    // The text of the document in `web` once it holds `part`.
    bool WebShows(const QString& part)
    {
        // The outer wait repeats the whole read until the document holds part or Wait runs out,
        // since the page may still show an earlier document. Each read waits up to five seconds
        // for the toHtml callback.
        return QTest::qWaitFor(
            [&] {
                // The answer may come after a give-up: it owns its storage.
                auto seen = std::make_shared<std::pair<bool, QString>>(false, QString());
                form->web->page()->toHtml([seen](const QString& h) {
                    seen->second = h;
                    seen->first = true;
                });
                if (!QTest::qWaitFor([&] { return seen->first; }, 5000))
                    return false;
                return seen->second.contains(part);
            },
            Wait);
    }

    // First top-level node whose caption matches, or null.
    QTreeWidgetItem* TopLevel(const QString& caption)
    {
        for (int i = 0; i < form->bsSkinTreeView1->topLevelItemCount(); ++i) {
            if (form->bsSkinTreeView1->topLevelItem(i)->text(0) == caption)
                return form->bsSkinTreeView1->topLevelItem(i);
        }
        return nullptr;
    }

    // IndexBut and BackBut follow back, NextBut and TailBut follow next. The page box must hold
    // entries items, the last reading entries, and select selected.
    void PagingState(bool back, bool next, int entries, int selected)
    {
        QCOMPARE(form->IndexBut->isEnabled(), back);
        QCOMPARE(form->BackBut->isEnabled(), back);
        QCOMPARE(form->NextBut->isEnabled(), next);
        QCOMPARE(form->TailBut->isEnabled(), next);
        QCOMPARE(form->ComboBoxPage->count(), entries);
        QCOMPARE(form->ComboBoxPage->currentIndex(), selected);
        if (entries > 0)
            QCOMPARE(form->ComboBoxPage->itemText(entries - 1), QString::number(entries));
    }

private slots:
    void init()
    {
        // Each test gets a fresh service, and both the server address and the start-up fallback
        // address point at it, so the window's requests reach it.
        svc = std::make_unique<Service>();
        ServerBaseUrl = svc->server.baseUrl();
        StartupFallbackUrl() = svc->server.baseUrl();
        opened.clear();
        // New-window requests are recorded in opened. Queued message box answers, and records left
        // from an earlier test, are discarded.
        SetNewWindowHandler([this](const QUrl& url) { opened.push_back(url); });
        skin::SkinMessage::clearNextAnswers();
        skin::SkinMessage::takeRecords();
    }

    void cleanup()
    {
        // The window goes first, which ends its worker. Then goes the handler that refers to this
        // object, and last the service, so its server outlives the window's requests.
        form.reset();
        SetNewWindowHandler({});
        svc.reset();
    }

    // Building the window alone sends one goods search for all categories with the defaults: cid
    // 0, an empty keyword, the full price range, start_credit 1heart, end_credit 5goldencrown, and
    // no area or guarantee parameter. With 85 goods the tab gets 3 pages, and page 1 ends with
    // good39.
    void startupSearchOpensAllCategoriesWithTheDefaults()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(SettleAfter(1));
        QCOMPARE(svc->SearchCount(), 1);
        const std::string target = svc->Searches().front();
        QCOMPARE(QueryValue(target, "cid"), std::string("0"));
        QCOMPARE(QueryValue(target, "keyword"), std::string(""));
        QCOMPARE(QueryValue(target, "start_price"), std::string("0"));
        QCOMPARE(QueryValue(target, "end_price"), std::string("999999999"));
        QCOMPARE(QueryValue(target, "sort"), std::string("commissionVolume_desc"));
        QCOMPARE(QueryValue(target, "start_credit"), std::string("1heart"));
        QCOMPARE(QueryValue(target, "end_credit"), std::string("5goldencrown"));
        QCOMPARE(QueryValue(target, "area"), std::string("<none>"));
        QCOMPARE(QueryValue(target, "guarantee"), std::string("<none>"));
        QCOMPARE(QueryValue(target, "page_no"), std::string("1"));
        QCOMPARE(form->bsSkinTabControl1->count(), 1);
        QCOMPARE(form->bsSkinTabControl1->tabText(0), QStringLiteral("所有类目"));
        QCOMPARE(form->windowTitle(), QStringLiteral("青柚导购"));
        QCOMPARE(ActiveTab().PageCount, 3);
        QVERIFY(WebShows(QStringLiteral("p1 good39")));
        PagingState(false, true, 3, 0);
    }

    // The display form and the page are not part of the key. Asking for the start-up conditions
    // again, in the picture form, sends nothing and returns to tab 0 on its page 2, with the list
    // form that tab was made with.
    void sameConditionsAreShownFromMemory()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        form->NextButClick();
        QVERIFY(SettleAfter(2));
        QCOMPARE(form->CurrentPage, 2);
        Search(QStringLiteral("abc"));
        QVERIFY(SettleAfter(3));
        QCOMPARE(form->bsSkinTabControl1->count(), 2);

        // Back to the first conditions, shown as big pictures this time.
        form->bsSkinComboBox4->setCurrentIndex(1);
        Search(QString());
        QCOMPARE(svc->SearchCount(), 3);
        QCOMPARE(form->bsSkinTabControl1->count(), 2);
        QCOMPARE(form->bsSkinTabControl1->currentIndex(), 0);
        QCOMPARE(form->CurrentPage, 2);
        // The tab keeps its own display form.
        QCOMPARE(form->bsSkinComboBox4->currentIndex(), 0);
        QVERIFY(WebShows(QStringLiteral("p2 good0")));
        PagingState(true, true, 3, 1);

        // The same through the tree: selecting the root again sends nothing.
        form->bsSkinTabControl1->setCurrentIndex(1);
        // Activating tab 1 loads its keyword abc, so choosing a category from the tree makes a new
        // tab named after the keyword. Clearing the keyword and choosing the root then gives the
        // start-up conditions, which tab 0 already holds.
        form->ActivateTab(1);
        form->bsSkinTreeView1->setCurrentItem(TopLevel(QStringLiteral("男装")));
        QVERIFY(SettleAfter(4));
        QCOMPARE(form->bsSkinTabControl1->count(), 3);
        QCOMPARE(QueryValue(svc->Searches().back(), "cid"), std::string("30"));
        QCOMPARE(form->bsSkinTabControl1->tabText(2), QStringLiteral("abc"));
        form->bsSkinComboBox1->setEditText(QString());
        form->bsSkinTreeView1->setCurrentItem(TopLevel(QStringLiteral("所有类目")));
        QCOMPARE(svc->SearchCount(), 4);
        QCOMPARE(form->bsSkinTabControl1->currentIndex(), 0);
    }

    void conditionsAreTidiedBeforeTheSearch()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        // Each range is entered the wrong way round: prices 500 to 100 and credit levels 12 to 3.
        // The window swaps both back into the controls and trims the keyword in the box. It sends
        // credit index 3 as 4heart and 12 as 3crown, and the second area entry goes out as its
        // text, percent-encoded.
        form->bsSkinSpinEdit1->setValue(500);
        form->bsSkinSpinEdit2->setValue(100);
        form->bsSkinComboBoxEx1->setCurrentIndex(12);
        form->bsSkinComboBoxEx2->setCurrentIndex(3);
        form->bsSkinComboBox3->setCurrentIndex(1);
        form->bsSkinCheckRadioBox1->setChecked(true);
        Search(QStringLiteral("  abc \t"));
        QVERIFY(SettleAfter(2));
        QCOMPARE(form->bsSkinSpinEdit1->value(), 100);
        QCOMPARE(form->bsSkinSpinEdit2->value(), 500);
        QCOMPARE(form->bsSkinComboBoxEx1->currentIndex(), 3);
        QCOMPARE(form->bsSkinComboBoxEx2->currentIndex(), 12);
        QCOMPARE(form->bsSkinComboBox1->currentText(), QStringLiteral("abc"));
        const std::string target = svc->Searches().back();
        QCOMPARE(QueryValue(target, "keyword"), Encoded("abc"));
        QCOMPARE(QueryValue(target, "start_price"), std::string("100"));
        QCOMPARE(QueryValue(target, "end_price"), std::string("500"));
        QCOMPARE(QueryValue(target, "start_credit"), std::string("4heart"));
        QCOMPARE(QueryValue(target, "end_credit"), std::string("3crown"));
        QCOMPARE(QueryValue(target, "area"), Encoded("江苏,浙江,上海"));
        QCOMPARE(QueryValue(target, "guarantee"), std::string("true"));

        // The history: abc once, ABC apart from it, nothing for an empty text.
        Search(QStringLiteral("abc"));
        // The first abc above matches the tab just made, so only ABC sends a request, which is why
        // three searches are expected. The history keeps one abc, keeps ABC apart, and gains
        // nothing from an empty box.
        Search(QStringLiteral("ABC"));
        QVERIFY(SettleAfter(3));
        form->bsSkinComboBox1->setEditText(QString());
        form->AddKeywordToHistory();
        QCOMPARE(form->bsSkinComboBox1->count(), 2);
        QCOMPARE(form->bsSkinComboBox1->itemText(0), QStringLiteral("abc"));
        QCOMPARE(form->bsSkinComboBox1->itemText(1), QStringLiteral("ABC"));
    }

    // Paging fetches other pages of the same tab without making new tabs; PagingState checks the
    // four buttons and the page box after each step.
    void pagingFollowsTheActiveTab()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        PagingState(false, true, 3, 0);
        form->NextButClick();
        QVERIFY(SettleAfter(2));
        QCOMPARE(QueryValue(svc->Searches().back(), "page_no"), std::string("2"));
        PagingState(true, true, 3, 1);
        form->TailButClick();
        QVERIFY(SettleAfter(3));
        QCOMPARE(QueryValue(svc->Searches().back(), "page_no"), std::string("3"));
        PagingState(true, false, 3, 2);
        // The last, partial page is reachable: goods 81 to 85.
        QVERIFY(WebShows(QStringLiteral("p3 good4")));
        QCOMPARE(form->bsSkinTabControl1->count(), 1);

        // Choosing the page shown sends nothing; another page is fetched.
        form->ComboBoxPage->setCurrentIndex(2);
        form->ComboBoxPageChange();
        QCOMPARE(svc->SearchCount(), 3);
        form->ComboBoxPage->setCurrentIndex(0);
        form->ComboBoxPageChange();
        QVERIFY(SettleAfter(4));
        QCOMPARE(QueryValue(svc->Searches().back(), "page_no"), std::string("1"));
        PagingState(false, true, 3, 0);

        // One page: all four off, the page box holds "1".
        svc->total = 39;
        // With 39 goods the new search has exactly one page.
        Search(QStringLiteral("few"));
        QVERIFY(SettleAfter(5));
        PagingState(false, false, 1, 0);
    }

    // failItems makes the start-up search fail: no tab is made, one message box shows, the keyword
    // box is enabled and the title is unchanged. setNextAnswer queues the box's answer before the
    // window is built.
    void failedSearchShowsTheMessageAndFreesTheBar()
    {
        svc->failItems = true;
        skin::SkinMessage::setNextAnswer(skin::SkinMessage::Answer::Ok);
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        QCOMPARE(form->bsSkinTabControl1->count(), 0);
        std::vector<skin::SkinMessage::Record> boxes = skin::SkinMessage::takeRecords();
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"));
        QCOMPARE(boxes[0].caption, QStringLiteral("惜哉..."));
        QVERIFY(form->bsSkinComboBox1->isEnabled());
        QCOMPARE(form->windowTitle(), QStringLiteral("青柚导购"));

        // Without a tab the sort box starts nothing.
        form->bsSkinComboBoxEx3->setCurrentIndex(2);
        form->bsSkinComboBoxEx3Change();
        QVERIFY(SearchIdle);
        QCOMPARE(svc->SearchCount(), 1);

        // A failed page change puts the page and the paging back.
        svc->failItems = false;
        Search(QStringLiteral("abc"));
        QVERIFY(SettleAfter(2));
        // Only the page-2 request fails, so the tab stays at page 1 with its paging unchanged, and
        // a later Next asks for page 2 again.
        svc->failItems = true;
        skin::SkinMessage::setNextAnswer(skin::SkinMessage::Answer::Ok);
        form->NextButClick();
        QVERIFY(SettleAfter(3));
        QCOMPARE(skin::SkinMessage::takeRecords().size(), size_t(1));
        QCOMPARE(form->CurrentPage, 1);
        PagingState(false, true, 3, 0);
        QCOMPARE(form->bsSkinTabControl1->count(), 1);
        svc->failItems = false;
        form->NextButClick();
        QVERIFY(SettleAfter(4));
        QCOMPARE(QueryValue(svc->Searches().back(), "page_no"), std::string("2"));
    }

    // A successful answer with a total of 0 is handled like a failure: one message box, no new
    // tab, and the keyword box enabled again.
    void answerWithoutGoodsCountsAsEmpty()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        svc->total = 0;
        skin::SkinMessage::setNextAnswer(skin::SkinMessage::Answer::Ok);
        Search(QStringLiteral("nothing"));
        QVERIFY(SettleAfter(2));
        QCOMPARE(skin::SkinMessage::takeRecords().size(), size_t(1));
        QCOMPARE(form->bsSkinTabControl1->count(), 1);
        QVERIFY(form->bsSkinComboBox1->isEnabled());
    }

    // Each tab keeps its sort, area, display form, keyword and tree selection, and switching tabs
    // puts them back into the controls. 30天已售出 is the sales text of the picture form and 30天售出
    // that of the list form, as the page tests show, so these texts tell which form is shown.
    void tabsRestoreTheirConditionsAndForm()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        form->bsSkinComboBoxEx3->setCurrentIndex(2);
        form->bsSkinComboBox3->setCurrentIndex(7);
        form->bsSkinComboBox4->setCurrentIndex(1);
        Search(QStringLiteral("second"));
        QVERIFY(SettleAfter(2));
        QVERIFY(WebShows(QStringLiteral("30天已售出")));

        form->bsSkinTabControl1->setCurrentIndex(0);
        form->bsSkinTabControl1Change();
        QCOMPARE(form->bsSkinComboBoxEx3->currentIndex(), 0);
        QCOMPARE(form->bsSkinComboBox3->currentIndex(), 0);
        QCOMPARE(form->bsSkinComboBox4->currentIndex(), 0);
        QCOMPARE(form->bsSkinComboBox1->currentText(), QString());
        QCOMPARE(form->bsSkinTreeView1->currentItem()->text(0), QStringLiteral("所有类目"));
        QVERIFY(WebShows(QStringLiteral("30天售出")));

        form->bsSkinTabControl1->setCurrentIndex(1);
        form->bsSkinTabControl1Change();
        QCOMPARE(form->bsSkinComboBoxEx3->currentIndex(), 2);
        QCOMPARE(form->bsSkinComboBox3->currentIndex(), 7);
        QCOMPARE(form->bsSkinComboBox4->currentIndex(), 1);
        QCOMPARE(form->bsSkinComboBox1->currentText(), QStringLiteral("second"));
        QVERIFY(WebShows(QStringLiteral("30天已售出")));

        // The display box alone changes the tab's form, with no request.
        form->bsSkinComboBox4->setCurrentIndex(0);
        form->bsSkinComboBox4Change();
        // ViewMode of the active tab follows the box, and the page is rebuilt from the stored
        // goods, since the search count stays at 2.
        QCOMPARE(ActiveTab().ViewMode, 0);
        QVERIFY(WebShows(QStringLiteral("30天售出")));
        QCOMPARE(svc->SearchCount(), 2);
    }

    void closingFollowsTheRules()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        // The only tab cannot be closed: the handler clears canClose.
        bool canClose = true;
        form->bsSkinTabControl1Close(0, canClose);
        QVERIFY(!canClose);
        for (const char* k : {"k1", "k2", "k3"}) {
            const int before = svc->SearchCount();
            Search(QString::fromUtf8(k));
            QVERIFY(SettleAfter(before + 1));
        }
        QCOMPARE(form->bsSkinTabControl1->count(), 4);
        // Closing tab 2 through its menu while tab 3 is active: tab 1 follows.
        form->PopupTab = 2;
        form->MenuItem1Click();
        QCOMPARE(form->bsSkinTabControl1->count(), 3);
        QCOMPARE(form->TabList.size(), size_t(3));
        // Closing 2 of 4 gives tab 1 both to activate and as the selection after removal, even
        // though tab 3 was active.
        QCOMPARE(form->bsSkinTabControl1->currentIndex(), 1);
        QCOMPARE(form->bsSkinComboBox1->currentText(), QStringLiteral("k1"));
        // Closing tab 0: the former tab 1 becomes tab 0 and is active.
        QVERIFY(form->bsSkinTabControl1->requestClose(0));
        QCOMPARE(form->bsSkinTabControl1->currentIndex(), 0);
        QCOMPARE(form->bsSkinTabControl1->tabText(0), QStringLiteral("k1"));
        QCOMPARE(QString::fromStdString(form->TabList[0]->Keyword), QStringLiteral("k1"));
        // A right click beside the tabs: the menu does nothing.
        form->PopupTab = -1;
        form->MenuItem1Click();
        form->N6Click();
        QCOMPARE(form->bsSkinTabControl1->count(), 2);
        // With a tab under the menu, N6Click activates that tab and loads its keyword.
        form->PopupTab = 1;
        form->N6Click();
        QCOMPARE(form->bsSkinTabControl1->currentIndex(), 1);
        QCOMPARE(form->bsSkinComboBox1->currentText(), QStringLiteral("k3"));
    }

    // One child request is set to fail. Top-level parents get one placeholder child with empty
    // text and id -1 so they can be expanded, and their children are fetched on the first
    // successful expansion only.
    void categoryTreeFillsAndExpandsOnDemand()
    {
        svc->failChildren = 1;
        form = std::make_unique<TForm1>();
        QVERIFY(SettleAfter(1));
        QTreeWidget* tree = form->bsSkinTreeView1;
        // The root caption comes first with id 0. The entries named error and with no cid are left
        // out, and a node whose is_parent is false gets no placeholder.
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("所有类目"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("女装/女士精品"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("男装"));
        QCOMPARE(tree->topLevelItem(3)->text(0), QStringLiteral("新类目"));
        QCOMPARE(catalog::NodeCategoryId(tree->topLevelItem(0)), 0);
        QCOMPARE(catalog::NodeCategoryId(tree->topLevelItem(1)), 16);
        QCOMPARE(tree->topLevelItem(2)->childCount(), 0);
        QCOMPARE(svc->CategoryCount(), 1);

        QTreeWidgetItem* women = tree->topLevelItem(1);
        QCOMPARE(women->childCount(), 1);
        QVERIFY(women->child(0)->text(0).isEmpty());
        women->setExpanded(true);
        QCOMPARE(svc->CategoryCount(), 2);
        // The failed expansion leaves the placeholder; the next one asks again.
        QCOMPARE(women->childCount(), 1);
        QCOMPARE(catalog::NodeCategoryId(women->child(0)), -1);
        women->setExpanded(false);
        women->setExpanded(true);
        QCOMPARE(svc->CategoryCount(), 3);
        QCOMPARE(women->childCount(), 2);
        QCOMPARE(women->child(0)->text(0), QStringLiteral("连衣裙"));
        QCOMPARE(catalog::NodeCategoryId(women->child(0)), 50010850);
        // A child that is itself a parent gets a placeholder of its own.
        QCOMPARE(women->child(1)->childCount(), 1);
        women->setExpanded(false);
        women->setExpanded(true);
        // A third expansion sends nothing, since the children are already there.
        QCOMPARE(svc->CategoryCount(), 3);

        // A node whose answer has no children loses its expand button.
        QTreeWidgetItem* other = tree->topLevelItem(3);
        other->setExpanded(true);
        QCOMPARE(other->childCount(), 0);

        // Selecting a child searches it under its own id.
        tree->setCurrentItem(women->child(0));
        QVERIFY(SettleAfter(2));
        QCOMPARE(QueryValue(svc->Searches().back(), "cid"), std::string("50010850"));
        // The new tab takes the category name, because the keyword is empty.
        QCOMPARE(form->bsSkinTabControl1->tabText(1), QStringLiteral("连衣裙"));
    }

    // Clicks are made by running JavaScript in the page; each open reaches the handler set in
    // init, so opened shows what each click opened.
    void clicksOpenTheGoodInTheDefaultBrowser()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(SettleAfter(1));
        QVERIFY(WebShows(QStringLiteral("p1 good39")));
        // OnPic(7) opens the eighth click_url anchor, the title link of item 7.
        form->web->page()->runJavaScript(QStringLiteral("OnPic(7);"));
        QVERIFY(QTest::qWaitFor([&] { return !opened.empty(); }, Wait));
        QCOMPARE(opened.back(), QUrl(QStringLiteral("http://click.example/i7")));
        form->web->page()->runJavaScript(QStringLiteral("document.getElementsByTagName('a')[5].click();"));
        QVERIFY(QTest::qWaitFor([&] { return opened.size() >= 2; }, Wait));
        // Anchors alternate title and seller: the sixth is the seller of item 2.
        QCOMPARE(opened.back(), QUrl(QStringLiteral("http://shop.example/s2")));

        // The same in the picture form.
        form->bsSkinComboBox4->setCurrentIndex(1);
        form->bsSkinComboBox4Change();
        QVERIFY(WebShows(QStringLiteral("30天已售出")));
        form->web->page()->runJavaScript(QStringLiteral("OnPic(39);"));
        QVERIFY(QTest::qWaitFor([&] { return opened.size() >= 3; }, Wait));
        QCOMPARE(opened.back(), QUrl(QStringLiteral("http://click.example/i39")));
    }

    // The worker must be over before the window and its search client go,
    // whether it still waits for the bar or for the answer.
    void closingDuringASearchEndsTheWorkerFirst()
    {
        form = std::make_unique<TForm1>();
        // Right after construction the worker is already busy, with no request sent yet, and the
        // reset must leave it idle with no search sent.
        QVERIFY(!SearchIdle);
        form.reset();
        QVERIFY(SearchIdle);
        QCOMPARE(svc->SearchCount(), 0);

        // With answers held back 1.5 seconds, the second window is destroyed while its request
        // waits, and the reset again returns only once the worker is idle.
        svc->itemsDelayMs = 1500;
        form = std::make_unique<TForm1>();
        QVERIFY(QTest::qWaitFor([&] { return svc->SearchCount() == 1; }, Wait));
        QVERIFY(!SearchIdle);
        form.reset();
        QVERIFY(SearchIdle);
        // Nothing is left to arrive for the window that is gone.
        QCoreApplication::sendPostedEvents();
    }

    void unsafeLinksOpenNothing()
    {
        // All click addresses use the javascript scheme, while the seller addresses stay http.
        svc->clickScheme = "javascript";
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(SettleAfter(1));
        QVERIFY(WebShows(QStringLiteral("p1 good0")));
        // The title anchor leads nowhere and the picture opens nothing; the
        // seller link clicked after them arrives alone.
        form->web->page()->runJavaScript(QStringLiteral(
            "OnPic(0); document.getElementById('click_url').click();"
            "document.getElementsByTagName('a')[1].click();"));
        QVERIFY(QTest::qWaitFor([&] { return !opened.empty(); }, Wait));
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened.front(), QUrl(QStringLiteral("http://shop.example/s0")));
    }
};

int main(int argc, char** argv)
{
    // PrepareBrowserEngine runs before the QApplication is built. qExec then runs each private
    // slot as a test, calling init before it and cleanup after it.
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    SearchWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SearchWindowTest.moc"
