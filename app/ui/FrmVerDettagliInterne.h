#pragma once
// "Dettagli verifiche interne": for one design combination the maximum force
// of every reinforcement per failure mechanism and, on a page per mechanism,
// forces, resistances, safety factors and lengths; the rotational page steps
// through the compound surfaces. Frees itself when closed; at most one,
// `frmDettagliVerificheInterne`.
#include <QPointer>
#include <QWidget>

#include <array>

class BarraVerifiche;
class QTabWidget;
class QVGrid;

class TfrmDettagliVerificheInterne : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 51;
  enum Scheda : int { SCHEDA_SFORZI = 0, SCHEDA_PLANARE, SCHEDA_DOPPIO, SCHEDA_ROTAZIONALE };

  explicit TfrmDettagliVerificheInterne(QWidget* owner);
  ~TfrmDettagliVerificheInterne() override;

  void Aggiorna();
  int Combinazione() const { return comb_; }
  int Superficie() const { return superficie_; }
  QTabWidget* Pagine() const { return pagine_; }
  // The grid of a page (Scheda).
  QVGrid* Griglia(int pagina) const { return griglie_[static_cast<size_t>(pagina)]; }
  BarraVerifiche* Barra() const { return barra_; }
  BarraVerifiche* BarraSuperfici() const { return barraSuperfici_; }

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void SpostaSuperficie(int direzione);
  void ScegliSuperficie();

  int comb_ = 0;
  int superficie_ = 0;
  QTabWidget* pagine_;
  std::array<QVGrid*, 4> griglie_{};
  BarraVerifiche* barra_;
  BarraVerifiche* barraSuperfici_;
};

extern QPointer<TfrmDettagliVerificheInterne> frmDettagliVerificheInterne;

// The commands "Dettagli" and "Verifiche rinforzi impatti": the open window
// shown again, or a new one.
void MostraDettagliVerificheInterne(QWidget* principale);
