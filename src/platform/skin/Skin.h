// The stored skin: one style sheet compiled into the resources, applied to
// the whole application at start-up, plus the few colours that code outside
// the style sheet draws with (tree rows, the seller list page).
#pragma once

#include <QColor>
#include <QString>

class QApplication;

namespace skin {

// Loads the stored skin from the resources and sets it on the application,
// together with the skin's fallback font. Returns false when the resource is
// missing (the program then runs with the platform's own look).
bool apply(QApplication& app);

// The stored skin's style sheet text (empty when the resource is missing).
QString styleSheet();

// Caption colour of the selected tab of a tab strip that has no focus; the
// category tree and the seller list write their ordinary text in it.
QColor activeTabCaptionColor();

// Background the category icons are drawn on.
QColor categoryIconBackground();

// The skin's main colours, for pictures drawn in the same look.
QColor accentColor();      // the 青柚 green of bars and buttons
QColor accentDarkColor();  // borders and pressed states

} // namespace skin
