/*
 * Runs one search on a worker thread and coordinates it with the interface thread through a
 * WorkerLink that the slot and every queued call share. CallOnUiThread queues fn and blocks until
 * fn has run or the window closes. Post sends result events only while the window is not closing.
 * The destructor sets Closing and wakes a blocked worker before joining it, so a queued call that
 * arrives later skips fn.
 */
#include "search/SearchWorker.h"

#include "app/Unit1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

std::atomic<bool> SearchIdle{true};

namespace search {

TMyThread::TMyThread(TForm1* form) : m_form(form)
{
    // Cleared before start(), so the flag is already false when the constructor returns and only
    // run can set it back.
    SearchIdle = false;
    start();
}

void TMyThread::run()
{
    m_form->SearchItems();
    SearchIdle = true;
}

SearchWorkerSlot::SearchWorkerSlot() : m_link(std::make_shared<WorkerLink>()) {}

SearchWorkerSlot::~SearchWorkerSlot()
{
    {
        std::lock_guard lock(m_link->Mutex);
        m_link->Closing = true;
    }
    m_link->Changed.notify_all();
    // The worker uses the window's search client: it must be over before the
    // client goes. A running request ends within its time-outs.
    Wait();
}

void SearchWorkerSlot::Start(TForm1* form)
{
    if (m_thread)
        m_thread->wait();
    m_thread = std::make_unique<TMyThread>(form);
}

bool SearchWorkerSlot::CallOnUiThread(QObject* context, std::function<void()> fn)
{
    // The queued lambda keeps its own copy of the link, so it can still check Closing after the
    // slot is gone.
    std::shared_ptr<WorkerLink> link = m_link;
    unsigned ticket = 0;
    {
        std::lock_guard lock(link->Mutex);
        if (link->Closing)
            return false;
        ticket = ++link->Asked;
    }
    QMetaObject::invokeMethod(
        context,
        [link, fn = std::move(fn)] {
            {
                std::lock_guard lock(link->Mutex);
                if (link->Closing)
                    return;
            }
            fn();
            {
                std::lock_guard lock(link->Mutex);
                ++link->Done;
            }
            link->Changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(link->Mutex);
    link->Changed.wait(lock, [&] { return link->Closing || link->Done >= ticket; });
    // When Closing wakes the wait before fn has finished, Done stays below this ticket and the
    // caller gets false.
    return link->Done >= ticket;
}

void SearchWorkerSlot::Post(QObject* receiver, int type)
{
    std::lock_guard lock(m_link->Mutex);
    if (!m_link->Closing)
        QCoreApplication::postEvent(receiver, new QEvent(static_cast<QEvent::Type>(type)));
}

void SearchWorkerSlot::Wait()
{
    if (m_thread)
        m_thread->wait();
}

} // namespace search
