// The print preview and the printing of composed pages.
#include "drawing/ui/FrmPreview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "../SorgenteProva.h"
#include "controls/ui/QVGrid.h"
#include "drawing/Anteprima.h"
#include "drawing/ui/FrmElencoDisegni.h"
#include "drawing/ui/Stampante.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "support/ui/Griglia.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

// An A4 printer writing PDF, with a printable area of 200 x 287 mm.
void PreparaStampante(QPrinter& p, const QString& file = QString()) {
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(file);
  p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                              QPageLayout::Millimeter));
}

// Mouse events straight to the widget: no pop-up menu opens.
void Mouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton bottone = Qt::LeftButton) {
  const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bottone);
  QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), tipo == QEvent::MouseMove ? Qt::NoButton : bottone,
                premuti, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QAction* Azione(QWidget* f, const char* nome) {
  auto* a = f->findChild<QAction*>(nome);
  EXPECT_NE(a, nullptr) << nome;
  return a;
}

// Dark pixels of a rendered page, as a share of all.
double QuotaScura(const QImage& img) {
  qint64 scuri = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 200) ++scuri;
  return double(scuri) / (double(img.width()) * img.height());
}

class FrmPreview : public ::testing::Test {
protected:
  void SetUp() override {
    zoom_ = IndiceZoom;
    PreparaStampante(stampante);
    // Three drawings of 15 x 12 m: two fill the first page, the third starts the second.
    imp.disegni = {SorgenteProva::Disegno(0, 0), SorgenteProva::Disegno(1, -1), SorgenteProva::Disegno(2, 3)};
  }
  void TearDown() override { IndiceZoom = zoom_; }

  std::unique_ptr<TfrmPreview> Apri() {
    auto f = std::make_unique<TfrmPreview>(nullptr, s, imp, &stampante);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }

  // The area pixel of a page point.
  static QPoint Pixel(const TfrmPreview& f, double x, double y) {
    const QRect r = f.RettangoloPannello();
    const double k = std::min(double(r.width()) / f.LarghezzaPagina(), double(r.height()) / f.AltezzaPagina());
    return r.topLeft() - f.Area()->pos() + QPoint(int(std::lround(x * k)), int(std::lround(-y * k)));
  }

  // Prints to a PDF file with the range the print dialog would return.
  bool StampaSuPdf(TfrmPreview& f, const QString& file, int da, int a) {
    stampante.setOutputFileName(file);
    f.dialogoStampa = [da, a](QPrinter& p) {
      if (da > 0) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(da, a);
      }
      return true;
    };
    return f.StampaPagine();
  }

  QPrinter stampante{QPrinter::HighResolution};
  IMPAGINATORE imp;
  SorgenteProva s;
  MessaggiRegistrati box;
  UnitaIniziali unita;
  CartellaTemporanea cartella;
  int zoom_ = 1;
};

// Reads a PDF back: its page count, and each page rendered.
struct PdfLetto {
  int pagine = -1;
  std::vector<QImage> immagini;
};

PdfLetto LeggiPdf(const QString& file, const QString& prefisso) {
  PdfLetto r;
  QProcess info;
  info.start("pdfinfo", {file});
  if (!info.waitForFinished(30000)) return r;
  for (const QString& riga : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (riga.startsWith("Pages:")) r.pagine = riga.mid(6).trimmed().toInt();
  QProcess ppm;
  ppm.start("pdftoppm", {"-r", "40", "-png", file, prefisso});
  if (!ppm.waitForFinished(60000)) return r;
  const QFileInfo base(prefisso);
  const QStringList png = QDir(base.path()).entryList({base.fileName() + "*.png"}, QDir::Files, QDir::Name);
  for (const QString& nome : png) r.immagini.push_back(QImage(QDir(base.path()).filePath(nome)));
  return r;
}

bool StrumentiPdf() {
  return !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

TEST_F(FrmPreview, PagineDellaCartaEPannelli) {
  auto f = Apri();
  // A4 less 5 mm all round at scale 100.
  EXPECT_EQ(f->Carta().larghezzaMm, 200);
  EXPECT_EQ(f->Carta().altezzaMm, 287);
  EXPECT_EQ(f->LarghezzaPagina(), 2000);
  EXPECT_EQ(f->AltezzaPagina(), 2870);
  EXPECT_EQ(f->pannelloStato->text(), QString::fromUtf8("N° disegni 3 * N° pagine 2"));
  EXPECT_EQ(f->pannelloPagina->text(), "1");
  EXPECT_EQ(f->pannelloScala->text(), "Scala 1:100");
  ASSERT_EQ(imp.numeroPagine, 2);
  EXPECT_EQ(imp.disegni[0].pagina, 0);
  EXPECT_EQ(imp.disegni[1].pagina, 0);
  EXPECT_EQ(imp.disegni[2].pagina, 1);
  // Centred across, and each page's drawings spread over its height.
  EXPECT_DOUBLE_EQ(imp.disegni[0].posizione.x, 250);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Alto(imp.disegni[0]), -185);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Alto(imp.disegni[1]), -1485);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Alto(imp.disegni[2]), -835);
  // The first page was drawn in printer mode from the stored records.
  QApplication::processEvents();
  ASSERT_EQ(s.chiamate.size(), 2u);
  EXPECT_EQ(s.chiamate[1].disegno.vista, 1);
  EXPECT_EQ(s.chiamate[1].modo, MODO_STAMPANTE);
  SalvaSchermata(f.get(), "FrmPreview.png");

  // One empty page past the last, no further.
  for (int i = 0; i < 3; ++i) Azione(f.get(), "pagesucc")->trigger();
  EXPECT_EQ(f->PaginaCorrente(), 2);
  EXPECT_EQ(f->pannelloPagina->text(), "3");
  for (int i = 0; i < 3; ++i) Azione(f.get(), "pageprec")->trigger();
  EXPECT_EQ(f->PaginaCorrente(), 0);
}

TEST_F(FrmPreview, PassiDiScala) {
  IndiceZoom = 1;
  auto f = Apri();
  Azione(f.get(), "btM")->trigger();
  EXPECT_EQ(imp.scala, 200.0);
  EXPECT_EQ(f->LarghezzaPagina(), 4000);
  EXPECT_EQ(f->pannelloScala->text(), "Scala 1:200");
  EXPECT_DOUBLE_EQ(imp.disegni[0].posizione.x, 250);  // placed drawings keep their page positions
  IndiceZoom = 8;
  Azione(f.get(), "btM")->trigger();  // 2000 would exceed the page limit
  EXPECT_EQ(imp.scala, 200.0);
  EXPECT_EQ(IndiceZoom, 8);
  IndiceZoom = 0;
  Azione(f.get(), "btP")->trigger();
  EXPECT_EQ(imp.scala, 200.0);
}

TEST_F(FrmPreview, SelezioneTrascinamentoTagliaEIncolla) {
  auto f = Apri();
  QWidget* area = f->Area();
  // Select mode: a click selects, a second click on it clears the selection.
  Azione(f.get(), "btSelez")->trigger();
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -700));
  EXPECT_EQ(f->Selezionato(), 0);
  Mouse(area, QEvent::MouseButtonRelease, Pixel(*f, 1000, -700));
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -700));
  EXPECT_EQ(f->Selezionato(), -1);
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -2000));
  EXPECT_EQ(f->Selezionato(), 1);
  SalvaSchermata(f.get(), "FrmPreviewSelezione.png");

  // Move mode: a drag moves the drawing by the mouse's way on the page.
  Azione(f.get(), "btPan")->trigger();
  EXPECT_EQ(f->Selezionato(), -1);
  const PointR prima = imp.disegni[0].posizione;
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -700));
  Mouse(area, QEvent::MouseMove, Pixel(*f, 1200, -600));
  EXPECT_TRUE(f->pannelloPosizione->text().startsWith("X= "));
  Mouse(area, QEvent::MouseButtonRelease, Pixel(*f, 1200, -600));
  EXPECT_NEAR(imp.disegni[0].posizione.x - prima.x, 200, 10);
  EXPECT_NEAR(imp.disegni[0].posizione.y - prima.y, 100, 10);

  // Cut from page 1, paste on the empty page after the last: one page more.
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -700));
  Mouse(area, QEvent::MouseButtonRelease, Pixel(*f, 1000, -700));
  Azione(f.get(), "Taglia1")->trigger();
  EXPECT_EQ(imp.disegni[0].pagina, -1);
  EXPECT_EQ(f->Tagliato(), 0);
  Azione(f.get(), "pagesucc")->trigger();
  Azione(f.get(), "pagesucc")->trigger();
  ASSERT_EQ(f->PaginaCorrente(), 2);
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 300, -400), Qt::RightButton);
  Azione(f.get(), "Incolla1")->trigger();
  EXPECT_EQ(imp.disegni[0].pagina, 2);
  EXPECT_EQ(imp.numeroPagine, 3);
  EXPECT_NEAR(imp.disegni[0].posizione.x, 300, 10);
  EXPECT_NEAR(IMPAGINATORE::Alto(imp.disegni[0]), -400, 10);
  EXPECT_EQ(f->pannelloStato->text(), QString::fromUtf8("N° disegni 3 * N° pagine 3"));
  EXPECT_EQ(f->Tagliato(), -1);
}

TEST_F(FrmPreview, EliminaConConferma) {
  auto f = Apri();
  QWidget* area = f->Area();
  Azione(f.get(), "btSelez")->trigger();
  // The second drawing cut, then the first deleted: the cut one keeps its place in line.
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -2000));
  ASSERT_EQ(f->Selezionato(), 1);
  Azione(f.get(), "Taglia1")->trigger();
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -700));
  ASSERT_EQ(f->Selezionato(), 0);
  box.Rispondi(IDNO);
  Azione(f.get(), "btDelS")->trigger();
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Cancellare il disegno selezionato? ");
  EXPECT_EQ(imp.NumeroDisegni(), 3);
  box.Rispondi(IDYES);
  Azione(f.get(), "btDelS")->trigger();
  ASSERT_EQ(imp.NumeroDisegni(), 2);
  EXPECT_EQ(f->Selezionato(), -1);
  EXPECT_EQ(f->pannelloStato->text(), QString::fromUtf8("N° disegni 2 * N° pagine 2"));
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 500, -500), Qt::RightButton);
  Azione(f.get(), "Incolla1")->trigger();
  EXPECT_EQ(imp.disegni[0].vista, 1);
  EXPECT_EQ(imp.disegni[0].pagina, 0);

  // After "Cancella tutti" no index is left pointing at a drawing that went.
  Mouse(area, QEvent::MouseButtonPress, Pixel(*f, 1000, -700));
  Azione(f.get(), "Taglia1")->trigger();
  box.Rispondi(IDNO);
  Azione(f.get(), "btDel")->trigger();
  EXPECT_EQ(imp.NumeroDisegni(), 2);
  box.Rispondi(IDYES);
  Azione(f.get(), "btDel")->trigger();
  EXPECT_EQ(box.mostrati.back().testo, "Cancellare i disegni impaginati? ");
  EXPECT_EQ(imp.NumeroDisegni(), 0);
  EXPECT_EQ(f->Tagliato(), -1);
  Azione(f.get(), "Incolla1")->trigger();  // nothing left to paste
  // The page count shown stays as it was.
  EXPECT_EQ(f->pannelloStato->text(), QString::fromUtf8("N° disegni 0 * N° pagine 2"));
}

// The drawing list of the preview: its edits show on the page at once, and
// it closes with the preview.
TEST_F(FrmPreview, ElencoDallAnteprima) {
  auto f = Apri();
  Azione(f.get(), "btElenco")->trigger();
  ASSERT_FALSE(frmElencoDisegni.isNull());
  EXPECT_EQ(frmElencoDisegni->parentWidget(), f.get());
  ScriviInCella(frmElencoDisegni->QVGrid1, 5, 3, "3");
  EXPECT_EQ(imp.disegni[2].pagina, 2);
  EXPECT_EQ(f->pannelloStato->text(), QString::fromUtf8("N° disegni 3 * N° pagine 3"));
  f->reject();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frmElencoDisegni.isNull());
}

TEST_F(FrmPreview, OpzioniAnnullateOConfermate) {
  auto f = Apri();
  f->dialogoScala = [](IMPAGINATORE& p) {
    p.scala = 50;
    p.spaziatura = 3;
    p.riposiziona = 1;
    return false;
  };
  Azione(f.get(), "btscala")->trigger();
  EXPECT_EQ(imp.scala, 100.0);
  EXPECT_EQ(imp.spaziatura, 1.0);
  EXPECT_EQ(imp.riposiziona, 0);
  f->dialogoScala = [](IMPAGINATORE& p) {
    p.scala = 50;
    return true;
  };
  Azione(f.get(), "btscala")->trigger();
  EXPECT_EQ(f->LarghezzaPagina(), 1000);
  EXPECT_EQ(f->pannelloScala->text(), "Scala 1:50");
}

// Pages 1..2 of the sample to a PDF file: two pages, neither blank, each
// drawing of the stored record in printer mode.
TEST_F(FrmPreview, StampaDuePagineSuPdf) {
  if (!StrumentiPdf()) GTEST_SKIP() << "pdfinfo or pdftoppm missing";
  DIDASCALIA titolo;
  std::strcpy(titolo.testo, "Tavola _SCALA");
  titolo.vista = 1;  // the second page
  titolo.font.lfHeight = -60;
  std::strcpy(titolo.font.lfFaceName, "Arial");
  titolo.box = TQVRect(100, -40, 100, -40);
  imp.didascalie.Aggiungi(titolo);
  auto f = Apri();
  s.chiamate.clear();
  const QString file = QString::fromStdString((cartella / "pagine.pdf").string());
  ASSERT_TRUE(StampaSuPdf(*f, file, 1, 2));
  EXPECT_TRUE(f->Stampato());
  ASSERT_EQ(s.chiamate.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s.chiamate[i].disegno.vista, static_cast<int>(i));
    EXPECT_EQ(s.chiamate[i].modo, MODO_STAMPANTE);
  }
  EXPECT_EQ(s.chiamate[2].disegno.combinazione, 3);
  const PdfLetto pdf = LeggiPdf(file, QString::fromStdString((cartella / "pagina").string()));
  EXPECT_EQ(pdf.pagine, 2);
  ASSERT_EQ(pdf.immagini.size(), 2u);
  const QDir uscita(qEnvironmentVariable("VELMO_BINARY_DIR", "."));
  for (size_t i = 0; i < pdf.immagini.size(); ++i) {
    EXPECT_GT(QuotaScura(pdf.immagini[i]), 0.05) << "page " << i + 1;
    pdf.immagini[i].save(uscita.filePath(QString("StampaPagina%1.png").arg(i + 1)));
  }
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
  // The page caption, as stored, on the second sheet only.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
  for (int pagina : {1, 2}) {
    QProcess testo;
    testo.start("pdftotext", {"-f", QString::number(pagina), "-l", QString::number(pagina), file, "-"});
    ASSERT_TRUE(testo.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(testo.readAllStandardOutput()).contains("Tavola _SCALA"), pagina == 2) << pagina;
  }
}

// Range 2..3 of three pages: the pages of index 1 and 2, on two sheets.
TEST_F(FrmPreview, IntervalloDiPagine) {
  if (!StrumentiPdf()) GTEST_SKIP() << "pdfinfo or pdftoppm missing";
  imp.spaziatura = 20;  // 20 cm below each drawing: one per page
  auto f = Apri();
  ASSERT_EQ(imp.numeroPagine, 3);
  s.chiamate.clear();
  const QString file = QString::fromStdString((cartella / "intervallo.pdf").string());
  ASSERT_TRUE(StampaSuPdf(*f, file, 2, 3));
  ASSERT_EQ(s.chiamate.size(), 2u);
  EXPECT_EQ(s.chiamate[0].disegno.pagina, 1);
  EXPECT_EQ(s.chiamate[1].disegno.pagina, 2);
  const PdfLetto pdf = LeggiPdf(file, QString::fromStdString((cartella / "intervallo").string()));
  EXPECT_EQ(pdf.pagine, 2);
}

// The page prints at the pager's scale whatever sheet the print dialog chose:
// a drawing 160 mm wide at 1:100 is 160 mm wide on an A3 sheet too, the page
// centred on it. A sheet too narrow for the page is named first; "No" prints
// nothing.
TEST_F(FrmPreview, LaStampaTieneLaScalaSuUnAltroFoglio) {
  if (!StrumentiPdf()) GTEST_SKIP() << "pdfinfo or pdftoppm missing";
  imp.disegni = {SorgenteProva::Disegno(0, 0, 1600, 1200)};
  auto f = Apri();
  ASSERT_EQ(f->LarghezzaPagina(), 2000);
  imp.disegni[0].posizione.x = 200;  // from 20 mm to 180 mm of the page's width
  const auto foglio = [](QPageSize::PageSizeId carta, double margineLaterale) {
    return [carta, margineLaterale](QPrinter& p) {
      p.setPageLayout(QPageLayout(QPageSize(carta), QPageLayout::Portrait,
                                  QMarginsF(margineLaterale, 5, margineLaterale, 5), QPageLayout::Millimeter));
      return true;
    };
  };
  const QString a3 = QString::fromStdString((cartella / "a3.pdf").string());
  stampante.setOutputFileName(a3);
  f->dialogoStampa = foglio(QPageSize::A3, 5);
  ASSERT_TRUE(f->StampaPagine());
  EXPECT_TRUE(box.mostrati.empty());
  const PdfLetto pdf = LeggiPdf(a3, QString::fromStdString((cartella / "a3").string()));
  ASSERT_EQ(pdf.immagini.size(), 1u);
  const QImage& pagina = pdf.immagini[0];
  int sinistra = pagina.width(), destra = -1;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x)
      if (qGray(pagina.pixel(x, y)) < 200) sinistra = std::min(sinistra, x), destra = std::max(destra, x);
  const double mm = 297.0 / pagina.width();
  // A3 is 287 mm across inside its margins: the 200 mm page starts 43.5 mm in.
  EXPECT_NEAR(sinistra * mm, 5 + 43.5 + 20, 2);
  EXPECT_NEAR((destra - sinistra) * mm, 160, 2);

  // 30 mm side margins leave 150 mm across for a page of 200.
  const auto stretto = cartella / "stretto.pdf";
  stampante.setOutputFileName(QString::fromStdString(stretto.string()));
  f->dialogoStampa = foglio(QPageSize::A4, 30);
  box.Rispondi(IDNO);
  EXPECT_FALSE(f->StampaPagine());
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_NE(box.mostrati[0].testo.find("(150 x 287 mm)"), std::string::npos) << box.mostrati[0].testo;
  EXPECT_EQ(box.mostrati[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_FALSE(std::filesystem::exists(stretto));
  box.Rispondi(IDYES);
  EXPECT_TRUE(f->StampaPagine());
  EXPECT_TRUE(std::filesystem::exists(stretto));
}

TEST_F(FrmPreview, StampaAnnullataOVuota) {
  auto f = Apri();
  const auto file = cartella / "niente.pdf";
  stampante.setOutputFileName(QString::fromStdString(file.string()));
  f->dialogoStampa = [](QPrinter&) { return false; };
  EXPECT_FALSE(f->StampaPagine());
  EXPECT_FALSE(std::filesystem::exists(file));
  // No pages at all: the dialog is answered, nothing is printed.
  imp.numeroPagine = 0;
  f->dialogoStampa = [](QPrinter& p) {
    EXPECT_EQ(p.printRange(), QPrinter::AllPages);
    return true;
  };
  EXPECT_FALSE(f->StampaPagine());
  EXPECT_FALSE(std::filesystem::exists(file));
  // "Stampa" prints and closes the preview either way.
  f->dialogoStampa = [](QPrinter&) { return false; };
  Azione(f.get(), "btStampa")->trigger();
  EXPECT_FALSE(f->isVisible());
}

// A file that cannot be written is reported, not taken for a print.
TEST_F(FrmPreview, StampaNonRiuscita) {
  auto f = Apri();
  EXPECT_FALSE(StampaSuPdf(*f, QString::fromStdString((cartella / "manca" / "x.pdf").string()), 0, 0));
  EXPECT_FALSE(f->Stampato());
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Impossibile avviare la stampa.");
}

// On an empty pager the window's current drawing is placed first.
TEST_F(FrmPreview, ApriAnteprimaSuUnImpaginatoreVuoto) {
  imp.disegni.clear();
  PreparaStampante(StampanteCorrente());
  QString stato;
  QuandoAppareModale([&stato](QWidget* w) {
    auto* f = qobject_cast<TfrmPreview*>(w);
    if (f) stato = f->pannelloStato->text();
    w->close();
  });
  EXPECT_FALSE(ApriAnteprima(nullptr, s, imp));
  EXPECT_EQ(stato, QString::fromUtf8("N° disegni 1 * N° pagine 1"));
  ASSERT_EQ(imp.NumeroDisegni(), 1);
  EXPECT_EQ(imp.disegni[0].vista, s.vistaCorrente);
  EXPECT_EQ(imp.disegni[0].pagina, 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
