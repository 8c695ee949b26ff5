/*
 * An integer spin box from 0 to 999999999 with accelerated arrows, whose line edit takes at most
 * nine characters by default.
 */
#include "platform/skin/SkinSpinEdit.h"

#include <QLineEdit>

namespace skin {

SkinSpinEdit::SkinSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(0, 999999999);
    setSingleStep(1);
    setMaxLength(9);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(true);
}

void SkinSpinEdit::setMaxLength(int digits)
{
    lineEdit()->setMaxLength(digits);
}

} // namespace skin
