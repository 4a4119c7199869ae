#pragma once
// "Elenco disegni": the drawings placed by a pager as a table (name, place on
// the paper in cm, page), with "Elimina". Modeless tool window on top of its
// owner; one at a time, kept in frmElencoDisegni. After every change it calls
// its owner back (OnModifica) so that the page is drawn again.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class IMPAGINATORE;
class QPushButton;
class QVGrid;

class TfrmElencoDisegni : public QWidget {
  Q_OBJECT

public:
  // `viste`: the names of the owner's views by view number, or none.
  TfrmElencoDisegni(QWidget* owner, int inglese, int contestoHelp, IMPAGINATORE* impaginatore,
                    const std::vector<std::string>* viste);
  ~TfrmElencoDisegni() override;

  // The rows follow the pager again.
  void Aggiorna();
  void Elimina();

  std::function<void()> OnModifica;

  QVGrid* QVGrid1;
  QPushButton* Button1;

private:
  void Carica(int colonna, int riga, QVariant& valore);
  void Modificata(int colonna, int riga);
  void Avvisa();

  int contestoHelp_;
  IMPAGINATORE* impaginatore_;
  std::optional<std::vector<std::string>> viste_;
};

extern QPointer<TfrmElencoDisegni> frmElencoDisegni;

// The preview's drawing list: shows the open one, or opens one for the pager
// (Italian, help context 0, no view names) that calls `modificato` after each
// change.
TfrmElencoDisegni* MostraElencoDisegni(QWidget* owner, IMPAGINATORE& impaginatore, std::function<void()> modificato);
// Closes the open drawing list, if any.
void ChiudiElencoDisegni();
