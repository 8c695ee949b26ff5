// A fixed-list combo box whose items are pictures (with an optional
// caption), each shown at its own size in the box and in the list.
#pragma once

#include <QComboBox>
#include <QPixmap>

namespace skin {

class PictureComboBox final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureComboBox)

public:
    explicit PictureComboBox(QWidget* parent = nullptr);

    // The first picture fixes the icon size of the box.
    void addPicture(const QPixmap& picture, const QString& caption = {});
};

} // namespace skin
