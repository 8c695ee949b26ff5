// Application-wide input routing for the browsers, installed on qApp:
// - key presses and releases, shortcut overrides, right-button presses and
//   context-menu requests aimed inside a filtered browser are dropped;
// - a wheel turn inside any registered browser moves that browser's scroll bar
//   one step (up when turned away from the user) and is consumed, so the page
//   never scrolls itself.
// "Inside" means a descendant widget of the view (its focusProxy() and the
// like); events aimed at the view widget itself match no browser.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWebEngineView>

#include <vector>

class TMyScrollBar;

class TBrowserInputFilter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TBrowserInputFilter)
public:
    explicit TBrowserInputFilter(QObject* parent = nullptr);

    // Browsers are matched in the order they were registered.
    void Register(QWebEngineView* view, TMyScrollBar* bar, bool filterKeys);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWebEngineView> view;
        QPointer<TMyScrollBar> bar;
        bool filterKeys;
    };
    std::vector<Entry> m_entries;
};
