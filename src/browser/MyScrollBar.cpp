/*
 * Mirrors a browser's page on a slider. FitToHeight derives Max, PageSize and the reachable range
 * from the document and view heights, and enables the bar only when the document is taller than
 * the view. Every change of the slider's value scrolls the browser by the difference from the
 * previous position. SyncToDocument fetches the height asynchronously before fitting, while wheel
 * steps and track clicks only move the value.
 */
#include "browser/MyScrollBar.h"

#include "browser/WebBrowser.h"

#include <algorithm>

TMyScrollBar::TMyScrollBar(QWidget* owner)
    : QScrollBar(Qt::Vertical, owner)
{
    setFixedWidth(BarWidth);
    setFocusPolicy(Qt::NoFocus);
    setProperty("skinElement", QStringLiteral("vscrollbar"));
    setSingleStep(1);
    ApplyRange();
    setValue(0);
    setEnabled(false);
    connect(this, &QScrollBar::valueChanged, this, &TMyScrollBar::ScrollChange);
}

void TMyScrollBar::SetMax(int value)
{
    m_max = value;
    ApplyRange();
}

void TMyScrollBar::SetPageSize(int value)
{
    m_pageSize = std::max(0, value);
    ApplyRange();
}

void TMyScrollBar::SetLargeChange(int value)
{
    m_largeChange = value;
    ApplyRange();
}

// The slider's own range is the set of reachable positions; its page step
// sizes the thumb and is the step of a click on the track.
void TMyScrollBar::ApplyRange()
{
    // A document 1000 high in a 400-high view gives the range 0..601, which matches FMaxPos as set
    // in FitToHeight.
    const int top = m_pageSize > 0 ? m_max - m_pageSize + 1 : m_max;
    setRange(0, std::max(0, top));
    setPageStep(m_pageSize > 0 ? m_pageSize : m_largeChange);
}

void TMyScrollBar::ScrollChange(int position)
{
    // Moving from 160 to 240 scrolls the page by 80; remembering the last position lets drags,
    // clicks and wheel steps all scroll by difference.
    const int delta = position - FLastPos;
    if (m_web)
        m_web->ScrollBy(0, delta);
    FLastPos = position;
}

void TMyScrollBar::WheelUp()
{
    if (!isEnabled())
        return;
    SetPosition(Position() > 0 ? Position() - WheelStep : 0);
}

void TMyScrollBar::WheelDown()
{
    if (!isEnabled())
        return;
    // Near the end, setValue clamps to the range: at 560 with FMaxPos 601, a step down lands on
    // 601, not 640.
    SetPosition(FMaxPos > Position() ? Position() + WheelStep : FMaxPos);
}

void TMyScrollBar::Reset()
{
    setEnabled(false);
}

void TMyScrollBar::SyncToDocument()
{
    if (!m_web)
        return;
    // The bar may be destroyed before the height arrives; the QPointer then reads null and the fit
    // is skipped.
    QPointer<TMyScrollBar> self(this);
    m_web->ReadScrollHeight([self](int H) {
        if (self)
            self->FitToHeight(H);
    });
}

void TMyScrollBar::FitToHeight(int H)
{
    // A document without a body (a load still pending) is left alone.
    if (H < 0 || !m_web)
        return;
    if (m_web->height() < H) {
        SetMax(H);
        SetSmallChange(WheelStep);
        SetPageSize(m_web->height());
        SetLargeChange(PageSize());
        FMaxPos = H - PageSize() + 1;
        setEnabled(true);
    } else {
        setEnabled(false);
    }
    SetPosition(0);
}

void TMyScrollBar::enterEvent(QEnterEvent* event)
{
    QScrollBar::enterEvent(event);
    emit MouseEnter(this);
}

void ScrollBarMouseEnter(TMyScrollBar* Sender)
{
    if (Sender && Sender->m_web)
        Sender->m_web->setFocus(Qt::MouseFocusReason);
}
