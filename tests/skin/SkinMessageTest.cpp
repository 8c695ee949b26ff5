// The skinned message box: the test seam, the real box on the interface
// thread, and the same box asked for from a worker thread.
#include "platform/skin/MessageDialog.h"
#include "platform/skin/SkinMessage.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <atomic>

using skin::MessageDialog;
using skin::SkinMessage;

namespace {

// Returns the first visible MessageDialog among the top-level widgets, or nullptr when none is
// open.
MessageDialog* openDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MessageDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Waits for the box, checks its text, and presses the button with `caption`.
void pressWhenShown(const QString& expectedText, const QString& caption, bool* seenText)
{
    // Polls every 20 ms on the calling thread's event loop, which keeps running while the box
    // waits for an answer. When a box is found, the timer stops and deletes itself after the first
    // successful pass.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        MessageDialog* dialog = openDialog();
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        bool found = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            found = found || label->text() == expectedText;
        *seenText = found;
        // Clicks every button whose text equals caption. No match leaves the box open.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == caption)
                button->click();
    });
    poll->start(20);
}

} // namespace

class SkinMessageTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, so queued answers and records do not carry over into the next test.
    void cleanup()
    {
        SkinMessage::clearNextAnswers();
        SkinMessage::takeRecords();
    }

    // Queued answers are used first in, first out: Ok answers the information box, Yes makes the
    // first question return true, and No makes the second return false. No dialog opens, each call
    // leaves one record, and takeRecords empties the list.
    void queuedAnswers_areTakenInOrder_andBoxesRecorded()
    {
        SkinMessage box;
        SkinMessage::setNextAnswer(SkinMessage::Answer::Ok);
        SkinMessage::setNextAnswer(SkinMessage::Answer::Yes);
        SkinMessage::setNextAnswer(SkinMessage::Answer::No);

        box.information(QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"), QStringLiteral("惜哉..."),
                        SkinMessage::Kind::Confirmation);
        QVERIFY(box.askYesNo(QStringLiteral("是否替换文件？"), QStringLiteral("更新")));
        QVERIFY(!box.askYesNo(QStringLiteral("是否替换文件？"), QStringLiteral("更新")));
        QVERIFY(openDialog() == nullptr);

        const auto records = SkinMessage::takeRecords();
        QCOMPARE(records.size(), std::size_t(3));
        QCOMPARE(records[0].caption, QStringLiteral("惜哉..."));
        QCOMPARE(records[0].text, QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"));
        QVERIFY(records[0].kind == SkinMessage::Kind::Confirmation);
        QVERIFY(records[0].buttons == SkinMessage::Buttons::Ok);
        QVERIFY(records[1].buttons == SkinMessage::Buttons::YesNo);
        QVERIFY(SkinMessage::takeRecords().empty());
    }

    void realBox_onTheInterfaceThread_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("expected");
        QTest::newRow("OK") << false << QStringLiteral("确定") << int(SkinMessage::Answer::Ok);
        QTest::newRow("Yes") << true << QStringLiteral("是") << int(SkinMessage::Answer::Yes);
        QTest::newRow("No") << true << QStringLiteral("否") << int(SkinMessage::Answer::No);
    }

    // Nothing is queued, so a real dialog opens. pressWhenShown is set up before show because show
    // blocks until a button is pressed.
    void realBox_onTheInterfaceThread()
    {
        QFETCH(bool, yesNo);
        QFETCH(QString, press);
        QFETCH(int, expected);
        SkinMessage box;
        bool seenText = false;
        pressWhenShown(QStringLiteral("正文"), press, &seenText);
        const auto answer = box.show(QStringLiteral("正文"), QStringLiteral("标题"),
                                     SkinMessage::Kind::Information,
                                     yesNo ? SkinMessage::Buttons::YesNo : SkinMessage::Buttons::Ok);
        QCOMPARE(int(answer), expected);
        QVERIFY(seenText);
    }

    void realBox_closedByItsCaptionButton_answersNo()
    {
        SkinMessage box;
        // Polling starts from the event loop, which runs inside the box's wait. Rejecting the
        // dialog, as its caption close button does, counts as No.
        QTimer::singleShot(0, this, [] {
            auto* poll = new QTimer;
            connect(poll, &QTimer::timeout, poll, [poll] {
                if (MessageDialog* dialog = openDialog()) {
                    poll->deleteLater();
                    poll->stop();
                    dialog->reject();
                }
            });
            poll->start(20);
        });
        QVERIFY(!box.askYesNo(QStringLiteral("替换？"), QStringLiteral("更新")));
    }

    // The worker asks the question. The box must appear on the interface thread, where the polling
    // timer runs, and QTRY_VERIFY keeps that thread's event loop running until the worker ends.
    // The timeout is 20 seconds.
    void fromAWorkerThread_theBoxShowsOnTheInterfaceThread()
    {
        SkinMessage box;
        std::atomic<int> answer{-1};
        QThread* worker = QThread::create([&] {
            answer = box.askYesNo(QStringLiteral("替换旧文件？"), QStringLiteral("更新")) ? 1 : 0;
        });
        bool seenText = false;
        pressWhenShown(QStringLiteral("替换旧文件？"), QStringLiteral("是"), &seenText);
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 20000);
        worker->wait();
        delete worker;
        QCOMPARE(answer.load(), 1);
        QVERIFY(seenText);
    }

    void fromAWorkerThread_theSeamAnswersWithoutABox()
    {
        SkinMessage box;
        SkinMessage::setNextAnswer(SkinMessage::Answer::No);
        std::atomic<int> answer{-1};
        QThread* worker = QThread::create([&] {
            answer = box.askYesNo(QStringLiteral("替换？"), QStringLiteral("更新")) ? 1 : 0;
        });
        worker->start();
        // The main thread is blocked in wait and handles no events here. The answer must therefore
        // come from the queue without any box, which is confirmed by the worker returning No
        // within the 20 seconds and leaving one record.
        QVERIFY(worker->wait(20000));
        delete worker;
        QCOMPARE(answer.load(), 0);
        QCOMPARE(SkinMessage::takeRecords().size(), std::size_t(1));
    }
};

QTEST_MAIN(SkinMessageTest)
#include "SkinMessageTest.moc"
