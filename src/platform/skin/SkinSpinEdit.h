// An integer spin edit: range, step and the most digits typed.
#pragma once

#include <QSpinBox>

namespace skin {

class SkinSpinEdit final : public QSpinBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinSpinEdit)

public:
    explicit SkinSpinEdit(QWidget* parent = nullptr);

    // Caps the number of characters the edit takes (9 keeps 999999999).
    void setMaxLength(int digits);
};

} // namespace skin
