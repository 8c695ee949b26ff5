// The yardstick: a bare Qt WebEngine window of the same size with one page
// from the service. Argument 1: the page's URL.
#include "ShownReport.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char* argv[]) {
  if (argc != 2)
    return 2;
  QApplication app(argc, argv);
  QWebEngineView view;
  view.resize(944, 673);
  view.load(QUrl(QString::fromLocal8Bit(argv[1])));
  view.show();
  ReportShownAndSettled(&view, 4000);
  return QApplication::exec();
}
