#pragma once
// "Risultati Verifiche interne (sintesi)": per reinforcement the governing
// safety factors of one design combination, with the mechanism that governs
// each, over a summary of required, computed and minimum values. Stays on
// top, frees itself when closed; at most one, `frmSintesiRisultatiInterni`.
#include <QPointer>
#include <QWidget>

class BarraVerifiche;
class QVGrid;

class TfrmSintesiRisultatiInterni : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 54;

  explicit TfrmSintesiRisultatiInterni(QWidget* owner);
  ~TfrmSintesiRisultatiInterni() override;

  void Aggiorna();
  int Combinazione() const { return comb_; }
  QVGrid* Rinforzi() const { return rinforzi_; }
  QVGrid* Riepilogo() const { return riepilogo_; }
  BarraVerifiche* Barra() const { return barra_; }

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  int comb_ = 0;
  QVGrid* rinforzi_;
  QVGrid* riepilogo_;
  BarraVerifiche* barra_;
};

extern QPointer<TfrmSintesiRisultatiInterni> frmSintesiRisultatiInterni;

// The command "Sintesi" of the internal checks: the open window shown again, or a new one.
void MostraSintesiVerificheInterne(QWidget* principale);
