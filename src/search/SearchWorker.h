// The search worker and what the window keeps of it. At most one worker runs;
// it reads the search bar through a blocking call onto the interface thread
// and reports by posting WM_SEARCH_DONE or WM_SEARCH_EMPTY to the window.
#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class TForm1;

// No search worker is running. Only the interface thread clears it (when it
// starts a worker); only the worker sets it, at its very end.
extern std::atomic<bool> SearchIdle;

namespace search {

// What the window and its worker share: the hand-over of a call onto the
// interface thread and the window's closing.
struct WorkerLink {
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Closing = false;
    unsigned Asked = 0; // calls handed to the interface thread
    unsigned Done = 0;  // calls it has carried out
};

// The worker thread of one search: runs TForm1::SearchItems, then marks the
// search idle.
class TMyThread final : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyThread)
public:
    // Clears SearchIdle and starts at once.
    TMyThread(TForm1* form);

protected:
    void run() override;

private:
    TForm1* m_form;
};

// Held by the window: starts workers, carries their calls onto the interface
// thread and their results back, and ends the running one before the window
// (and the search client it uses) goes away.
class SearchWorkerSlot final {
public:
    SearchWorkerSlot();
    ~SearchWorkerSlot();
    SearchWorkerSlot(const SearchWorkerSlot&) = delete;
    SearchWorkerSlot& operator=(const SearchWorkerSlot&) = delete;

    // Starts a worker for the window (the previous one has ended by now).
    void Start(TForm1* form);

    // From the worker: runs fn on the interface thread (in the context of
    // `context`) and waits for it. False when the window closed first; fn
    // then does not run.
    bool CallOnUiThread(QObject* context, std::function<void()> fn);
    // From the worker: posts an event of the type to the window unless it is
    // closing.
    void Post(QObject* receiver, int type);

    // Waits until no worker is running any more (tests and shutdown).
    void Wait();

private:
    std::shared_ptr<WorkerLink> m_link;
    std::unique_ptr<TMyThread> m_thread;
};

} // namespace search
