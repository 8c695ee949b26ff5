// The vertical scroll bar that stands in for a browser's own: sized from the
// document's height, scrolling the document when its position changes, and
// moving 80 pixels per wheel step.
#pragma once

#include <QPointer>
#include <QScrollBar>

class TWebBrowser;

class TMyScrollBar final : public QScrollBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyScrollBar)
public:
    static constexpr int WheelStep = 80;
    static constexpr int BarWidth = 19;

    // Disabled, Min 0, Max 100, Position 0, PageSize 0, SmallChange 1,
    // LargeChange 1, 19 pixels wide, never takes the keyboard focus.
    explicit TMyScrollBar(QWidget* owner = nullptr);

    // The browser this bar scrolls (not owned).
    QPointer<TWebBrowser> m_web;

    // Position is kept in 0 .. Max - PageSize + 1 (0 .. Max while PageSize is
    // 0); a change of the stored value runs ScrollChange.
    int Max() const { return m_max; }
    void SetMax(int value);
    int PageSize() const { return m_pageSize; }
    void SetPageSize(int value);
    int Position() const { return value(); }
    void SetPosition(int value) { setValue(value); }
    int SmallChange() const { return singleStep(); }
    void SetSmallChange(int value) { setSingleStep(value); }
    int LargeChange() const { return m_largeChange; }
    void SetLargeChange(int value);

    int LastPos() const { return FLastPos; }
    int MaxPos() const { return FMaxPos; }

    void WheelUp();
    void WheelDown();
    // Disables the bar; position and range stay.
    void Reset();
    // Fits the range to m_web's current document and returns to the top. The
    // height is read asynchronously; the fit happens when it arrives.
    void SyncToDocument();
    // The fit itself, for a document H pixels high (H < 0: no document body,
    // nothing changes).
    void FitToHeight(int H);

signals:
    void MouseEnter(TMyScrollBar* Sender);

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void ScrollChange(int position);
    void ApplyRange();

    int m_max = 100;
    int m_pageSize = 0;
    int m_largeChange = 1;
    int FLastPos = 0;
    int FMaxPos = 0;
};

// What entering a bar does: the bound browser takes the keyboard focus.
void ScrollBarMouseEnter(TMyScrollBar* Sender);
