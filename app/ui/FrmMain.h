#pragma once
// The main window: the multiple-document parent of the graphics windows, with
// the menus and the two command tool bars (one per family of structure types),
// the building-code and structure-type panels, the status bar and the band
// background. It is the receiver of the change message, and it recomputes the
// state of its commands from the project before it handles any event.
//
// Every command of the menus exists; a command whose window the program does
// not have yet stays disabled.
#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "app/ComandiProgetto.h"
#include "drawing/ui/FinestraDisegno.h"
#include "platform/TipoMsg.h"

class AreaClient;
class BarraGradiente;
class QLabel;
class QMenu;
class QToolBar;

class TfrmMain : public QMainWindow, public RicevitoreTipoMsg, private FinestraProgetto {
  Q_OBJECT

public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The file chooser of Open (false) and Save as (true); a test installs its
  // own. Empty: the program's file dialogs.
  std::function<std::optional<std::filesystem::path>(bool salva)> sceltaFile;
  // The chooser of the text to import; empty: the program's file dialog.
  std::function<std::optional<std::filesystem::path>()> sceltaFileTesto;
  // Opens a file with the desktop's program for it; false when it could not.
  // Empty: the desktop services.
  std::function<bool(const QString& percorso)> apriConShell;
  // The chooser of the seismic data sheet's file; empty: its save dialog.
  std::function<std::optional<std::filesystem::path>()> sceltaFileScheda;

  // The menu item of a command, by its name ("Nuovo1", "Azzeraanalisi1", ...),
  // and the buttons that share it.
  QAction* Azione(const QString& nome) const;
  QList<QAction*> Bottoni(const QString& nome) const;
  QMenu* Menu(const QString& nome) const;
  // The name of every command, one per menu item.
  QStringList NomiComandi() const;
  BarraGradiente* ToolBarMenu() const { return toolBarMenu_; }
  BarraGradiente* ToolBarMenu2() const { return toolBarMenu2_; }
  QLabel* PanelNormativa() const { return panelNormativa_; }
  QLabel* PanelTipologia() const { return panelTipologia_; }
  QLabel* PanelTipologia2() const { return panelTipologia2_; }
  AreaClient* Area() const { return area_; }
  ComandiProgetto& Comandi() { return comandi_; }

  void RiceviTipoMsg(int bits, int tag) override;
  // Applies the command-state rules to every item and button.
  void AggiornaStatoComandi();

protected:
  bool event(QEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  using Gestore = void (TfrmMain::*)();
  struct Comando {
    QList<QAction*> azioni;  // the menu item first, then its buttons
    bool disponibile = false;
  };

  void CreaMenu();
  void CreaBarre();
  void CreaBarraStato();
  QAction* Voce(QMenu* menu, const char* nome, const char* testo, Gestore gestore = nullptr);
  void Bottone(QToolBar* barra, const char* nome, const char* sigla, const char* suggerimento);
  void Abilita(const char* nome, bool abilitato);
  void Mostra(const char* nome, bool visibile);

  void MostraNormativa();
  void MostraTipologia();
  void AggiornaMenuTipologia();
  void AggiornaFileRecenti();
  void ApplicaSfondoBarra();
  void ClickSfondo(Qt::MouseButton bottone, Qt::KeyboardModifiers modificatori);
  void ChiudiRisultati();
  // The open list windows (soils, strata, reinforcement types and layers) read again.
  void AggiornaElenchi();
  void ApriConShell(const char* file);

  // FinestraProgetto
  std::optional<std::filesystem::path> ScegliFileDaAprire() override;
  std::optional<std::filesystem::path> ScegliFileDaSalvare() override;
  std::optional<std::filesystem::path> ScegliFileTesto() override;
  void ChiudiFinestreDati() override;
  void TipologiaCambiata() override;
  void FileCambiato() override;
  void ProgettoLetto() override;

  // Commands.
  void Nuovo1Click();
  void Apri1Click();
  void Salva1Click();
  void Salvaconnome1Click();
  void ImportafileZEF111Click();
  void Opzioniletturafile1Click();
  void Esci1Click();
  void Avviaanalisi1Click();
  void Azzeraanalisi1Click();
  void Daticolata1Click();
  void Unitadimisura1Click();
  void Conversioniunitadimisura1Click();
  void ElencoTipologieRinforzi1Click();
  void ProgettoVerificaRinforzi1Click();
  void Elencorinforzi1Click();
  void Grafica1Click();
  void Inputgrafico1Click();
  void Normativa1Click();
  void Impostaanalisisismica1Click();
  void Magliadeicentri1Click();
  void Elencoterreni1Click();
  void Stratigrafia1Click();
  void Falda1Click();
  void GeometriaTerraArmata1Click();
  void Profiloterreno1Click();
  void Carichi1Click();
  void Generali1Click();
  void Opzionianalisi1Click();
  void Combinazionidicarico1Click();
  void Elencocombinazioni1Click();
  void GestioneAccelerogrammi1Click();
  void Visualizzaerrori1Click();
  void Chiudirisultati1Click();
  void Visualizzatuttiirisultati1Click();
  static bool CompostePresenti();
  void SintesiComposte1Click();
  void Tuttelesuperfici1Click();
  void VerificheDoppioCuneo1Click();
  void Meccanismiecombinazionicritiche1Click();
  void VerificheEsterne1Click();
  void Verificheimpatti1Click();
  void Verificherinforziimpatti1Click();
  void SintesiRinforzi1Click();
  void DettagliRinforzi1Click();
  void Azzeramodelli1Click();
  void ChiudiFinestre1Click();
  void GestioneModelli1Click();
  void SintesiStatica1Click();
  void SpostamentiStatica1Click();
  void SforziRinforziStatica1Click();
  void TensioniInterfacceStatica1Click();
  void Autovalori1Click();
  void SintesiDinamica1Click();
  void SpostamentiDinamica1Click();
  void SforziRinforziDinamica1Click();
  void TensioniInterfacceDinamica1Click();
  // A written report or sheet, with the test seam or the desktop.
  bool ApriDocumento(const QString& file);
  void OpzioniAnalisiModello1Click();
  void Generarelazione1Click();
  void Formatorelazione1Click();
  void EsportadatiKANDRO1Click();
  void Temi1Click();
  void Indice1Click();
  void Richiamiteorici1Click();
  void ManualePDF1Click();
  void ConvertifileZEF111Click();
  void Informazioni1Click();
  void Riferimentiprogetto1Click();

  ComandiProgetto comandi_;
  std::map<QString, Comando> comandiMenu_;
  std::map<QString, QMenu*> menu_;
  QList<QAction*> voceRecenti_;
  QAction* separatoreFile_ = nullptr;
  AreaClient* area_ = nullptr;
  BarraGradiente* toolBarMenu_ = nullptr;
  BarraGradiente* toolBarMenu2_ = nullptr;
  BarraGradiente* toolBar1_ = nullptr;
  BottoniDisegno bottoniDisegno_;  // on toolBar1_
  QLabel* panelNormativa_ = nullptr;
  QLabel* panelTipologia_ = nullptr;
  QLabel* panelTipologia2_ = nullptr;
  QLabel* labelM_ = nullptr;
  class QProgressBar* meter_ = nullptr;
  // The first tool bar's own gradient, used while the background leaves it alone.
  int barraColore1_ = 0;
  int barraColore2_ = 0;
  int barraDirezione_ = 1;
  RicevitoreTipoMsg* ricevitorePrecedente_ = nullptr;
  bool aggiornando_ = false;
  bool pronto_ = false;  // every menu and bar exists
  bool inputGraficoAperto_ = false;  // when the data windows were last closed
};
