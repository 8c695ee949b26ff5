// The main window's searching: conditions, the search worker, paging, the
// result tabs and the result pages.
#include "app/Unit1.h"

void TForm1::RunSearch() {}
void TForm1::NormalizeConditions() {}
bool TForm1::FindTab(int& Index) {
  Index = -1;
  return false;
}
void TForm1::AddKeywordToHistory() {}
void TForm1::StartPageSearch() {}
void TForm1::SearchItems() {}
void TForm1::WMSearchDone() {}
void TForm1::WMSearchEmpty() {}
void TForm1::EnableSearchControls(bool) {}
void TForm1::UpdatePageControls() {}
void TForm1::ApplySearchResult() {}
void TForm1::CopyResultsToTab() {}
void TForm1::ActivateTab(int) {}
void TForm1::ShowResultPage() {}
void TForm1::BuildResultListPage() {}
void TForm1::BuildResultPicturePage() {}
void TForm1::bsSkinComboBoxEx3Change() {}
void TForm1::bsSkinComboBox4Change() {}
void TForm1::IndexButClick() {}
void TForm1::BackButClick() {}
void TForm1::NextButClick() {}
void TForm1::TailButClick() {}
void TForm1::ComboBoxPageChange() {}
void TForm1::bsSkinTabControl1Change() {}
void TForm1::bsSkinTabControl1Close(int, bool& CanClose) { CanClose = false; }
void TForm1::bsSkinTabControl1ContextPopup(const QPoint&) {}
void TForm1::N6Click() {}
void TForm1::MenuItem1Click() {}
void TForm1::FreeTabRecords() {}
