// "Genera relazione": the chapter check boxes, their enabling, the panel's
// double click, the file chosen, and the selection forms behind the buttons.
#include "report/ui/FrmGenRel.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "controls/ui/QVCheck.h"
#include "displacement/ui/FrmRelSpostamenti.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "report/SelezioniRelazione.h"
#include "report/ui/FrmGenRel2.h"
#include "report/ui/FrmRelOpzComb.h"
#include "report/ui/FrmRelOpzVerifiche.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoCampione.h"
#include "support/ui/Radio.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// The forms read and write the global project, options and styles. Each test gets a sample project
// and default options, and the previous state returns at the end.
class FrmGenRel : public ::testing::Test {
protected:
  void SetUp() override {
    progetto_ = std::exchange(ProgettoCorrente, campione::Crea());
    opzioni_ = OpzioniRelazione;
    formato_ = OpzFormato;
    OpzioniRelazione = cRelazione{};
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    OpzFormato = formato_;
  }

  // Finds a widget by object name, a TQVCheck unless another type is given. A miss is recorded
  // with the name looked for, and the null pointer is still returned.
  template <class T = TQVCheck>
  static T* Di(QWidget& d, const char* nome) {
    T* w = d.findChild<T*>(nome);
    EXPECT_NE(w, nullptr) << nome;
    return w;
  }

  MessaggiRegistrati messaggi_;

private:
  Progetto progetto_;
  cRelazione opzioni_;
  cOpzFormato formato_;
};

// Copies the selection into a vector, which compares with a literal list and prints well on
// failure.
std::vector<int> Voci(const Lista<int>& l) { return std::vector<int>(l.begin(), l.end()); }

TEST_F(FrmGenRel, AbilitazioniSecondoProgettoEFlag) {
  // The first case has everything enabled, the second has one combination, no results and an older
  // standard.
  const struct {
    int combinazioni;
    int risultati;
    int normativa;
  } casi[] = {{2, 1, NORMATIVA_NTC08_A2}, {1, 0, NORMATIVA_DM88_SL}};
  for (const auto& c : casi) {
    // The project is replaced first, then its standard and results flag are set, and the form is
    // built last because it works out what to enable while being constructed.
    ProgettoCorrente = campione::Crea({.combinazioni = c.combinazioni, .risultati = c.risultati != 0});
    DatiProgetto.normativa = c.normativa;
    DatiProgetto.risultatiPresenti = c.risultati;
    TfrmGenRel d;
    // Standards numbered from 2 up count as NTC for this chapter.
    const bool ntc = c.normativa >= 2;
    // Choosing among combinations needs at least two: enabled with 2, disabled with 1.
    EXPECT_EQ(Di<QPushButton>(d, "Button4")->isEnabled(), c.combinazioni > 1);
    for (const char* n : {"QVCheck5", "QVCheck6", "QVCheck7"}) EXPECT_EQ(Di(d, n)->isEnabled(), c.risultati != 0) << n;
    EXPECT_EQ(Di(d, "QVCheck8")->isEnabled(), ntc);
    EXPECT_TRUE(Di(d, "QVCheck8")->isChecked());  // disabled, its flag kept
  }
  // Clicking a chapter off disables what depends on it, at once.
  ProgettoCorrente = campione::Crea();
  TfrmGenRel d;
  // The box starts checked, so one click switches it off. The flag changes at once, QVCheck13 goes
  // with it and QVCheck18 does not depend on it.
  Di(d, "QVCheck9")->click();
  EXPECT_EQ(OpzioniRelazione.CapModelloStatico, 0);
  EXPECT_FALSE(Di(d, "QVCheck13")->isEnabled());
  EXPECT_TRUE(Di(d, "QVCheck18")->isEnabled());
  // The button belongs to the chapter of QVCheck5 and is disabled together with it.
  Di(d, "QVCheck5")->click();
  EXPECT_FALSE(Di<QPushButton>(d, "Button1")->isEnabled());
  SalvaSchermata(&d, "FrmGenRel.png");
}

TEST_F(FrmGenRel, IlDoppioClicSulPannelloSpegneICapitoliEIlProgettoNeTieneCinque) {
  {
    TfrmGenRel d;
    // The double click clears the chapter boxes in one go, but QVCheck19 and QVCheck20 are left as
    // they were.
    QTest::mouseDClick(Di<QWidget>(d, "Panel2"), Qt::LeftButton);
    EXPECT_FALSE(Di(d, "QVCheck1")->isChecked());
    EXPECT_FALSE(Di(d, "QVCheck15")->isChecked());
    EXPECT_EQ(OpzioniRelazione.CapDatiGenerali, 0);
    EXPECT_TRUE(Di(d, "QVCheck19")->isChecked());
    EXPECT_TRUE(Di(d, "QVCheck20")->isChecked());
    EXPECT_FALSE(Di<QPushButton>(d, "Button1")->isEnabled());
  }
  // The double click left chapters off in the global options, so they are reset before the second
  // form is tried.
  OpzioniRelazione = cRelazione{};
  TfrmGenRel2 d;
  EXPECT_EQ(d.findChildren<TQVCheck*>().size(), 5);
  // Opening this form is enough to switch both model chapters off; nothing has been clicked.
  EXPECT_EQ(OpzioniRelazione.CapModelloStatico + OpzioniRelazione.CapModelloDinamico, 0);
  EXPECT_EQ(OpzioniRelazione.CapNTC, 1);
  EXPECT_TRUE(OpzioniRelazione.SelModelli.Vuota());
  SalvaSchermata(&d, "FrmGenRel2.png");
}

TEST_F(FrmGenRel, FileSceltoMostratoEPercorsoTroppoLungoRifiutato) {
  TfrmGenRel d;
  // Read after the form is built, so it is the name in force just before the choice.
  const std::string prima = FileRelazione();
  // "/tmp/" and 260 letters make 265 characters, more than the form takes: it shows a message and
  // keeps the earlier name.
  fs::path scelto = fs::path("/tmp") / std::string(260, 'r');
  // The path is captured by reference, so assigning it again below changes the next answer.
  d.sceltaFile = [&] { return std::optional<fs::path>(scelto); };
  d.Button9Click();
  ASSERT_EQ(messaggi_.mostrati.size(), 1u);
  EXPECT_EQ(messaggi_.mostrati[0].testo, MSG_NOME_FILE_RELAZIONE_LUNGO);
  EXPECT_EQ(FileRelazione(), prima);

  // The accented letter checks that a name outside ASCII reaches both the stored path and the
  // label unchanged.
  scelto = "/tmp/relazione è.rtf";
  d.Button9Click();
  EXPECT_EQ(FileRelazione(), scelto.string());
  EXPECT_EQ(Di<QLabel>(d, "LNomef")->text().toStdString(), scelto.string());
}

TEST_F(FrmGenRel, SelezioneCombinazioni) {
  TfrmGenRel d;  // sizes the list to the project's two combinations
  TfrmRelOpzComb f;
  auto* lista = f.findChild<QListWidget*>();
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->item(1)->text().toStdString(), "Combinazione n° 2");
  // The list can be used only after "Seleziona" is chosen.
  EXPECT_FALSE(lista->isEnabled());
  VoceRadio(&f, " Combinazioni da stampare ", "Seleziona")->click();
  EXPECT_EQ(OpzioniRelazione.ModoCombinazioni, 1);
  // One entry for each combination, none ticked yet.
  EXPECT_EQ(Voci(OpzioniRelazione.SelCombinazioni), (std::vector<int>{0, 0}));
  EXPECT_TRUE(lista->isEnabled());
  f.Button1Click();
  ASSERT_EQ(messaggi_.mostrati.size(), 1u);
  EXPECT_EQ(messaggi_.mostrati[0].testo,
            "Attenzione!!\nNessuna combinazione selezionata. Non ci sono risultati da stampare.");
  // An empty selection is announced but not refused: the form closes as accepted all the same.
  EXPECT_EQ(f.result(), QDialog::Accepted);

  // A new form takes its state from the options, so the "Seleziona" mode chosen in the first one
  // still holds. Ticking the second entry gives {0, 1}.
  TfrmRelOpzComb g;
  g.findChild<QListWidget*>()->item(1)->setCheckState(Qt::Checked);
  g.Button1Click();
  EXPECT_EQ(Voci(OpzioniRelazione.SelCombinazioni), (std::vector<int>{0, 1}));
  // Still the single message from before: with one combination ticked there is nothing to
  // announce.
  EXPECT_EQ(messaggi_.mostrati.size(), 1u);
  SalvaSchermata(&g, "FrmRelOpzComb.png");
}

TEST_F(FrmGenRel, SelezioneCerchi) {
  TfrmGenRel d;
  TfrmRelOpzVerificheE e;
  // "Tutti" ticks both circles of the sample straight away.
  VoceRadio(&e, " Cerchi da stampare ", "Tutti")->click();
  EXPECT_EQ(Voci(OpzioniRelazione.SelCerchiEsterni), (std::vector<int>{1, 1}));
  VoceRadio(&e, " Cerchi da stampare ", "Cerchio con FS minore")->click();
  EXPECT_EQ(Voci(OpzioniRelazione.SelCerchiEsterni), (std::vector<int>{1, 1}));  // ticks kept...
  e.Button1Click();
  EXPECT_EQ(Voci(OpzioniRelazione.SelCerchiEsterni), (std::vector<int>{0, 0}));  // ... until accepted
  // The ticks are now all zero, yet no warning is due, because this mode does not print from the
  // ticked list.
  EXPECT_TRUE(messaggi_.mostrati.empty());

  TfrmRelOpzVerificheC c;
  // Each form has its own list flag: the click sets the one for compound circles and leaves the
  // external one at 0.
  c.findChild<TQVCheck*>()->click();
  EXPECT_EQ(OpzioniRelazione.ElencoFsComposte, 1);
  EXPECT_EQ(OpzioniRelazione.ElencoFsEsterne, 0);
  VoceRadio(&c, " Cerchi da stampare ", "Seleziona")->click();
  c.Button1Click();
  ASSERT_EQ(messaggi_.mostrati.size(), 1u);
  EXPECT_EQ(messaggi_.mostrati[0].testo,
            "Attenzione!!\nNessun cerchio selezionato per la stampa delle verifiche interne.");
  SalvaSchermata(&c, "FrmRelOpzVerificheC.png");
}

TEST_F(FrmGenRel, OpzioniSpostamentiAnnullaTieneLeSpunte) {
  // The accelerograms must be in place before TfrmGenRel is built, since its selection gets one
  // entry for each.
  ElencoAccelerogrammi = campione::Accelerogrammi({"sisma-a.acc", "sisma-b.acc"});
  TfrmGenRel d;  // sizes the accelerogram selection
  TfrmRelSpostamenti f;
  // The accelerograms are in the second list of the form.
  auto* acc = f.findChildren<QListWidget*>().at(1);
  ASSERT_EQ(acc->count(), 2);
  EXPECT_EQ(acc->item(1)->text().toStdString(), "sisma-b.acc");
  // The tick is written to the options at once, which is why the rejection below does not undo it.
  acc->item(1)->setCheckState(Qt::Checked);
  SalvaSchermata(&f, "FrmRelSpostamenti.png");
  f.reject();
  EXPECT_EQ(Voci(OpzioniRelazione.SelAccelerogrammi), (std::vector<int>{0, 1}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
