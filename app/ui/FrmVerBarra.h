#pragma once
// The bottom bar of the check result windows: "<<", the panel that names the
// combination (a click asks for another one), ">>" and, when asked, "Help".
// The window connects the four signals; the bar decides nothing.
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVGrid;

class BarraVerifiche : public QWidget {
  Q_OBJECT

public:
  // `nomePannello`: the panel's object name; `help`: with a "Help" button.
  BarraVerifiche(QWidget* parent, const char* nomePannello, bool help);

  void ImpostaTesto(const QString& testo);
  // The arrows and the panel (not "Help").
  void MostraNavigazione(bool visibile);

  QPushButton* precedente;
  QLabel* pannello;
  QPushButton* successiva;
  QPushButton* help = nullptr;

signals:
  void Precedente();
  void Successiva();
  void PannelloCliccato();

protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

// The choice box of an index: caption `titolo`, prompt "Indice", the current
// number (corrente + 1) proposed. The answer as an index clamped to
// 0 .. n - 1; nothing on cancel, with n <= 0, or for a text that is no
// integer (then explained in a message).
std::optional<int> ChiediIndiceVerifiche(QWidget* parent, const QString& titolo, int corrente, int n);

// The arrows of `barra` step `*combinazione` among the combinations checked,
// its panel asks `finestra`'s user for one; `aggiorna` follows each change.
void CollegaCombinazioni(BarraVerifiche* barra, QWidget* finestra, int* combinazione, std::function<void()> aggiorna);

// The read-only look of the result tables: maroon bold 9-point headers and
// black 8-point cells in Arial.
void ImpostaGrigliaVerifiche(QVGrid* griglia);
