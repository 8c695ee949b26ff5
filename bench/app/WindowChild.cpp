// The program as it starts (its main, against the given service), for the
// start-up benchmark: argument 1 the service base URL, 2 its fallback.
#include "ShownReport.h"

#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "platform/skin/Skin.h"
#include "service/Taobaoke_Items.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  if (argc != 3)
    return 2;
  ServerBaseUrl = argv[1];
  StartupFallbackUrl() = argv[2];
  PrepareBrowserEngine();
  QApplication app(argc, argv);
  skin::apply(app);
  TForm1 form;
  form.show();
  ReportShownAndSettled(&form, 4000);
  return QApplication::exec();
}
