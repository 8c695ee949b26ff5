// A notebook whose pages are chosen by a row of picture buttons instead of
// tabs. Pages are plain widgets stacked under the buttons.
#pragma once

#include <QWidget>

class QButtonGroup;
class QIcon;
class QStackedWidget;
class QToolButton;

namespace skin {

class SkinNotebook final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinNotebook)

public:
    explicit SkinNotebook(QWidget* parent = nullptr);

    // Adds a page with its button; returns the page to fill.
    QWidget* addPage(const QString& caption, const QIcon& icon);
    int count() const;
    QWidget* page(int index) const;
    QToolButton* pageButton(int index) const;

    int activePage() const;
    // Shows a page; raises pageChanged when the page actually changes.
    void setActivePage(int index);

signals:
    void pageChanged(int index);

private:
    QWidget* m_buttonRow;
    QButtonGroup* m_buttons;
    QStackedWidget* m_stack;
};

} // namespace skin
