/*
 * A read-only combo box whose items are icons made from the given pixmaps.
 */
#include "platform/skin/PictureComboBox.h"

#include <QAbstractItemView>
#include <QIcon>

namespace skin {

PictureComboBox::PictureComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void PictureComboBox::addPicture(const QPixmap& picture, const QString& caption)
{
    // Only the first picture sets the icon size; later pictures of other sizes do not change it.
    if (count() == 0)
        setIconSize(picture.size());
    addItem(QIcon(picture), caption);
}

} // namespace skin
