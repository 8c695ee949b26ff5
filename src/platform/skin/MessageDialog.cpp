/*
 * Builds the modal, frameless message box: a caption bar with only its close button, the picture
 * of the message's kind, the text and one or two buttons. Every button stores its own answer in
 * m_answer and then accepts. Any way of rejecting, such as the bar's close button or the Escape
 * key that QDialog maps to reject, copies m_escape into m_answer through the rejected connection,
 * so answer() is meaningful once the dialog has finished. messagePicture draws the kind's 32 x 32
 * picture on each call, with no caching.
 */
#include "platform/skin/MessageDialog.h"

#include "platform/skin/CaptionBar.h"
#include "platform/skin/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace skin {

// Each kind picks a fill colour and a one-character mark; the radial gradient, centred up and to
// the left at (12, 10), runs from a lighter shade to the full colour so the circle looks lit from
// the top left.
QPixmap messagePicture(SkinMessage::Kind kind)
{
    QColor color;
    QString mark;
    switch (kind) {
    case SkinMessage::Kind::Information: color = QColor(0x2f, 0x8f, 0xc9); mark = QStringLiteral("i"); break;
    case SkinMessage::Kind::Confirmation: color = QColor(0x4f, 0xa8, 0x2e); mark = QStringLiteral("?"); break;
    case SkinMessage::Kind::Warning: color = QColor(0xe8, 0x9a, 0x1c); mark = QStringLiteral("!"); break;
    case SkinMessage::Kind::Error: color = QColor(0xd6, 0x3b, 0x2a); mark = QStringLiteral("×"); break;
    }
    // The transparent fill keeps the corners outside the circle see-through.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(12, 10), 20);
    glow.setColorAt(0, color.lighter(150));
    glow.setColorAt(1, color);
    p.setBrush(glow);
    p.setPen(QPen(color.darker(130), 1));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, mark);
    return pixmap;
}

MessageDialog::MessageDialog(const SkinMessage::Record& record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_StyledBackground);
    setModal(true);
    setWindowTitle(record.caption);

    const bool yesNo = record.buttons == SkinMessage::Buttons::YesNo;
    // Yes/No boxes default to No and plain boxes to Ok, both for the starting answer and for the
    // answer a rejected box reports.
    m_answer = m_escape = yesNo ? SkinMessage::Answer::No : SkinMessage::Answer::Ok;

    auto* bar = new CaptionBar(this);
    bar->setCaption(record.caption);
    bar->setIcon(Pictures::appIcon());
    bar->systemMenuButton()->hide();
    bar->minimizeButton()->hide();
    bar->maximizeButton()->hide();
    connect(bar, &CaptionBar::closeClicked, this, &QDialog::reject);

    auto* picture = new QLabel(this);
    picture->setPixmap(messagePicture(record.kind));
    picture->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(record.text, this);
    text->setObjectName(QStringLiteral("messageText"));
    // Plain text keeps markup-like characters in the message from being rendered as rich text.
    text->setTextFormat(Qt::PlainText);
    // Short texts stay on one line; long ones wrap in a box of sensible width.
    if (record.text.size() > 30) {
        text->setWordWrap(true);
        text->setMinimumWidth(320);
    } else {
        text->setMinimumWidth(160);
    }

    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 14, 16, 6);
    body->setSpacing(12);
    body->addWidget(picture);
    body->addWidget(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 6, 16, 12);
    buttons->addStretch(1);
    // Captures the layout by reference, which is valid only while the constructor runs; the click
    // handler itself captures only this and the answer.
    auto addButton = [&](const QString& caption, SkinMessage::Answer answer) {
        auto* button = new QPushButton(caption, this);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            m_answer = answer;
            accept();
        });
        buttons->addWidget(button);
        return button;
    };
    if (yesNo) {
        addButton(QStringLiteral("是"), SkinMessage::Answer::Yes)->setDefault(true);
        addButton(QStringLiteral("否"), SkinMessage::Answer::No);
    } else {
        addButton(QStringLiteral("确定"), SkinMessage::Answer::Ok)->setDefault(true);
    }
    buttons->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addLayout(body, 1);
    column->addLayout(buttons);
    // The dialog takes exactly its layout's size hint and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(this, &QDialog::rejected, this, [this] { m_answer = m_escape; });
}

} // namespace skin
