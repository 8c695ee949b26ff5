/*
 * Builds a column of a button row over a stacked widget. Each added page gets a checkable tool
 * button whose id in an exclusive button group equals the page's index in the stack. A button
 * click reaches setActivePage through idClicked, which keeps the check and the shown page in step
 * and raises pageChanged only on a real change.
 */
#include "platform/skin/SkinNotebook.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace skin {

SkinNotebook::SkinNotebook(QWidget* parent)
    : QWidget(parent)
    , m_buttonRow(new QWidget(this))
    , m_buttons(new QButtonGroup(this))
    , m_stack(new QStackedWidget(this))
{
    // Lets a style sheet paint the backgrounds of this widget and of the button row.
    setAttribute(Qt::WA_StyledBackground);
    m_buttonRow->setObjectName(QStringLiteral("pageButtons"));
    m_buttonRow->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    m_buttons->setExclusive(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_buttonRow);
    column->addWidget(m_stack, 1);

    connect(m_buttons, &QButtonGroup::idClicked, this, &SkinNotebook::setActivePage);
}

QWidget* SkinNotebook::addPage(const QString& caption, const QIcon& icon)
{
    // Taken before adding, so it is the new page's stack index and doubles as its button id.
    const int index = m_stack->count();
    auto* page = new QWidget(m_stack);
    m_stack->addWidget(page);

    auto* button = new QToolButton(m_buttonRow);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    m_buttons->addButton(button, index);
    m_buttonRow->layout()->addWidget(button);
    // The stack shows its first page as soon as it is added, so only the first button needs
    // checking, and no pageChanged is raised for it.
    if (index == 0)
        button->setChecked(true);
    return page;
}

int SkinNotebook::count() const { return m_stack->count(); }
QWidget* SkinNotebook::page(int index) const { return m_stack->widget(index); }

QToolButton* SkinNotebook::pageButton(int index) const
{
    return qobject_cast<QToolButton*>(m_buttons->button(index));
}

int SkinNotebook::activePage() const { return m_stack->currentIndex(); }

void SkinNotebook::setActivePage(int index)
{
    if (index < 0 || index >= m_stack->count())
        return;
    // Checked before the early return, so the button row matches the page even when the page does
    // not change.
    if (QAbstractButton* button = m_buttons->button(index))
        button->setChecked(true);
    if (index == m_stack->currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    emit pageChanged(index);
}

} // namespace skin
