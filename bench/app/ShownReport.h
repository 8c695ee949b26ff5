// What a measured child program tells the benchmark on its standard output:
// "shown" once its window is exposed on the screen, "settled" when its pages
// have had time to load (the moment its memory is measured).
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

inline void ReportShownAndSettled(QWidget* window, int settleMs) {
  auto* poll = new QTimer(window);
  QObject::connect(poll, &QTimer::timeout, window, [window, poll, settleMs] {
    if (!window->windowHandle() || !window->windowHandle()->isExposed())
      return;
    poll->stop();
    std::printf("shown\n");
    std::fflush(stdout);
    QTimer::singleShot(settleMs, window, [] {
      std::printf("settled\n");
      std::fflush(stdout);
    });
  });
  poll->start(1);
}
