/*
 * Sorts each event into key-like, wheel or other; other types return at once. For the rest, the
 * first registered view that contains the target decides.
 */
#include "browser/BrowserInputFilter.h"

#include "browser/MyScrollBar.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

TBrowserInputFilter::TBrowserInputFilter(QObject* parent)
    : QObject(parent)
{
}

void TBrowserInputFilter::Register(QWebEngineView* view, TMyScrollBar* bar, bool filterKeys)
{
    m_entries.push_back({view, bar, filterKeys});
}

namespace {

bool Inside(const QWebEngineView* view, const QWidget* target)
{
    // A view destroyed since registration reads as null through its QPointer and matches nothing.
    return view && target != view && view->isAncestorOf(target);
}

bool IsRightButton(QEvent* event)
{
    // Only reached for the three mouse-button event types, so the cast holds.
    return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

} // namespace

bool TBrowserInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    bool keyLike = false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        keyLike = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        keyLike = IsRightButton(event);
        break;
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    // Receivers that are not widgets cannot be descendants of a view, so they pass.
    if (!watched->isWidgetType())
        return false;
    const auto* target = static_cast<QWidget*>(watched);

    if (keyLike) {
        for (const Entry& entry : m_entries) {
            if (entry.filterKeys && Inside(entry.view, target))
                return true;
        }
        // A key-like event that no filtering view contains reaches its receiver.
        return false;
    }

    if (event->type() != QEvent::Wheel)
        return false;
    for (const Entry& entry : m_entries) {
        if (!Inside(entry.view, target))
            continue;
        // A notch away from the user gives y = 120 and calls WheelUp. A horizontal turn gives y =
        // 0, so nothing moves, yet the event is still consumed, as it is for an entry without a
        // bar.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A purely sideways turn is no vertical wheel step.
        if (entry.bar && delta > 0)
            entry.bar->WheelUp();
        else if (entry.bar && delta < 0)
            entry.bar->WheelDown();
        // Consumed: the page would otherwise scroll itself as well.
        return true;
    }
    return false;
}
