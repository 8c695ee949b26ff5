// A flat text button of the paging bars ("首页", "上页", ...): it looks like
// a label, takes the active colour under the pointer and greys out while
// disabled.
#pragma once

#include <QToolButton>

namespace skin {

class ButtonLabel final : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonLabel)

public:
    explicit ButtonLabel(const QString& text, QWidget* parent = nullptr);
};

} // namespace skin
