// Drawing of the cells, the headers and the row headings, and the four
// pictures of check boxes, drop-down arrows and buttons.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "controls/ui/PanelColor.h"
#include "controls/ui/QVGrid.h"
#include "controls/ui/QVGridInterni.h"

namespace {

// These numbers index immagini_, and callers of the public Immagine(i) use them too. The array has
// four places, so another picture also needs a larger array.
enum { IMG_CHECK_SI = 0, IMG_CHECK_NO = 1, IMG_FRECCIA = 2, IMG_BOTTONE = 3 };

// The fixed cells: header row and row-heading column.
void SfondoFisso(QPainter& p, const QRect& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xFA, 0xFA, 0xFA));
  g.setColorAt(1, QColor(0xDC, 0xDC, 0xDC));
  p.fillRect(r, g);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawLine(r.topRight(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.bottomRight());
}

// The half-pixel coordinates make the one-pixel outline fill whole pixels under antialiasing.
// DrawCellContent centres the picture by subtracting 8, half of the 16 set here.
QPixmap Casella(bool spuntata) {
  QPixmap px(16, 16);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 2.5, 11, 11));
  if (spuntata) {
    QPen pen(Qt::black, 2);
    p.setPen(pen);
    p.drawPolyline(QList<QPointF>{{4.5, 8}, {7, 10.5}, {11.5, 5}});
  }
  return px;
}

// The dark edges are drawn after the white ones, so the top-right and bottom-left corner pixels,
// which both share, end up dark.
QPixmap Pulsante(int larghezza, int altezza) {
  QPixmap px(larghezza, altezza);
  px.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&px);
  p.setPen(Qt::white);
  p.drawLine(0, 0, larghezza - 1, 0);
  p.drawLine(0, 0, 0, altezza - 1);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(larghezza - 1, 0, larghezza - 1, altezza - 1);
  p.drawLine(0, altezza - 1, larghezza - 1, altezza - 1);
  return px;
}

QPixmap Freccia() {
  QPixmap px = Pulsante(16, 14);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{4.5, 5.5}, {11.5, 5.5}, {8, 9.5}}));
  return px;
}

QPixmap BottoneConPunti() {
  QPixmap px = Pulsante(14, 14);
  QPainter p(&px);
  // Each dot is two pixels wide with one pixel between: columns 3-4, 6-7 and 9-10.
  for (int x : {4, 7, 10}) p.fillRect(x - 1, 9, 2, 2, Qt::black);
  return px;
}

}  // namespace

void QVGrid::CreaImmagini() {
  immagini_[IMG_CHECK_SI] = Casella(true);
  immagini_[IMG_CHECK_NO] = Casella(false);
  immagini_[IMG_FRECCIA] = Freccia();
  immagini_[IMG_BOTTONE] = BottoneConPunti();
}

// Here y is the top of the text line, and the ascent turns it into the baseline. The font must
// already be set on the painter, because the widths are measured with it. For a cell at left 0,
// 100 wide, and a text of 40, centring starts at 49 - 20 = 29 and right alignment at 100 - 4 - 40
// = 56. Text that is too long is not shortened; the callers' clip cuts it.
void QVGrid::ScriviAllineato(QPainter& p, const QString& testo, const QRect& r, int allineamento, int y) {
  const QFontMetrics fm(p.font());
  const int base = y + fm.ascent();
  const int destra = r.left() + r.width();
  switch (allineamento) {
    case ALLINEA_CENTRO:
      p.drawText(r.left() + (r.width() - 2) / 2 - fm.horizontalAdvance(testo) / 2, base, testo);
      break;
    case ALLINEA_DESTRA:
      p.drawText(destra - 4 - fm.horizontalAdvance(testo), base, testo);
      break;
    default:
      p.drawText(r.left() + 5, base, testo);
      break;
  }
}

void QVGrid::DisegnaCella(QPainter& p, const QRect& r, int col, int row, bool corrente) {
  if (!Valida(col) || !colonne_[col].Visibile) return;
  inDisegno_ = true;
  p.save();
  if (OnDrawCell) OnDrawCell(this, col, row, r, p);
  QVariant v;
  // Without data rows the one row shown has no record behind it, so the form is not asked and v
  // stays invalid, which leaves only the background.
  if (nDati_ > 0 && OnCellLoaded) {
    OnCellLoaded(this, col, row, v);
    const int tipo = colonne_[col].Tipo;
    // The form gives an index for these two kinds, and the drawing needs the item's text. The
    // validity test matters because toInt() on an invalid value gives 0, which would pass for a
    // real index.
    if ((tipo == COL_COMBO || tipo == COL_LISTA) && v.isValid()) v = TestoVoce(col, row, v.toInt());
  }
  DrawCellContent(p, col, row, r, v);
  // Drawn after the content, whose background fill would otherwise cover it. The rectangle shrinks
  // by one because drawRect's outline reaches one pixel past the width and height.
  if (corrente) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.restore();
  inDisegno_ = false;
}

void QVGrid::DrawCellContent(QPainter& p, int col, int /*row*/, const QRect& r, const QVariant& v) {
  if (!Valida(col)) return;
  const TQVGridColumn& c = colonne_[col];
  if (!c.Visibile) return;
  // Filled before the test for an empty value, so that empty cells still get their colour.
  p.fillRect(r, ColoreQt(c.ColoreCella.value_or(c.Sfondo)));
  // An empty value also drops the picture: no check box, arrow or button appears. A numeric 0 is
  // not empty and is drawn.
  if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) return;
  TColor colore = c.ColoreTesto;
  if (!c.FontTesto.Vuoto()) {
    p.setFont(c.FontTesto.Font());
    colore = c.FontTesto.Colore;
  } else {
    p.setFont(font());
  }
  // Colour priority: ColoreFont unless clNone, then the text font's colour, then ColoreTesto.
  if (c.ColoreFont != clNone) colore = c.ColoreFont;
  p.setPen(ColoreQt(colore));
  const QFontMetrics fm(p.font());
  const int y = r.top() + (r.height() - fm.height()) / 2;
  const int destra = r.left() + r.width();
  const int mezzo = r.top() + r.height() / 2;
  p.save();
  p.setClipRect(r);
  switch (c.Tipo) {
    case COL_EDIT:
      ScriviAllineato(p, ConvertDataToGrid(col, v), r, c.AllineamentoTesto, y);
      break;
    case COL_CHECK:
      // Any nonzero number counts as checked, so -1 and 0.5 do too.
      p.drawPixmap(r.left() + r.width() / 2 - 8, mezzo - 8,
                   immagini_[v.toDouble() != 0 ? IMG_CHECK_SI : IMG_CHECK_NO]);
      break;
    case COL_COMBO:
    case COL_LISTA:
      ScriviAllineato(p, v.toString(), r, c.AllineamentoTesto, y);
      // Drawn after the text, so a long entry runs under the arrow. With the cell's edge at 100 it
      // covers 80 to 95.
      p.drawPixmap(destra - 20, mezzo - 7, immagini_[IMG_FRECCIA]);
      break;
    case COL_BOTTONE:
      p.drawText(r.left() + 5, y + fm.ascent(), v.toString());
      p.drawPixmap(destra - 14, mezzo - 7, immagini_[IMG_BOTTONE]);
      break;
  }
  p.restore();
}

void QVGrid::DrawHeader(QPainter& p, int col, const QRect& r) {
  SfondoFisso(p, r);
  if (!Valida(col) || !colonne_[col].Visibile) return;
  const TQVGridColumn& c = colonne_[col];
  int punti = font().pointSize();
  if (!c.FontIntestazione.Vuoto()) {
    p.setFont(c.FontIntestazione.Font());
    p.setPen(ColoreQt(c.FontIntestazione.Colore));
    punti = c.FontIntestazione.Dimensione;
  } else {
    p.setFont(font());
    p.setPen(ColoreQt(c.ColoreTesto));
  }
  p.save();
  p.setClipRect(r);
  // The top margin is a quarter of the point size in whole pixels: 10 points give 2. pointSize()
  // is -1 for a font sized in pixels, and max() turns that into no margin.
  ScriviAllineato(p, TestoIntestazione(col), r, c.AllineamentoIntestazione, r.top() + std::max(punti, 0) / 4);
  p.restore();
}

void QVGrid::DisegnaIntestazioneRiga(QPainter& p, int row, const QRect& r) {
  SfondoFisso(p, r);
  if (row != rigaCorrente_) return;
  // The dot's radius follows the column width: 20 gives 5, while 10 or less gives 2.
  const double raggio = larghezzaCol0_ > 10 ? larghezzaCol0_ / 4.0 : 2.0;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0), raggio, raggio);
}

DelegatoQVGrid::DelegatoQVGrid(QVGrid* griglia) : QStyledItemDelegate(griglia), griglia_(griglia) {}

void DelegatoQVGrid::paint(QPainter* p, const QStyleOptionViewItem& opzioni, const QModelIndex& i) const {
  // Model indexes count from 0 and the grid's data cells from 1, so index (0, 0) is column 1, row
  // 1.
  griglia_->DisegnaCella(*p, opzioni.rect, i.column() + 1, i.row() + 1,
                         opzioni.state.testFlag(QStyle::State_HasFocus));
}

IntestazioneQVGrid::IntestazioneQVGrid(Qt::Orientation o, QVGrid* griglia) : QHeaderView(o, griglia), griglia_(griglia) {}

void IntestazioneQVGrid::paintSection(QPainter* p, const QRect& r, int sezione) const {
  // DrawHeader and DisegnaIntestazioneRiga change the font, pen and render hints without restoring
  // them all, so the state is kept here for the next section.
  p->save();
  if (orientation() == Qt::Horizontal)
    griglia_->DrawHeader(*p, sezione + 1, r);
  else
    griglia_->DisegnaIntestazioneRiga(*p, sezione + 1, r);
  p->restore();
}
