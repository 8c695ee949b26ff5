// The application-wide message filter: sees every event of the interface
// thread before its receiver and may drop it.
#pragma once

#include <QObject>

#include <functional>

class AppEventFilter final : public QObject {
public:
  // handler(target, event, handled): set handled to drop the event.
  using Handler = std::function<void(QObject*, QEvent*, bool&)>;

  AppEventFilter(Handler handler, QObject* parent);
  Q_DISABLE_COPY_MOVE(AppEventFilter)

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  Handler handler_;
};
