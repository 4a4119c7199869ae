#pragma once
// Canvas fonts realised as Qt fonts, through the installed faces of
// platform/CanvasFont.h, and the text measurer built on them.
#include <QFont>
#include <QString>

#include <string_view>

#include "platform/Canvas.h"

// The Qt font that draws `font` at a device height (sign as in TFont::Height),
// rounded to whole pixels as a device realises it.
QFont FontQt(const TFont& font, double altezza);
// The characters to draw: texts in the Symbol face become Greek letters.
QString TestoQt(const TFont& font, std::string_view testo);

class MisuratoreTestoQt final : public MisuratoreTesto {
public:
  MisuraTesto Misura(const TFont& font, double altezza, std::string_view testo) override;
};

// Makes Qt's measurer the one of every canvas that cannot measure by itself
// (metafiles). Call once after the application object exists.
void InstallaMisuratoreTestoQt();
