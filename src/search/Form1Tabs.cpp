// The main window's result tabs: storing a finished search, showing a tab
// again from memory, closing tabs, and the result pages in `web`.
#include "app/Unit1.h"

#include "browser/MyScrollBar.h"
#include "browser/WebBrowser.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"
#include "search/ResultPage.h"
#include "search/SearchConditions.h"
#include "search/Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>

// Stored tab keys and FindTab's lookup key are both built from this reading of the bar and tree,
// so the same conditions give the same key.
search::SearchConditions SearchBarConditions(const TForm1& f);

namespace {

// The record of the selected tab, null when there is none.
search::TAB* ActiveTab(TForm1& f)
{
    // A tab's position in the control is also its record's index in TabList. A record is pushed
    // just before its tab is added, and the close handler erases the same index.
    const int active = f.bsSkinTabControl1->currentIndex();
    if (active < 0 || size_t(active) >= f.TabList.size())
        return nullptr;
    return f.TabList[size_t(active)].get();
}

} // namespace

void TForm1::ApplySearchResult()
{
    const std::string key = search::SearchKey(SearchBarConditions(*this));
    // A page change of an existing tab updates that tab in place with the new key, page and items;
    // every other finished search opens a new tab.
    if (bsSkinTabControl1->count() > 0 && PagingSearch) {
        if (search::TAB* tab = ActiveTab(*this)) {
            tab->Key = key;
            tab->Page = CurrentPage;
            CopyResultsToTab();
            ActivateTab(bsSkinTabControl1->currentIndex());
            return;
        }
    }
    auto tab = std::make_unique<search::TAB>();
    tab->Page = CurrentPage;
    tab->Key = key;
    tab->Node = bsSkinTreeView1->currentItem();
    tab->Keyword = bsSkinComboBox1->currentText().toStdString();
    tab->PriceFrom = bsSkinSpinEdit1->cleanText().toStdString();
    tab->PriceTo = bsSkinSpinEdit2->cleanText().toStdString();
    tab->SortIndex = bsSkinComboBoxEx3->currentIndex();
    tab->CreditFrom = bsSkinComboBoxEx1->currentIndex();
    tab->CreditTo = bsSkinComboBoxEx2->currentIndex();
    tab->ViewMode = bsSkinComboBox4->currentIndex();
    tab->AreaIndex = bsSkinComboBox3->currentIndex();
    tab->Guarantee = bsSkinCheckRadioBox1->isChecked();
    QString caption = bsSkinComboBox1->currentText();
    // A search without a keyword is captioned with the tree node's text.
    if (caption.isEmpty() && tab->Node)
        caption = tab->Node->text(0);
    // Pushed before addTab so the new tab's index finds this record; the setCurrentIndex below
    // raises no tabChanged.
    TabList.push_back(std::move(tab));
    const int index = bsSkinTabControl1->addTab(caption);
    bsSkinTabControl1->setCurrentIndex(index);
    CopyResultsToTab();
    ActivateTab(index);
}

void TForm1::CopyResultsToTab()
{
    search::TAB* tab = ActiveTab(*this);
    if (!tab || !ResultItems)
        return;
    search::CopyResultsToTab(*tab, *ResultItems);
}

void TForm1::ActivateTab(int Index)
{
    if (Index < 0 || size_t(Index) >= TabList.size())
        return;
    const search::TAB& r = *TabList[size_t(Index)];
    TreeChangeEnabled = false;
    // Program-made changes: the boxes report only the user's choices, so
    // neither the sort box nor the display-mode box reacts here.
    if (r.Node)
        bsSkinTreeView1->setCurrentItem(r.Node);
    bsSkinComboBox1->setEditText(QString::fromStdString(r.Keyword));
    // Prices are stored as the spin edits' text and read back with toInt, which gives 0 for text
    // that is not a number.
    bsSkinSpinEdit1->setValue(QString::fromStdString(r.PriceFrom).toInt());
    bsSkinSpinEdit2->setValue(QString::fromStdString(r.PriceTo).toInt());
    bsSkinComboBoxEx3->setCurrentIndex(r.SortIndex);
    bsSkinComboBoxEx1->setCurrentIndex(r.CreditFrom);
    bsSkinComboBoxEx2->setCurrentIndex(r.CreditTo);
    bsSkinComboBox4->setCurrentIndex(r.ViewMode);
    bsSkinComboBox3->setCurrentIndex(r.AreaIndex);
    bsSkinCheckRadioBox1->setChecked(r.Guarantee);
    bsSkinTabControl1->setCurrentIndex(Index);
    // Paging then steps from the page this tab shows.
    CurrentPage = r.Page;
    TreeChangeEnabled = true;
    ShowResultPage();
    UpdatePageControls();
    ShowSellers();
}

void TForm1::ShowResultPage()
{
    // Index 0 of the display-mode box is the list page; any other index gives the picture page.
    if (bsSkinComboBox4->currentIndex() == 0)
        BuildResultListPage();
    else
        BuildResultPicturePage();
}

void TForm1::BuildResultListPage()
{
    if (const search::TAB* tab = ActiveTab(*this))
        LoadHtml(web, QString::fromStdString(search::BuildResultListPage(tab->Items)));
}

void TForm1::BuildResultPicturePage()
{
    if (const search::TAB* tab = ActiveTab(*this))
        LoadHtml(web, QString::fromStdString(search::BuildResultPicturePage(tab->Items)));
}

void TForm1::bsSkinComboBox4Change()
{
    search::TAB* tab = ActiveTab(*this);
    if (!tab)
        return;
    // Kept in the tab so that activating it again shows the same mode.
    tab->ViewMode = bsSkinComboBox4->currentIndex();
    if (tab->ViewMode == 0)
        BuildResultListPage();
    else
        BuildResultPicturePage();
    web->setFocus();
}

void TForm1::bsSkinTabControl1Change()
{
    ActivateTab(bsSkinTabControl1->currentIndex());
}

void TForm1::bsSkinTabControl1Close(int Index, bool& CanClose)
{
    // Activate is read as an index into TabList before the erase, so the next tab is shown while
    // the closing record still holds its place.
    const search::TabClose plan = search::PlanTabClose(int(TabList.size()), Index);
    CanClose = plan.CanClose;
    if (!plan.CanClose)
        return;
    ActivateTab(plan.Activate);
    TabList.erase(TabList.begin() + Index);
}

void TForm1::bsSkinTabControl1ContextPopup(const QPoint& MousePos)
{
    // Set to -1 when the right click missed every tab; the menu actions below then do nothing.
    PopupTab = bsSkinTabControl1->tabAt(MousePos);
}

void TForm1::N6Click()
{
    if (PopupTab != -1)
        ActivateTab(PopupTab);
}

void TForm1::MenuItem1Click()
{
    // Goes through requestClose, so the close handler decides just as it does for the tab's close
    // button.
    if (PopupTab != -1)
        bsSkinTabControl1->requestClose(PopupTab);
}

void TForm1::FreeTabRecords()
{
    // Destroys every record; the tabs in the control are left as they are.
    while (!TabList.empty())
        TabList.pop_back();
}
