// The self-updater placed on the main window as MyUpdate1. When the software
// info names another version it downloads the update archive on a worker
// thread, unpacks it flat into the program's folder, checks the publisher's
// signature on the new program file, starts it and posts WM_UPDATE_DONE to the
// window (WM_UPDATE_FAILED on any failure: exactly one of the two per update).
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "service/ok.h"

namespace platform {
class HttpClient;
}
class TMyUpdate;

namespace myupdate {

// The update worker: runs TMyUpdate::Run once. Distinct from the search
// worker of the main window, which has the same class name in its own unit.
class TMyThread final : public QThread {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyThread)
public:
    explicit TMyThread(TMyUpdate* update, QObject* parent = nullptr);

protected:
    void run() override;

private:
    TMyUpdate* FUpdate;
};

} // namespace myupdate

class TMyUpdate final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyUpdate)
public:
    explicit TMyUpdate(QObject* owner = nullptr);
    // Stops a running transfer and waits for the worker; after an applied
    // update removes the old program file (Linux) or writes and starts
    // update.bat in the program's folder (Windows).
    ~TMyUpdate() override;

    // True when Info names a version other than Version (and not an empty
    // one): the update then runs in the background and Form receives one of
    // the two update events. Called once per run, on the interface thread.
    bool CheckVersion(QObject* Form, const SOFT_INFO& Info, std::string_view Version);

    // The worker's body.
    void Run();
    // GET of Url into FilePath (emptied first); false on any failure.
    bool Download(const QString& Url, const QString& FilePath);
    // Every file entry of the archive written directly into DestFolder under
    // the last part of its name; false on any failure.
    bool Unpack(const QString& ArchivePath, const QString& DestFolder);

    // Asks whether an existing file may be replaced; runs on the interface
    // thread while the worker waits. The default asks the user.
    using ReplaceQuestion = std::function<bool(const QString& filePath)>;
    void setReplaceQuestion(ReplaceQuestion ask);
    // The running program's file; its folder receives the update. Defaults to
    // the application's own file.
    void setProgramFile(const QString& filePath);
    QString programFile() const { return m_programFile; }
    // The publisher's Ed25519 public key, base64 of its 32 bytes. Defaults to
    // the key compiled into the build.
    void setPublicKey(const std::string& base64) { m_publicKey = base64; }
    // Where the archive is stored before unpacking. Defaults to the system's
    // temporary folder.
    void setTempFolder(const QString& folder) { m_tempFolder = folder; }

    bool updated() const { return FUpdated; }
    bool running() const;
    // What went wrong in the last failed update (for tests and diagnostics).
    QString lastError() const;

private:
    bool askReplace(const std::string& filePath);
    bool askOnThisThread(const QString& filePath);
    bool verify(const QString& programPath);
    void startProgram(const QString& programPath);
    void post(QEvent::Type message);
    void fail(const QString& error);
    bool stopping() const;
    bool isProgramFile(const QString& path) const;
    void removeOldProgram();

    QObject* FForm = nullptr;
    SOFT_INFO FInfo;
    std::atomic<bool> FUpdated{false};
    std::unique_ptr<platform::HttpClient> FHttp;
    std::unique_ptr<myupdate::TMyThread> m_thread;

    QString m_programFile;
    QString m_tempFolder;
    std::string m_publicKey;
    ReplaceQuestion m_ask;

    // The worker waits here for the interface thread's answer; destruction
    // releases it with "no".
    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    bool m_stopping = false;
    QString m_lastError;
};
