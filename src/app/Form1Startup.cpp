// Start-up of the main window: software info with the switch to the fallback
// server, the update check, caption, category roots, search defaults,
// placement and the browsers' first documents.
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "config/AppSettings.h"
#include "platform/skin/PictureComboBox.h"
#include "service/Taobaoke_Items.h"
#include "service/ok.h"
#include "update/myupdate.h"

#include <QGuiApplication>
#include <QScreen>

std::string& StartupFallbackUrl() {
  static std::string url = FallbackServerUrl;
  return url;
}

namespace {
const char* const SoftInfoScript = "taobao/III/OK/ok_list.php";
}

void TForm1::FormCreate() {
  SOFT_INFO Info;
  if (!ok1->GetSoftInfo(ServerBaseUrl + SoftInfoScript, PublisherId, Info)) {
    // Every later request of this run goes to the fallback server.
    ServerBaseUrl = StartupFallbackUrl();
    ok1->GetSoftInfo(ServerBaseUrl + SoftInfoScript, PublisherId, Info);
  }
  if (MyUpdate1->CheckVersion(this, Info, CurrentVersion))
    setWindowTitle(QStringLiteral("正在更新软件。。。"));
  else
    setWindowTitle(QStringLiteral("青柚导购"));
  LoadCategoryRoots();
  SetSearchDefaults();
  CenterOnScreen();
  PrepareBrowsers();
}

void TForm1::SetSearchDefaults() {
  bsSkinComboBoxEx1->setCurrentIndex(0);
  bsSkinComboBoxEx2->setCurrentIndex(19);
  bsSkinComboBoxEx3->setCurrentIndex(0);
}

void TForm1::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  // The window is frameless: its outer size is its own size.
  move(CenteredWindowPosition(screen->size(), frameGeometry().size()));
}
