#include "platform/skin/Skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>

// Static libraries drop their resources unless something references them.
static void loadSkinResources()
{
    Q_INIT_RESOURCE(skin);
}

namespace skin {

QString styleSheet()
{
    loadSkinResources();
    QFile file(QStringLiteral(":/skin/skin.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool apply(QApplication& app)
{
    const QString sheet = styleSheet();
    if (sheet.isEmpty())
        return false;
    // Arial first where installed; the CJK face supplies the Chinese glyphs.
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("WenQuanYi Zen Hei"),
                      QStringLiteral("Sans Serif")});
    font.setPixelSize(12);
    app.setFont(font);
    app.setStyleSheet(sheet);
    return true;
}

QColor activeTabCaptionColor() { return QColor(0x1f, 0x5c, 0x24); }
QColor categoryIconBackground() { return QColor(138, 238, 148); }
QColor accentColor() { return QColor(0x6a, 0xb8, 0x3c); }
QColor accentDarkColor() { return QColor(0x3f, 0x83, 0x22); }

} // namespace skin
