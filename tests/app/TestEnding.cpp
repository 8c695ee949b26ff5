// How the program ends: WM_UPDATE_DONE, the window menu's "关闭" and the
// frame's close button each end the application's event loop with code 0.
// Ending a loop is final for the process, so each way runs in a process of
// its own: the argument names the way.
#include "app/Messages.h"
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "platform/skin/CaptionBar.h"
#include "platform/skin/SkinForm.h"
#include "service/Taobaoke_Items.h"
#include "support/LoopbackServer.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s update-done|close-item|close-button\n", argv[0]);
    return 2;
  }
  const char* way = argv[1];
  PrepareBrowserEngine();
  QApplication app(argc, argv);
  const std::string dead =
      "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/";
  ServerBaseUrl = dead;
  StartupFallbackUrl() = dead;
  TForm1 form;
  form.show();

  QTimer::singleShot(500, &form, [&form, way] {
    if (std::strcmp(way, "update-done") == 0)
      QCoreApplication::postEvent(&form, new QEvent(WM_UPDATE_DONE));
    else if (std::strcmp(way, "close-item") == 0)
      form.N4->trigger();
    else if (std::strcmp(way, "close-button") == 0)
      form.bsBusinessSkinForm1->captionBar()->closeButton()->click();
  });
  // Nothing ended the loop: fail with a code of our own.
  QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
  const int code = QApplication::exec();
  if (code != 0)
    std::fprintf(stderr, "%s did not end the program (code %d)\n", way, code);
  return code;
}
