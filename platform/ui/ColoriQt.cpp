/*
 * Converts colours channel by channel in both directions; a QColor's alpha is dropped.
 */
#include "platform/ui/ColoriQt.h"

QColor ColoreQt(TColor c) { return QColor(RossoDi(c), VerdeDi(c), BluDi(c)); }

TColor ColoreWindows(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
