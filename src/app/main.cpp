// The program: one window, 青柚导购.
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "platform/skin/Skin.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // Registering the scheme and setting the shared-GL attribute must both happen before the
  // QApplication exists, so this call comes first.
  PrepareBrowserEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qingyou"));
  QApplication::setApplicationDisplayName(QStringLiteral("青柚导购"));
  skin::apply(app);
  TForm1 form;
  form.show();
  return QApplication::exec();
}
