// The window of a skinned message box: the skin's caption bar (close button
// only), the kind's picture, the text and the buttons.
#pragma once

#include "platform/skin/SkinMessage.h"

#include <QDialog>

namespace skin {

class MessageDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageDialog)

public:
    MessageDialog(const SkinMessage::Record& record, QWidget* parent);

    SkinMessage::Answer answer() const { return m_answer; }
    // The answer given when the box is closed without a button.
    SkinMessage::Answer escapeAnswer() const { return m_escape; }

private:
    SkinMessage::Answer m_answer;
    SkinMessage::Answer m_escape;
};

// The picture of a kind of message, 32 x 32.
QPixmap messagePicture(SkinMessage::Kind kind);

} // namespace skin
