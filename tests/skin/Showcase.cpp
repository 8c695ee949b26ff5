// Draws a sample window in the skin and every picture into one PNG:
//   skin_showcase out.png
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/CaptionBar.h"
#include "platform/skin/ImageButton.h"
#include "platform/skin/LinkLabel.h"
#include "platform/skin/MessageDialog.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/Pictures.h"
#include "platform/skin/Skin.h"
#include "platform/skin/SkinForm.h"
#include "platform/skin/SkinNotebook.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace skin;

namespace {

// Builds a frame 59 pixels high that holds two rows of controls, at y of about 6 and about 31,
// with no layout. The place lambda reparents each control to the bar and gives it an absolute
// geometry, so every x, y, width and height below is a fixed pixel position inside the bar.
QWidget* searchBar(QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setProperty("skin", QStringLiteral("panel"));
    bar->setFixedHeight(59);
    auto place = [bar](QWidget* w, int x, int y, int width, int height) {
        w->setParent(bar);
        w->setGeometry(x, y, width, height);
    };
    place(new QLabel(QStringLiteral("关键字：")), 21, 10, 48, 12);
    auto* keyword = new QComboBox;
    keyword->setEditable(true);
    keyword->setEditText(QStringLiteral("连衣裙"));
    place(keyword, 68, 6, 133, 20);
    auto* sort = new PictureComboBox;
    // Entry i gets i + 1 spaces as its text, so the entries show no words but no two of them share
    // the same text.
    for (int i = 0; i < Pictures::SortOrderCount; ++i)
        sort->addPicture(Pictures::sortOrder(i), QString(i + 1, QLatin1Char(' ')));
    place(sort, 204, 6, 133, 20);
    place(new QLabel(QStringLiteral("价格：")), 345, 10, 36, 12);
    auto* low = new SkinSpinEdit;
    place(low, 380, 6, 81, 20);
    auto* high = new SkinSpinEdit;
    // Shows the largest nine-digit value, which the spin edit keeps in full (see the spin edit
    // test), so the field is drawn at its widest content.
    high->setValue(999999999);
    place(high, 464, 6, 81, 20);
    place(new QCheckBox(QStringLiteral("消保")), 550, 9, 52, 16);
    place(new ImageButton(Pictures::searchButton()), 608, 12, 57, 31);
    place(new QLabel(QStringLiteral("信用区间：")), 9, 36, 60, 12);
    auto* from = new PictureComboBox;
    auto* to = new PictureComboBox;
    for (int i = 0; i < Pictures::CreditLevelCount; ++i) {
        from->addPicture(Pictures::creditLevel(i));
        to->addPicture(Pictures::creditLevel(i));
    }
    // Pictures::CreditLevelCount is checked to be 20 in the combo box test, so index 19 is the
    // last level. The from box keeps index 0, and the pair shows the full range from the first
    // level to the last.
    to->setCurrentIndex(19);
    place(from, 68, 31, 133, 20);
    place(to, 204, 31, 133, 20);
    place(new QLabel(QStringLiteral("所在：")), 345, 35, 36, 12);
    auto* area = new QComboBox;
    area->addItems({QStringLiteral("所有地区"), QStringLiteral("江浙沪")});
    place(area, 380, 31, 81, 20);
    auto* mode = new QComboBox;
    mode->addItems({QStringLiteral("列表显示"), QStringLiteral("大图显示")});
    place(mode, 464, 31, 81, 20);
    place(new ImageButton(Pictures::calculator()), 550, 28, 25, 25);
    place(new ImageButton(Pictures::browser()), 577, 28, 25, 25);
    return bar;
}

// Builds a row 21 pixels high. The link sits at the left, and the stretch after it pushes the page
// buttons and the page selector to the right edge.
QWidget* pagingBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(21);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* link = new LinkLabel(QStringLiteral("当前版本:20100805"));
    link->setFixedSize(121, 15);
    row->addWidget(link);
    row->addStretch(1);
    auto* first = new ButtonLabel(QStringLiteral("首页"));
    // The first-page button is disabled so that the sample also shows the disabled look of a
    // ButtonLabel.
    first->setEnabled(false);
    row->addWidget(first);
    row->addWidget(new ButtonLabel(QStringLiteral("上页")));
    auto* pages = new QComboBox;
    pages->addItems({QStringLiteral("1"), QStringLiteral("2")});
    pages->setFixedSize(36, 21);
    row->addWidget(pages);
    row->addWidget(new ButtonLabel(QStringLiteral("下页")));
    row->addWidget(new ButtonLabel(QStringLiteral("尾页")));
    return bar;
}

// Builds a fixed 944×420 client. The left column is a notebook 263 pixels wide. The right column
// stacks the search bar, the tab control (which takes all spare height) and the paging bar, with
// 3-pixel margins and spacing.
QWidget* sampleClient()
{
    auto* client = new QWidget;
    client->setFixedSize(944, 420);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(3);

    auto* book = new SkinNotebook;
    book->setFixedWidth(263);
    const QStringList captions{QStringLiteral("商品类目"), QStringLiteral("淘宝卖家"),
                               QStringLiteral("淘宝频道"), QStringLiteral("热门活动")};
    // Four captions go with pageIcon indices 0 to 3, one icon per notebook page.
    for (int i = 0; i < 4; ++i)
        book->addPage(captions[i], QIcon(Pictures::pageIcon(i)));
    // The tree is created as a child of the first page and is then placed in a margin-free layout
    // on that same page, so it fills the page.
    auto* tree = new QTreeWidget(book->page(0));
    tree->setHeaderHidden(true);
    tree->setIndentation(19);
    const QStringList names{QStringLiteral("所有类目"), QStringLiteral("女装/女士精品"),
                            QStringLiteral("书籍/杂志/报纸"), QStringLiteral("男装"),
                            QStringLiteral("箱包皮具/热销女包/男包"), QStringLiteral("饰品/流行首饰/时尚饰品新"),
                            QStringLiteral("运动鞋"), QStringLiteral("汽车/用品/配件/改装/摩托")};
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QTreeWidgetItem(tree, {names[i]});
        item->setIcon(0, QIcon(Pictures::category(i)));
        // Uses the skin's active tab caption colour for every category name.
        item->setForeground(0, activeTabCaptionColor());
    }
    // Selects the second row so that the sample shows a highlighted item.
    tree->setCurrentItem(tree->topLevelItem(1));
    auto* pageColumn = new QVBoxLayout(book->page(0));
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->addWidget(tree);
    row->addWidget(book);

    auto* main = new QWidget;
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(searchBar(main));
    auto* tabs = new SkinTabControl;
    tabs->addTab(QStringLiteral("所有类目"));
    tabs->addTab(QStringLiteral("连衣裙"));
    tabs->addTab(QStringLiteral("女装/女士精品"));
    tabs->setCurrentIndex(1);
    // Inside the tab page, a stretch comes first, so the vertical scroll bar sits against the
    // right edge.
    auto* pageRow = new QHBoxLayout(tabs->page());
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->addStretch(1);
    auto* scroll = new QScrollBar(Qt::Vertical);
    scroll->setRange(0, 418);
    // The page step is larger than the range, so the handle is long. With range 0 to 418 and step
    // 583, the handle covers about 583 / (418 + 583), or 58%, of the groove.
    scroll->setPageStep(583);
    pageRow->addWidget(scroll);
    column->addWidget(tabs, 1);
    column->addWidget(pagingBar(main));
    row->addWidget(main, 1);
    return client;
}

// Paints a 944×330 catalogue of the pictures. Each group has a label at x 8, and its pictures
// start at x 130. The variable y moves down by a fixed amount after each group, so the group
// heights below must match the grid sizes used.
QImage pictureSheet()
{
    QImage sheet(944, 330, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf9, 0xee));
    QPainter p(&sheet);
    QFont font;
    // A CJK-capable family is asked for so that the Chinese labels render. If it is not installed,
    // Qt picks a fallback font.
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(12);
    p.setFont(font);
    int y = 8;
    p.drawText(8, y + 12, QStringLiteral("排序 (103×14, 2×):"));
    for (int i = 0; i < Pictures::SortOrderCount; ++i)
        p.drawPixmap(QRect(130 + i * 160, y, 206 / 1.4, 28 / 1.4), Pictures::sortOrder(i));
    y += 24;
    for (int i = 0; i < Pictures::SortOrderCount; ++i)
        p.drawPixmap(130 + i * 160, y, Pictures::sortOrder(i));
    y += 22;
    p.drawText(8, y + 14, QStringLiteral("信用 (88×22):"));
    for (int i = 0; i < Pictures::CreditLevelCount; ++i)
        p.drawPixmap(130 + (i % 5) * 100, y + (i / 5) * 24, Pictures::creditLevel(i));
    y += 100;
    p.drawText(8, y + 12, QStringLiteral("类目 (16×16):"));
    for (int i = 0; i < Pictures::CategoryCount; ++i)
        p.drawPixmap(130 + (i % 33) * 24, y + (i / 33) * 20, Pictures::category(i));
    y += 44;
    p.drawText(8, y + 12, QStringLiteral("类目 (3×):"));
    for (int i = 0; i < 17; ++i)
        p.drawPixmap(QRect(130 + i * 52, y, 48, 48), Pictures::category(i));
    y += 56;
    p.drawText(8, y + 14, QStringLiteral("其它:"));
    p.drawPixmap(130, y, Pictures::searchButton());
    p.drawPixmap(200, y + 3, Pictures::calculator());
    p.drawPixmap(235, y + 3, Pictures::browser());
    p.drawPixmap(270, y + 7, Pictures::appIcon());
    // Each page icon is drawn twice: at its natural size, 24 pixels apart from x 300, and enlarged
    // to 48×48 from x 420.
    for (int i = 0; i < Pictures::PageIconCount; ++i) {
        p.drawPixmap(300 + i * 24, y + 7, Pictures::pageIcon(i));
        p.drawPixmap(QRect(420 + i * 52, y - 6, 48, 48), Pictures::pageIcon(i));
    }
    p.drawPixmap(QRect(640, y - 10, 114, 62), Pictures::searchButton());
    p.drawPixmap(QRect(770, y - 10, 50, 50), Pictures::calculator());
    p.drawPixmap(QRect(830, y - 10, 50, 50), Pictures::browser());
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The skin must be applied before any widget is created. Without it the program exits with
    // status 1 and writes no image.
    if (!skin::apply(app)) {
        QTextStream(stderr) << "stored skin missing\n";
        return 1;
    }
    // The first argument is the output path. Without one, the image is written to showcase.png in
    // the working directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("showcase.png");

    QWidget window;
    window.setWindowTitle(QStringLiteral("青柚导购"));
    // SkinForm puts the sample client inside the window. show and processEvents let layout and
    // polishing run, so grab captures the finished look.
    SkinForm form(&window, sampleClient());
    window.show();
    app.processEvents();
    const QPixmap windowShot = window.grab();

    // The menu is never shown. adjustSize sizes it to its actions, so grab renders it off screen
    // at its proper size.
    QMenu menu;
    menu.addAction(QStringLiteral("还原"))->setEnabled(false);
    menu.addAction(QStringLiteral("最小化"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("关闭"));
    menu.adjustSize();
    const QPixmap menuShot = menu.grab();

    // Each dialog is shown and given one processEvents pass before it is grabbed, so its layout
    // has settled. The first dialog has one OK button and the second has Yes and No.
    MessageDialog dialog({QStringLiteral("惜哉..."), QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"),
                          SkinMessage::Kind::Confirmation, SkinMessage::Buttons::Ok},
                         nullptr);
    dialog.adjustSize();
    dialog.show();
    app.processEvents();
    const QPixmap dialogShot = dialog.grab();
    MessageDialog ask({QStringLiteral("更新"), QStringLiteral("是否替换文件 qingyou？"),
                       SkinMessage::Kind::Warning, SkinMessage::Buttons::YesNo},
                      nullptr);
    ask.adjustSize();
    ask.show();
    app.processEvents();
    const QPixmap askShot = ask.grab();

    // An open picture list, a checked and a disabled control, a horizontal bar.
    QWidget extras;
    extras.resize(330, 120);
    auto* credit = new PictureComboBox(&extras);
    for (int i = 0; i < Pictures::CreditLevelCount; ++i)
        credit->addPicture(Pictures::creditLevel(i));
    credit->setGeometry(5, 5, 133, 20);
    // Limits the open list to six visible lines, so the popup capture shows a scrollable list.
    credit->setMaxVisibleItems(6);
    auto* checked = new QCheckBox(QStringLiteral("消保"), &extras);
    checked->setChecked(true);
    checked->setGeometry(150, 5, 60, 16);
    auto* disabledSpin = new SkinSpinEdit(&extras);
    disabledSpin->setEnabled(false);
    disabledSpin->setGeometry(220, 5, 81, 20);
    auto* hbar = new QScrollBar(Qt::Horizontal, &extras);
    hbar->setGeometry(150, 40, 170, 19);
    auto* off = new QScrollBar(Qt::Vertical, &extras);
    off->setEnabled(false);
    off->setGeometry(300, 62, 19, 55);
    extras.show();
    // The popup is a separate top-level window, so extras.grab does not include it. It is opened
    // here and grabbed on its own through the window of the list view.
    credit->showPopup();
    app.processEvents();
    const QPixmap extrasShot = extras.grab();
    QPixmap popupShot;
    if (QWidget* popup = credit->view()->window())
        popupShot = popup->grab();
    // The popup is closed only after both captures have been taken.
    credit->hidePopup();

    const QImage sheet = pictureSheet();
    // Total height is the window capture, a 10-pixel gap, the taller of the menu and first dialog,
    // another gap, a fixed 160 pixels for the extras row, the sheet, and a final gap. The image
    // adds 10 pixels of margin on every side.
    const int height = windowShot.height() + 10 + std::max(menuShot.height(), dialogShot.height()) + 10
        + 160 + sheet.height() + 10;
    QImage all(944 + 20, height + 20, QImage::Format_ARGB32);
    all.fill(QColor(0x90, 0x98, 0x90));
    QPainter p(&all);
    int y = 10;
    p.drawPixmap(10, y, windowShot);
    y += windowShot.height() + 10;
    p.drawPixmap(10, y, menuShot);
    p.drawPixmap(200, y, dialogShot);
    p.drawPixmap(220 + dialogShot.width(), y, askShot);
    // The second dialog sits to the right of the first but is not part of this maximum.
    y += std::max(menuShot.height(), dialogShot.height()) + 10;
    p.drawPixmap(10, y, extrasShot);
    p.drawPixmap(360, y, popupShot);
    const int extrasHeight = std::max(extrasShot.height(), popupShot.height());
    // Together with the next line, this adds exactly extrasHeight to y. The maximum term and the
    // 10-pixel gaps cancel out. For example, with extras 120 pixels high, y grows by 120 and the
    // sheet starts right under the extras row.
    y += extrasHeight - std::max(menuShot.height(), dialogShot.height()) - 10;
    y += std::max(menuShot.height(), dialogShot.height()) + 10;
    p.drawImage(10, y, sheet);
    // Ends the painter so that all drawing is finished on the image before it is saved.
    p.end();
    if (!all.save(out)) {
        QTextStream(stderr) << "cannot write " << out << "\n";
        return 1;
    }
    // The search bar and tab strip at twice the size, for checking details.
    QString zoomName = out;
    // Every ".png" in the path is replaced. For example, out.png becomes out-zoom.png.
    zoomName.replace(QStringLiteral(".png"), QStringLiteral("-zoom.png"));
    // Copies 674 columns starting at x 270 and the top 140 rows of the window capture, then scales
    // them to 1348×280, exactly twice the size in each direction. The result of this save is not
    // checked.
    windowShot.copy(270, 0, 674, 140).scaled(1348, 280).save(zoomName);
    // Prints the main output path only after the main image was written.
    QTextStream(stdout) << out << "\n";
    return 0;
}
