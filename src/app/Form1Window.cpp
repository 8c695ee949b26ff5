// The window menu, minimise and restore, the update events, the tool
// pictures and the pressed look of the picture buttons.
#include "app/ToolPrograms.h"
#include "app/Unit1.h"
#include "config/AppSettings.h"
#include "platform/skin/ImageButton.h"
#include "platform/skin/SkinForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

// Shows the menu state of a normally shown window: "还原" greyed, "最小化" offered. The frame's
// restored signal, showEvent and N2Click all call it.
void TForm1::bsBusinessSkinForm1Restore() {
  N2->setEnabled(false);
  N3->setEnabled(true);
}

// The mirror of the restore handler. After minimising, only "还原" stays enabled.
void TForm1::bsBusinessSkinForm1Minimize() {
  N2->setEnabled(true);
  N3->setEnabled(false);
}

void TForm1::N2Click() {
  showNormal();
  // Bring the window to the front without moving or sizing it.
  raise();
  activateWindow();
  // Called directly so the menu items follow at once, without waiting for a signal from the frame.
  bsBusinessSkinForm1Restore();
}

void TForm1::N3Click() {
  showMinimized();
  bsBusinessSkinForm1Minimize();
}

void TForm1::N4Click() { QCoreApplication::exit(0); }

void TForm1::WMTaskbarMenu() {
  // The cursor position is kept in TaskbarMenuPos, and the window menu pops up at that point.
  TaskbarMenuPos = QCursor::pos();
  bsBusinessSkinForm1->popupWindowMenu(TaskbarMenuPos);
}

#ifdef Q_OS_WIN
#include <windows.h>

// Returning true tells Qt the message was handled, so it is not passed on. Every other message
// goes to the base class.
bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  // 0x0313: the shell's message for a right click on the task-bar button.
  if (eventType == "windows_generic_MSG" && static_cast<MSG*>(message)->message == 0x0313) {
    WMTaskbarMenu();
    *result = 0;
    return true;
  }
  return QWidget::nativeEvent(eventType, message, result);
}
#endif

// A finished update ends the program with exit code 0.
void TForm1::WMUpdateDone() { QCoreApplication::exit(0); }

// Puts back the normal caption in place of the updating caption that FormCreate set.
void TForm1::WMUpdateFailed() { setWindowTitle(QStringLiteral("青柚导购")); }

void TForm1::Button1Click() { RunSearch(); }

void TForm1::bsSkinLinkImage1Click() { RunSearch(); }

void TForm1::bsSkinLinkImage1MouseDown() { Image1MouseDown(bsSkinLinkImage1); }

void TForm1::bsSkinLinkImage1MouseUp() { Image1MouseUp(bsSkinLinkImage1); }

void TForm1::Image1Click() {
  // When no candidate is found on this machine, the click does nothing.
  if (const auto command = FirstFoundProgram(CalculatorCandidates(), FindOnPath))
    LaunchTool(*command);
}

void TForm1::Image2Click() {
  if (const auto command = FirstFoundProgram(BrowserCandidates(), FindOnPath))
    LaunchTool(*command);
}

// The pressed look shifts the picture one pixel right and down, and MouseUp shifts it back. Each
// down needs its up, or the offset builds up: a picture at (10, 20) goes to (11, 21) and returns
// to (10, 20).
void TForm1::Image1MouseDown(QWidget* Sender) { Sender->move(Sender->pos() + QPoint(1, 1)); }

void TForm1::Image1MouseUp(QWidget* Sender) { Sender->move(Sender->pos() - QPoint(1, 1)); }

void TForm1::OpenMakerSite() {
  // The text is built from the view's data with an explicit length, so MakerSiteUrl does not need
  // to end in a null character.
  QDesktopServices::openUrl(
      QUrl(QString::fromUtf8(MakerSiteUrl.data(), static_cast<qsizetype>(MakerSiteUrl.size()))));
}
