#pragma once
// "Calcolo Parametri Sismici": a three-page wizard over the seismic site. Page
// 1 finds the site by municipality or by its coordinates, page 2 takes the
// type of works, the use class and the nominal life, page 3 shows the grid
// points around the site and the parameters of the four limit states.
// Coordinates, type, class and lives are written into the site as they are
// edited (the opener keeps a copy for "Annulla"); the names and the limit
// states only on "Accetta", which is disabled while the site has no
// parameters. The hazard database is open while the wizard is.
#include <QString>

#include "controls/ui/DialogoModale.h"
#include "model/SismaParametri.h"
#include "model/SismaSito.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVGrid;
class QVariant;
class TQVEdit;
class TRadioG;

class TfrmCalcSisma : public DialogoModale {
  Q_OBJECT

public:
  TfrmCalcSisma(QWidget* owner, cParSisma* sito);
  ~TfrmCalcSisma() override;

  int Pagina() const { return pagina_; }
  StatoSito Stato() const { return risultato_.stato; }
  QVGrid* Griglia() const { return griglia_; }
  // The picture of the grid points (179 × 98 pixels).
  const QLabel* Schizzo() const { return schizzo_; }

  void accept() override;

private:
  QWidget* PaginaRicerca();
  QWidget* PaginaOpera();
  QWidget* PaginaParametri();
  void MostraPagina();
  void Avanti();
  void Indietro();
  void Cerca();
  void Seleziona();
  void CellaCaricata(int colonna, int riga, QVariant& valore);
  void AggiornaGriglia();
  void TipoOpera();
  void ClasseUso();
  void MostraVR();
  void CalcolaParametri();
  void DisegnaPunti();
  void MostraSemaforo();

  cParSisma* sito_;
  int databaseAperto_;
  int pagina_ = 1;
  char ricerca_[LUNGHEZZA_NOME_SISMA] = {};
  char comune_[LUNGHEZZA_NOME_SISMA] = {};
  char regione_[LUNGHEZZA_NOME_SISMA] = {};
  char provincia_[LUNGHEZZA_NOME_SISMA] = {};
  RISULTATO_SITO risultato_;

  QStackedWidget* pagine_;
  QPushButton* indietro_;
  QPushButton* avanti_;
  TQVEdit* cerca_;
  TQVEdit* campoComune_;
  TQVEdit* campoProvincia_;
  TQVEdit* campoRegione_;
  TQVEdit* latitudine_;
  TQVEdit* longitudine_;
  QVGrid* griglia_;
  TRadioG* tipo_ = nullptr;
  TRadioG* classe_ = nullptr;
  TQVEdit* vn_ = nullptr;
  QLabel* vr_ = nullptr;
  QLabel* punti_[4];
  QLabel* stato_;
  QLabel* schizzo_;
  QLabel* valori_[4][4];  // [row: TR, ag, F0, Tc*][limit state]
  QLabel* semaforo_;
};
