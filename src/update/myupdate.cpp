#include "update/myupdate.h"

#include "app/Messages.h"
#include "platform/HttpClient.h"

#if __has_include("service/ok.h")
#include "service/ok.h"
#else
struct SOFT_INFO {
};
#endif

#include <QCoreApplication>

// Interim: the worker's steps arrive with the HTTP client and the software
// info record; until then no update is started.

namespace myupdate {

TMyThread::TMyThread(TMyUpdate* update, QObject* parent)
    : QThread(parent), FUpdate(update)
{
}

void TMyThread::run()
{
    FUpdate->Run();
}

} // namespace myupdate

TMyUpdate::TMyUpdate(QObject* owner)
    : QObject(owner)
{
}

TMyUpdate::~TMyUpdate()
{
    if (m_thread)
        m_thread->wait();
}

bool TMyUpdate::CheckVersion(QObject* Form, const SOFT_INFO& Info, std::string_view Version)
{
    (void)Form;
    (void)Info;
    (void)Version;
    return false;
}

void TMyUpdate::Run()
{
}

bool TMyUpdate::Download(const QString& Url, const QString& FilePath)
{
    (void)Url;
    (void)FilePath;
    return false;
}

bool TMyUpdate::Unpack(const QString& ArchivePath, const QString& DestFolder)
{
    (void)ArchivePath;
    (void)DestFolder;
    return false;
}

void TMyUpdate::setReplaceQuestion(ReplaceQuestion ask)
{
    m_ask = std::move(ask);
}

void TMyUpdate::setProgramFile(const QString& filePath)
{
    m_programFile = filePath;
}

bool TMyUpdate::running() const
{
    return m_thread && m_thread->isRunning();
}

QString TMyUpdate::lastError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastError;
}
