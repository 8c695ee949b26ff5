/*
 * Passes every filtered event to the stored handler, and drops the event only if the handler sets
 * handled.
 */
#include "app/widgets/AppEventFilter.h"

AppEventFilter::AppEventFilter(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

bool AppEventFilter::eventFilter(QObject* watched, QEvent* event) {
  bool handled = false;
  if (handler_)
    handler_(watched, event, handled);
  return handled;
}
