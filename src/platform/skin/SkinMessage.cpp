/*
 * Shows skinned message boxes modally and returns the button chosen. show() first checks a
 * process-wide seam under its mutex: a queued answer is returned at once with no box shown.
 * Otherwise the box runs on the application's thread. It runs directly when the caller is already
 * on that thread or when no application object exists, and through a blocking queued call from any
 * other thread.
 */
#include "platform/skin/SkinMessage.h"

#include "platform/skin/MessageDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <deque>
#include <mutex>

namespace skin {

namespace {

// Shared by every SkinMessage; the mutex guards both containers.
struct Seam
{
    std::mutex mutex;
    std::deque<SkinMessage::Answer> answers;
    std::vector<SkinMessage::Record> records;
};

Seam& seam()
{
    // A function-local static, so it is built on first use and its initialisation is thread-safe.
    static Seam instance;
    return instance;
}

} // namespace

SkinMessage::SkinMessage(QObject* owner, QWidget* dialogParent)
    : QObject(owner)
    , m_dialogParent(dialogParent)
{
}

void SkinMessage::setDialogParent(QWidget* parent) { m_dialogParent = parent; }

SkinMessage::Answer SkinMessage::show(const QString& text, const QString& caption, Kind kind,
                                      Buttons buttons)
{
    const Record record{caption, text, kind, buttons};
    {
        Seam& s = seam();
        std::lock_guard lock(s.mutex);
        if (!s.answers.empty()) {
            const Answer answer = s.answers.front();
            s.answers.pop_front();
            // A record is kept only on this path, when a queued answer is consumed.
            s.records.push_back(record);
            return answer;
        }
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return showOnThisThread(record);
    // From a worker: the box lives on the interface thread; wait for it.
    Answer answer = buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    QMetaObject::invokeMethod(
        app, [this, &record, &answer] { answer = showOnThisThread(record); },
        Qt::BlockingQueuedConnection);
    return answer;
}

SkinMessage::Answer SkinMessage::showOnThisThread(const Record& record)
{
    QWidget* parent = m_dialogParent;
    MessageDialog dialog(record, parent);
    // Sized first so the centring uses the final size: a parent frame at (100,100) of 800x600 has
    // its center() at (499,399), and a 300x200 box moves to (349,299).
    dialog.adjustSize();
    if (parent && parent->isVisible()) {
        const QRect area = parent->frameGeometry();
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    dialog.exec();
    return dialog.answer();
}

void SkinMessage::information(const QString& text, const QString& caption, Kind kind)
{
    show(text, caption, kind, Buttons::Ok);
}

bool SkinMessage::askYesNo(const QString& text, const QString& caption)
{
    return show(text, caption, Kind::Confirmation, Buttons::YesNo) == Answer::Yes;
}

void SkinMessage::setNextAnswer(Answer answer)
{
    Seam& s = seam();
    std::lock_guard lock(s.mutex);
    s.answers.push_back(answer);
}

void SkinMessage::clearNextAnswers()
{
    Seam& s = seam();
    std::lock_guard lock(s.mutex);
    s.answers.clear();
}

std::vector<SkinMessage::Record> SkinMessage::takeRecords()
{
    Seam& s = seam();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.records, {});
}

} // namespace skin
