#include "update/myupdate.h"

#include "app/Messages.h"
#include "config/BuildSettings.h"
#include "platform/HttpClient.h"
#include "update/FlatUnzip.h"
#include "update/PackageName.h"
#include "update/Signature.h"
#include "update/UpdateBat.h"

#include "platform/skin/SkinMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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
    : QObject(owner), m_publicKey(QINGYOU_UPDATE_PUBLIC_KEY)
{
}

TMyUpdate::~TMyUpdate()
{
    // Release a worker that waits for a replace answer, cut a running
    // transfer short, and wait: the worker uses this object to the end.
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_answered.notify_all();
    if (FHttp)
        FHttp->abort();
    if (m_thread)
        m_thread->wait();
    if (FUpdated)
        removeOldProgram();
}

bool TMyUpdate::CheckVersion(QObject* Form, const SOFT_INFO& Info, std::string_view Version)
{
    if (Info.Version.empty() || Info.Version == Version)
        return false;
    // One update per run.
    if (m_thread)
        return false;
    FForm = Form;
    FInfo = Info;
    FHttp = std::make_unique<platform::HttpClient>();
    if (m_programFile.isEmpty())
        m_programFile = QCoreApplication::applicationFilePath();
    if (m_tempFolder.isEmpty())
        m_tempFolder = QDir::tempPath();
    m_thread = std::make_unique<myupdate::TMyThread>(this);
    m_thread->start();
    return true;
}

void TMyUpdate::Run()
{
    QEvent::Type message = WM_UPDATE_FAILED;
    const QString name = QString::fromStdString(FInfo.PackageName);
    const QString destFolder = QFileInfo(m_programFile).absolutePath();
    const QString newProgram = QDir(destFolder).filePath(name + QStringLiteral(".exe"));
    // The name becomes a file name in two folders: nothing else may be
    // touched, so a name that is not a bare file name fails at once.
    if (!update::IsBareFileName(FInfo.PackageName)) {
        fail(QStringLiteral("package name \"%1\" is not a plain file name").arg(name));
    } else if (isProgramFile(newProgram)) {
        // The running program would replace and restart itself, again at
        // every start while the server names another version.
        fail(QStringLiteral("the package would replace the running program %1").arg(newProgram));
    } else {
        const QString archivePath = QDir(m_tempFolder).filePath(name);
        if (Download(QString::fromStdString(FInfo.DownloadUrl), archivePath)) {
            if (Unpack(archivePath, destFolder)) {
                QFile::remove(archivePath);
                if (verify(newProgram) && !stopping()) {
                    startProgram(newProgram);
                    message = WM_UPDATE_DONE;
                    FUpdated = true;
                }
            }
        }
    }
    post(message);
}

bool TMyUpdate::Download(const QString& Url, const QString& FilePath)
{
    if (!FHttp)
        FHttp = std::make_unique<platform::HttpClient>();
    std::string body;
    std::string error;
    if (!FHttp->get(Url.toStdString(), body, &error)) {
        fail(QStringLiteral("download of %1 failed: %2").arg(Url, QString::fromStdString(error)));
        return false;
    }
    QFile file(FilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QStringLiteral("cannot write %1: %2").arg(FilePath, file.errorString()));
        return false;
    }
    const qint64 written = file.write(body.data(), qint64(body.size()));
    file.close();
    if (written != qint64(body.size()) || file.error() != QFileDevice::NoError) {
        fail(QStringLiteral("cannot write %1: %2").arg(FilePath, file.errorString()));
        return false;
    }
    return true;
}

bool TMyUpdate::Unpack(const QString& ArchivePath, const QString& DestFolder)
{
    update::UnpackResult result;
    const bool ok = update::UnpackFlat(ArchivePath.toStdString(), DestFolder.toStdString(),
                                       [this](const std::string& path) { return askReplace(path); }, result);
    if (!ok)
        fail(QStringLiteral("unpacking failed: %1").arg(QString::fromStdString(result.error)));
    return ok;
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

bool TMyUpdate::askReplace(const std::string& filePath)
{
    const QString path = QString::fromStdString(filePath);
    if (QThread::currentThread() == thread())
        return askOnThisThread(path);

    // The question is a window of the interface thread; the worker waits
    // for the answer, or for destruction, which counts as "no".
    struct Pending {
        bool done = false;
        bool answer = false;
    };
    const auto pending = std::make_shared<Pending>();
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
    }
    QMetaObject::invokeMethod(
        this,
        [this, pending, path] {
            const bool answer = askOnThisThread(path);
            {
                std::lock_guard lock(m_mutex);
                pending->done = true;
                pending->answer = answer;
            }
            m_answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return pending->done || m_stopping; });
    return pending->done && pending->answer && !m_stopping;
}

bool TMyUpdate::askOnThisThread(const QString& filePath)
{
    if (stopping())
        return false;
    if (m_ask)
        return m_ask(filePath);
    const QString text = QStringLiteral("文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(filePath));
    const QString caption = QStringLiteral("更新软件");
    skin::SkinMessage box(nullptr, qobject_cast<QWidget*>(FForm));
    return box.askYesNo(text, caption);
}

bool TMyUpdate::verify(const QString& programPath)
{
    std::string error;
    if (!update::VerifyFileSignature(programPath.toStdString(), (programPath + QStringLiteral(".sig")).toStdString(),
                                     m_publicKey, &error)) {
        fail(QStringLiteral("%1 is not signed by the publisher: %2").arg(programPath, QString::fromStdString(error)));
        return false;
    }
    return true;
}

void TMyUpdate::startProgram(const QString& programPath)
{
    // By its full path: a search of the command path could find another
    // program of that name. Whether it starts is not looked at.
    QProcess::startDetached(programPath, {}, QFileInfo(programPath).absolutePath());
}

void TMyUpdate::post(QEvent::Type message)
{
    // A window that is being destroyed gets no message: it no longer shows
    // anything the message could change.
    std::lock_guard lock(m_mutex);
    if (!m_stopping && FForm)
        QCoreApplication::postEvent(FForm, new QEvent(message));
}

void TMyUpdate::fail(const QString& error)
{
    std::lock_guard lock(m_mutex);
    m_lastError = error;
}

bool TMyUpdate::stopping() const
{
    std::lock_guard lock(m_mutex);
    return m_stopping;
}

bool TMyUpdate::isProgramFile(const QString& path) const
{
    const QFileInfo program(m_programFile);
    const QFileInfo other(path);
    if (program.exists() && other.exists())
        return program.canonicalFilePath() == other.canonicalFilePath();
    return program.absoluteFilePath() == other.absoluteFilePath();
}

void TMyUpdate::removeOldProgram()
{
    const QFileInfo oldFile(m_programFile);
#ifdef Q_OS_WIN
    // The running program's file cannot be deleted until this process has
    // ended: a batch file in the program's folder retries until it can.
    const QString folder = oldFile.absolutePath();
    const QString batPath = QDir(folder).filePath(QStringLiteral("update.bat"));
    QFile bat(batPath);
    if (!bat.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString text = QString::fromStdString(
        update::UpdateBatText(QDir::toNativeSeparators(oldFile.absoluteFilePath()).toStdString()));
    bat.write(text.toLocal8Bit());
    bat.close();
    QProcess process;
    process.setProgram(QStringLiteral("cmd.exe"));
    process.setArguments({QStringLiteral("/c"), QDir::toNativeSeparators(batPath)});
    process.setWorkingDirectory(folder);
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->flags |= CREATE_NO_WINDOW;
    });
    process.startDetached();
#else
    // Here the file system lets go of a running program's file at once.
    QFile::remove(oldFile.absoluteFilePath());
#endif
}
