// Events posted to the main window by the worker threads. Both parameters of
// the original window messages were always 0, so the events carry nothing.
#pragma once

#include <QEvent>

constexpr QEvent::Type WM_UPDATE_DONE = static_cast<QEvent::Type>(0x041F);
constexpr QEvent::Type WM_UPDATE_FAILED = static_cast<QEvent::Type>(0x0420);
constexpr QEvent::Type WM_SEARCH_DONE = static_cast<QEvent::Type>(0x04DD);
constexpr QEvent::Type WM_SEARCH_EMPTY = static_cast<QEvent::Type>(0x04DE);
