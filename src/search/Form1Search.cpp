// The main window's searching: the conditions of the search bar, the search
// worker's body, the result messages and the paging controls.
#include "app/Unit1.h"

#include "app/Messages.h"
#include "browser/MyScrollBar.h"
#include "catalog/CategoryTree.h"
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/ImageButton.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/SkinMessage.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"
#include "search/SearchConditions.h"
#include "search/SearchWorker.h"
#include "search/Tab.h"
#include "service/Taobaoke_Items.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>

namespace {

const char* const SearchingCaption = "正在搜索商品，请稍后......";
const char* const IdleCaption = "青柚导购";

std::string Std(const QString& text)
{
    return text.toStdString();
}

// A table entry by a box's index; empty for an index outside the table.
template <size_t N>
std::string TableEntry(const std::array<std::string_view, N>& table, int index)
{
    if (index < 0 || size_t(index) >= N)
        return {};
    return std::string(table[size_t(index)]);
}

} // namespace

// The nine conditions as the search bar and the tree show them now.
search::SearchConditions SearchBarConditions(const TForm1& f)
{
    search::SearchConditions c;
    c.Keyword = Std(f.bsSkinComboBox1->currentText());
    const QTreeWidgetItem* node = f.bsSkinTreeView1->currentItem();
    c.Category = node ? Std(node->text(0)) : std::string();
    c.PriceFrom = Std(f.bsSkinSpinEdit1->cleanText());
    c.PriceTo = Std(f.bsSkinSpinEdit2->cleanText());
    c.SortIndex = f.bsSkinComboBoxEx3->currentIndex();
    c.CreditFrom = f.bsSkinComboBoxEx1->currentIndex();
    c.CreditTo = f.bsSkinComboBoxEx2->currentIndex();
    c.AreaIndex = f.bsSkinComboBox3->currentIndex();
    c.Guarantee = f.bsSkinCheckRadioBox1->isChecked();
    return c;
}

void TForm1::RunSearch()
{
    if (!SearchIdle)
        return;
    NormalizeConditions();
    int index = -1;
    if (FindTab(index)) {
        ActivateTab(index);
        return;
    }
    CurrentPage = 1;
    PagingSearch = false;
    AddKeywordToHistory();
    ScrollBar->Reset();
    SearchWorker.Start(this);
    EnableSearchControls(false);
}

void TForm1::NormalizeConditions()
{
    search::SearchConditions c = SearchBarConditions(*this);
    search::NormalizeConditions(c);
    const QString keyword = QString::fromStdString(c.Keyword);
    if (bsSkinComboBox1->currentText() != keyword)
        bsSkinComboBox1->setEditText(keyword);
    if (bsSkinSpinEdit1->value() > bsSkinSpinEdit2->value()) {
        const int low = bsSkinSpinEdit2->value();
        bsSkinSpinEdit2->setValue(bsSkinSpinEdit1->value());
        bsSkinSpinEdit1->setValue(low);
    }
    if (c.CreditFrom != bsSkinComboBoxEx1->currentIndex()) {
        bsSkinComboBoxEx1->setCurrentIndex(c.CreditFrom);
        bsSkinComboBoxEx2->setCurrentIndex(c.CreditTo);
    }
}

bool TForm1::FindTab(int& Index)
{
    Index = search::FindTab(TabList, search::SearchKey(SearchBarConditions(*this)));
    return Index >= 0;
}

void TForm1::AddKeywordToHistory()
{
    const QString keyword = bsSkinComboBox1->currentText();
    if (keyword.isEmpty())
        return;
    for (int i = 0; i < bsSkinComboBox1->count(); ++i) {
        if (bsSkinComboBox1->itemText(i) == keyword)
            return;
    }
    bsSkinComboBox1->addItem(keyword);
    // Adding to the list must not replace what the box shows.
    bsSkinComboBox1->setEditText(keyword);
}

void TForm1::StartPageSearch()
{
    PagingSearch = true;
    EnableSearchControls(false);
    SearchWorker.Start(this);
}

void TForm1::SearchItems()
{
    // The bar, the tree and the window belong to the interface thread: the
    // caption and the conditions go through one blocking call there. It runs
    // only once the interface thread is free, so the start-up search sees the
    // defaults that start-up sets after the tree.
    Tbk_Items_Cond cond;
    const bool read = SearchWorker.CallOnUiThread(this, [this, &cond] {
        setWindowTitle(QString::fromUtf8(SearchingCaption));
        cond.pid = PublisherId;
        cond.script_url = ServerBaseUrl + "taobao/tbk_items.php";
        cond.keyword = Std(bsSkinComboBox1->currentText());
        cond.cid = std::to_string(catalog::NodeCategoryId(bsSkinTreeView1->currentItem()));
        cond.start_price = Std(bsSkinSpinEdit1->cleanText());
        cond.end_price = Std(bsSkinSpinEdit2->cleanText());
        cond.sort = TableEntry(SortKeys, bsSkinComboBoxEx3->currentIndex());
        cond.start_credit = TableEntry(CreditLevels, bsSkinComboBoxEx1->currentIndex());
        cond.end_credit = TableEntry(CreditLevels, bsSkinComboBoxEx2->currentIndex());
        cond.area = TableEntry(AreaNames, bsSkinComboBox3->currentIndex());
        if (bsSkinCheckRadioBox1->isChecked())
            cond.guarantee = "true";
        cond.page_no = std::to_string(CurrentPage);
    });
    if (!read)
        return; // the window is closing
    const Tbk_Items_Info names{};
    const ATbk_Items_Info* items = nullptr;
    const bool found = Taobaoke_Items1->GetItems(cond, names, items);
    ResultItems = found ? items : nullptr;
    // An answer without a single item is no result either: it has no page
    // count and nothing to show.
    const bool hasItems = found && items && !(*items)[0].title.empty();
    SearchWorker.Post(this, hasItems ? WM_SEARCH_DONE : WM_SEARCH_EMPTY);
}

void TForm1::WMSearchDone()
{
    ApplySearchResult();
    EnableSearchControls(true);
    setWindowTitle(QString::fromUtf8(IdleCaption));
}

void TForm1::WMSearchEmpty()
{
    setWindowTitle(QString::fromUtf8(IdleCaption));
    bsSkinMessage1->show(QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"), QStringLiteral("惜哉..."),
                         skin::SkinMessage::Kind::Confirmation, skin::SkinMessage::Buttons::Ok);
    EnableSearchControls(true);
    // A failed page change leaves the tab on the page it shows: the page
    // number and the paging controls go back to that page, so that the next
    // step starts from it.
    const int active = bsSkinTabControl1->currentIndex();
    if (PagingSearch && active >= 0 && size_t(active) < TabList.size()) {
        CurrentPage = TabList[size_t(active)]->Page;
        UpdatePageControls();
    }
}

void TForm1::EnableSearchControls(bool Enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             bsSkinComboBox1, bsSkinComboBox3, bsSkinSpinEdit1, bsSkinSpinEdit2, bsSkinLinkImage1,
             bsSkinComboBoxEx1, bsSkinComboBoxEx2, bsSkinComboBoxEx3, bsSkinCheckRadioBox1, ComboBoxPage,
             bsSkinComboBox4})
        w->setEnabled(Enabled);
    if (!Enabled) {
        for (QWidget* w : std::initializer_list<QWidget*>{BackBut, NextBut, TailBut, IndexBut})
            w->setEnabled(false);
    }
}

void TForm1::UpdatePageControls()
{
    const int active = bsSkinTabControl1->currentIndex();
    if (active < 0 || size_t(active) >= TabList.size())
        return;
    const search::TAB& tab = *TabList[size_t(active)];
    const search::PageControls pc = search::PageControlsFor(tab.Page, tab.PageCount);
    IndexBut->setEnabled(pc.Back);
    BackBut->setEnabled(pc.Back);
    NextBut->setEnabled(pc.Next);
    TailBut->setEnabled(pc.Next);
    ComboBoxPage->clear();
    for (int i = 1; i <= pc.Entries; ++i)
        ComboBoxPage->addItem(QString::number(i));
    ComboBoxPage->setCurrentIndex(pc.Selected);
}

void TForm1::IndexButClick()
{
    if (!SearchIdle)
        return;
    CurrentPage = 1;
    StartPageSearch();
}

void TForm1::BackButClick()
{
    if (!SearchIdle)
        return;
    CurrentPage = CurrentPage - 1;
    StartPageSearch();
}

void TForm1::NextButClick()
{
    if (!SearchIdle)
        return;
    CurrentPage = CurrentPage + 1;
    StartPageSearch();
}

void TForm1::TailButClick()
{
    if (!SearchIdle)
        return;
    CurrentPage = ComboBoxPage->count();
    StartPageSearch();
}

void TForm1::ComboBoxPageChange()
{
    if (!SearchIdle)
        return;
    const int page = ComboBoxPage->currentIndex() + 1;
    if (page == CurrentPage)
        return;
    CurrentPage = page;
    StartPageSearch();
}

void TForm1::bsSkinComboBoxEx3Change()
{
    if (!TabList.empty())
        RunSearch();
}
