// The skinned message box: caption, text, a picture for its kind, and either
// one OK button or Yes and No. It may be called from any thread: from a
// worker the box is shown on the interface thread and the worker waits for
// the answer.
//
// Tests never block on it: answers queued with setNextAnswer() are taken in
// order instead of showing a box, and every box asked for is recorded.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace skin {

class SkinMessage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinMessage)

public:
    enum class Kind { Information, Confirmation, Warning, Error };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    struct Record
    {
        QString caption;
        QString text;
        Kind kind;
        Buttons buttons;
    };

    // `dialogParent` centres the box over that window (may be null).
    explicit SkinMessage(QObject* owner = nullptr, QWidget* dialogParent = nullptr);

    void setDialogParent(QWidget* parent);

    // Shows a modal box and waits until it is closed.
    Answer show(const QString& text, const QString& caption, Kind kind, Buttons buttons);
    void information(const QString& text, const QString& caption, Kind kind = Kind::Information);
    bool askYesNo(const QString& text, const QString& caption);

    // Test seam (process-wide, thread-safe).
    static void setNextAnswer(Answer answer);
    static void clearNextAnswers();
    static std::vector<Record> takeRecords();

private:
    Answer showOnThisThread(const Record& record);

    QWidget* m_dialogParent;
};

} // namespace skin
