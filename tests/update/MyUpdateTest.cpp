// The updater component against a loopback server, with real packages made
// by the test: zip archives, Ed25519 keys and signatures, and a new program
// that leaves a mark when it is started.
#include "update/myupdate.h"

#include "app/Messages.h"
#include "platform/skin/SkinMessage.h"
#include "LoopbackServer.h"
#include "TempDir.h"
#include "TestKeys.h"
#include "TestZip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The main window's part: records the update events it receives.
class Receiver final : public QObject {
public:
    // Update events in arrival order; waitForResult insists on exactly one.
    std::vector<QEvent::Type> got;
    bool event(QEvent* e) override
    {
        // Only the two update event types are consumed; every other event goes to the base class
        // unrecorded.
        if (e->type() == WM_UPDATE_DONE || e->type() == WM_UPDATE_FAILED) {
            got.push_back(e->type());
            return true;
        }
        return QObject::event(e);
    }
};

// A new program that writes started.txt beside itself when it runs.
const std::string kNewProgram = "#!/bin/sh\nexec 2>/dev/null\necho started > \"$(dirname \"$0\")/started.txt\"\n";

// How serve() builds or spoils the package served at /pkg.zip.
enum class Package { Good, NotZip, FlippedByte, WrongKey, MissingSig, ShortSig, Symlink, HttpError };

// Sorted, so it can be compared with literal vectors.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Lets QTest::addColumn<Package> and QFETCH carry the enum in data-driven tests.
Q_DECLARE_METATYPE(Package)

class MyUpdateTest final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<testsupport::LoopbackServer> m_server;
    // One key pair per test object: makeUpdater hands over the public half, and serve signs with
    // the private half.
    testkeys::KeyPair m_key = testkeys::MakeKeyPair();
    fs::path m_programDir;
    fs::path m_tempDir;
    QString m_oldProgram;
    Receiver m_window;

    // The default version differs from the "20100805" the tests pass as the running one, so
    // CheckVersion starts an update; the download always points at /pkg.zip on this test's server.
    SOFT_INFO info(const std::string& name, const std::string& version = "20090101") const
    {
        SOFT_INFO i;
        i.PackageName = name;
        i.Version = version;
        i.DownloadUrl = m_server->baseUrl() + "pkg.zip";
        return i;
    }

    // A fresh updater pointing at the old program file and the empty temp folder; tests change the
    // program file or question after this if needed.
    std::unique_ptr<TMyUpdate> makeUpdater() const
    {
        auto u = std::make_unique<TMyUpdate>();
        u->setProgramFile(m_oldProgram);
        u->setTempFolder(QString::fromStdString(m_tempDir.string()));
        u->setPublicKey(m_key.publicBase64);
        return u;
    }

    // Serves a package holding name.exe and its signature (spoiled as asked)
    // and any further entries.
    void serve(Package kind, const std::string& name, std::vector<testzip::Entry> extra = {})
    {
        // These two kinds return before any archive is built, so made.zip is not written for them.
        if (kind == Package::HttpError) {
            m_server->setReply("/pkg.zip", testsupport::Reply::Status(404, "gone"));
            return;
        }
        if (kind == Package::NotZip) {
            m_server->setReply("/pkg.zip", testsupport::Reply::Status(200, "<html>not a zip</html>", "application/zip"));
            return;
        }
        // The signature is always over the unspoiled program, so FlippedByte serves a signature
        // that no longer matches. WrongKey signs with a fresh pair, and ShortSig keeps only 40
        // characters.
        std::string sig = testkeys::Sign(m_key, kNewProgram) + "\n";
        std::string program = kNewProgram;
        if (kind == Package::FlippedByte)
            program[12] ^= 0x01;
        if (kind == Package::WrongKey)
            sig = testkeys::Sign(testkeys::MakeKeyPair(), kNewProgram);
        if (kind == Package::ShortSig)
            sig = sig.substr(0, 40) + "\n";
        // The program sits under bin/, so finding it directly in the program folder shows the
        // unpack is flat.
        std::vector<testzip::Entry> entries{{"bin/" + name + ".exe", program, 0100755}};
        if (kind != Package::MissingSig)
            entries.push_back({"bin/" + name + ".exe.sig", sig, 0100644});
        if (kind == Package::Symlink)
            entries.push_back({"link", "/etc/passwd", 0120777});
        entries.insert(entries.end(), extra.begin(), extra.end());
        // made.zip stays in the test folder, which is why one listing check below expects it
        // there.
        const std::string zipPath = m_dir->file("made.zip");
        testzip::Write(zipPath, entries);
        m_server->setReply("/pkg.zip", testsupport::Reply::Status(200, testzip::ReadAll(zipPath), "application/zip"));
    }

    std::string programFile(const std::string& name) const { return (m_programDir / name).string(); }

    // Waits for the worker's event and its end; exactly one event must come.
    QEvent::Type waitForResult(TMyUpdate& u)
    {
        // QTRY_VERIFY_WITH_TIMEOUT returns from the enclosing function on failure, and it may only
        // do so from a void function, hence the lambda; it also processes events while polling.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_window.got.empty() && !u.running(), 30000); }();
        // One more pass of the event loop, so that a second event posted just after the first is
        // counted and fails the check.
        QCoreApplication::processEvents();
        // None stands for zero or several events, so the caller's QCOMPARE fails in either case.
        if (m_window.got.size() != 1)
            return QEvent::None;
        return m_window.got.front();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TempDir>();
        // Each test function gets its own server and folders, so request counts and served replies
        // start clean.
        m_server = std::make_unique<testsupport::LoopbackServer>();
        m_programDir = m_dir->path() / "program";
        m_tempDir = m_dir->path() / "tmp";
        fs::create_directory(m_programDir);
        fs::create_directory(m_tempDir);
        m_oldProgram = QString::fromStdString(programFile("qingyou"));
        // The old program file gets known content, so later checks can see whether it was kept or
        // removed.
        testzip::WriteAll(m_oldProgram.toStdString(), "old program");
        m_window.got.clear();
    }

    void cleanup()
    {
        // The server is stopped and joined before the folders it served from are deleted.
        m_server.reset();
        m_dir.reset();
    }

    void sameOrEmptyVersionStartsNothing_data()
    {
        QTest::addColumn<QString>("version");
        // Equal to the running version passed below, so no update; an empty version also starts
        // nothing.
        QTest::newRow("running version") << QStringLiteral("20100805");
        QTest::newRow("empty") << QString();
    }
    void sameOrEmptyVersionStartsNothing()
    {
        QFETCH(QString, version);
        serve(Package::Good, "qingyou2");
        {
            auto u = makeUpdater();
            // The updater is destroyed at the end of this block, before the request count is read,
            // so a late worker could not slip a request in afterwards.
            QVERIFY(!u->CheckVersion(&m_window, info("qingyou2", version.toStdString()), "20100805"));
            QVERIFY(!u->running());
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY(m_window.got.empty());
        QVERIFY(QFile::exists(m_oldProgram));
        QCOMPARE(Listing(m_programDir), std::vector<std::string>{"qingyou"});
    }

    void olderStampUpdatesStartsNewProgramAndRemovesOld()
    {
        serve(Package::Good, "qingyou2");
        auto u = makeUpdater();
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2", "20090101"), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_DONE);
        QVERIFY2(u->updated(), qPrintable(u->lastError()));
        // The download asks for exactly the path in DownloadUrl, with no query added.
        QCOMPARE(m_server->lastTarget(), std::string("/pkg.zip"));

        // Unpacked flat, the archive gone, the new program started by its
        // full path with its execute bit.
        const std::string newProgram = programFile("qingyou2.exe");
        QCOMPARE(testzip::ReadAll(newProgram), kNewProgram);
        QVERIFY((fs::status(newProgram).permissions() & fs::perms::owner_exec) != fs::perms::none);
        // The downloaded archive is removed from the temp folder once unpacked.
        QVERIFY(Listing(m_tempDir).empty());
        // The new program runs on its own, so its mark is polled for rather than expected at once.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(programFile("started.txt")), 30000);

        // The old program file goes when the updater does.
        QVERIFY(QFile::exists(m_oldProgram));
        // The old program file is removed in the updater's destructor, not when the update
        // finishes.
        u.reset();
        QVERIFY(!QFile::exists(m_oldProgram));
        QVERIFY(fs::exists(newProgram));
    }

    void failuresStartNothingAndRemoveNothing_data()
    {
        QTest::addColumn<Package>("kind");
        QTest::addColumn<bool>("archiveStays");
        QTest::addColumn<bool>("newProgramUnpacked");
        // Unzip failures (not a zip, symlink) leave the download in place. An HTTP error stores
        // nothing. Signature failures happen after the program was unpacked, when the archive is
        // already gone.
        QTest::newRow("not a zip") << Package::NotZip << true << false;
        QTest::newRow("download fails") << Package::HttpError << false << false;
        QTest::newRow("symbolic link entry") << Package::Symlink << true << false;
        QTest::newRow("flipped byte") << Package::FlippedByte << false << true;
        QTest::newRow("wrong key") << Package::WrongKey << false << true;
        QTest::newRow("missing signature") << Package::MissingSig << false << true;
        QTest::newRow("short signature") << Package::ShortSig << false << true;
    }
    void failuresStartNothingAndRemoveNothing()
    {
        QFETCH(Package, kind);
        QFETCH(bool, archiveStays);
        QFETCH(bool, newProgramUnpacked);
        serve(kind, "qingyou2");
        auto u = makeUpdater();
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_FAILED);
        QVERIFY(!u->updated());
        QVERIFY(!u->lastError().isEmpty());
        // The download is stored in the temp folder under the package name.
        QCOMPARE(fs::exists(m_tempDir / "qingyou2"), archiveStays);
        QCOMPARE(fs::exists(programFile("qingyou2.exe")), newProgramUnpacked);
        u.reset();
        QVERIFY(QFile::exists(m_oldProgram));
        QVERIFY(!fs::exists(programFile("started.txt")));
        // A failed update must leave no restart script in the program folder either.
        QVERIFY(!fs::exists(programFile("update.bat")));
    }

    void packageNameThatIsNoBareFileNameFailsBeforeAnyWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << QStringLiteral("../qingyou2");
        QTest::newRow("sub-folder") << QStringLiteral("sub/qingyou2");
        QTest::newRow("backslash") << QStringLiteral("sub\\qingyou2");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("empty") << QString();
    }
    void packageNameThatIsNoBareFileNameFailsBeforeAnyWrite()
    {
        QFETCH(QString, name);
        serve(Package::Good, "qingyou2");
        auto u = makeUpdater();
        QVERIFY(u->CheckVersion(&m_window, info(name.toStdString()), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_FAILED);
        // The name is refused before any download is requested.
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY(Listing(m_tempDir).empty());
        QCOMPARE(Listing(m_programDir), std::vector<std::string>{"qingyou"});
        // Nothing new appears anywhere in the test folder; made.zip comes from serve().
        QCOMPARE(Listing(m_dir->path()), (std::vector<std::string>{"made.zip", "program", "tmp"}));
    }

    void packageOfTheRunningProgramItselfFails()
    {
        // Started as the new program of an earlier update, while the server
        // still names a version other than the compiled one.
        const QString running = QString::fromStdString(programFile("qingyou2.exe"));
        testzip::WriteAll(running.toStdString(), "running program");
        serve(Package::Good, "qingyou2");
        auto u = makeUpdater();
        // Overrides the program file set in makeUpdater, so the package name now equals the
        // running program's file.
        u->setProgramFile(running);
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_FAILED);
        // The clash is found before downloading, and the running file's content is checked
        // untouched after destruction.
        QCOMPARE(m_server->requestCount(), 0);
        u.reset();
        QCOMPARE(testzip::ReadAll(running.toStdString()), std::string("running program"));
    }

    void replaceQuestionIsAskedOnTheInterfaceThreadAndNoSkips()
    {
        testzip::WriteAll(programFile("notes.txt"), "old notes");
        serve(Package::Good, "qingyou2", {{"notes.txt", "new notes", 0100644}});
        auto u = makeUpdater();
        QStringList asked;
        bool onInterfaceThread = true;
        u->setReplaceQuestion([&](const QString& path) {
            asked << path;
            // The flag is accumulated, so a single call on any other thread makes it false for
            // good.
            onInterfaceThread = onInterfaceThread && QThread::currentThread() == qApp->thread();
            // Returning false keeps the existing file.
            return false;
        });
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_DONE);
        QCOMPARE(asked, QStringList{QString::fromStdString(programFile("notes.txt"))});
        QVERIFY(onInterfaceThread);
        QCOMPARE(testzip::ReadAll(programFile("notes.txt")), std::string("old notes"));
        // Skipping notes.txt still ends in a successful update, with the program written.
        QCOMPARE(testzip::ReadAll(programFile("qingyou2.exe")), kNewProgram);
    }

    void withoutASeamTheSkinnedBoxAsksYesOrNo_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes replaces") << true;
        QTest::newRow("no keeps") << false;
    }
    void withoutASeamTheSkinnedBoxAsksYesOrNo()
    {
        QFETCH(bool, yes);
        testzip::WriteAll(programFile("notes.txt"), "old notes");
        serve(Package::Good, "qingyou2", {{"notes.txt", "new notes", 0100644}});
        // Drops records left over from earlier tests, so only this update's boxes are counted.
        skin::SkinMessage::takeRecords();
        skin::SkinMessage::setNextAnswer(yes ? skin::SkinMessage::Answer::Yes : skin::SkinMessage::Answer::No);
        auto u = makeUpdater();
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_DONE);
        const auto records = skin::SkinMessage::takeRecords();
        // Clears any queued answer left unused, so it cannot leak into later tests.
        skin::SkinMessage::clearNextAnswers();
        QCOMPARE(records.size(), std::size_t(1));
        QVERIFY(records[0].buttons == skin::SkinMessage::Buttons::YesNo);
        QVERIFY(records[0].text.contains(QString::fromStdString(programFile("notes.txt"))));
        QCOMPARE(testzip::ReadAll(programFile("notes.txt")), std::string(yes ? "new notes" : "old notes"));
    }

    void destructionDuringDownloadStopsItAndPostsNothing()
    {
        m_server->setReply("/pkg.zip", testsupport::Reply::Silent(60000, "late"));
        auto u = makeUpdater();
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        // Waits until the request has reached the server, so the destruction below falls inside
        // the silent transfer.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount() == 1, 30000);
        u.reset(); // returns once the transfer is cut and the worker ended
        QCoreApplication::processEvents();
        // A worker cut short by destruction posts no event, even once queued events are processed.
        QVERIFY(m_window.got.empty());
        QVERIFY(Listing(m_tempDir).empty());
        QVERIFY(QFile::exists(m_oldProgram));
    }

    void destructionWhileTheQuestionWaitsReleasesTheWorker()
    {
        testzip::WriteAll(programFile("notes.txt"), "old notes");
        serve(Package::Good, "qingyou2", {{"first.txt", "first", 0100644}, {"notes.txt", "new", 0100644}});
        auto u = makeUpdater();
        bool asked = false;
        // The assignment makes the callback return true, so a call would both mark asked and allow
        // replacing.
        u->setReplaceQuestion([&](const QString&) { return asked = true; });
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        // No events are processed here, so the question stays queued while
        // the worker waits for it; first.txt shows it has got that far.
        for (int i = 0; i < 3000 && !fs::exists(programFile("first.txt")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QVERIFY(fs::exists(programFile("first.txt")));
        // Destroyed while the question for notes.txt is still queued; processing events afterwards
        // must not run it.
        u.reset();
        QCoreApplication::processEvents();
        QVERIFY(!asked);
        QVERIFY(m_window.got.empty());
        // The unanswered question leaves notes.txt as it was.
        QCOMPARE(testzip::ReadAll(programFile("notes.txt")), std::string("old notes"));
        QVERIFY(QFile::exists(m_oldProgram));
        QVERIFY(!fs::exists(programFile("started.txt")));
    }

    void oneUpdatePerRun()
    {
        // A package that fails quickly, so the single update ends soon.
        serve(Package::NotZip, "qingyou2");
        auto u = makeUpdater();
        QVERIFY(u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        // A second call on the same updater is refused while the first update is under way.
        QVERIFY(!u->CheckVersion(&m_window, info("qingyou2"), "20100805"));
        QCOMPARE(waitForResult(*u), WM_UPDATE_FAILED);
    }
};

QTEST_MAIN(MyUpdateTest)
#include "MyUpdateTest.moc"
