/*
 * Lets the user pick the display units, with radio groups bound straight to the fields of
 * UnitaAttive(). ComandoUnitaMisura copies the record, runs the dialog and compares the two
 * afterwards; only on a difference does it send the program message and then EventoUnitaCambiate
 * to the top-level windows. The dialog's result is ignored, since clicks have already changed the
 * units.
 */
#include "controls/ui/FrmUmisura.h"

#include <QApplication>
#include <QGridLayout>
#include <QTabWidget>

#include "controls/Unita.h"
#include "controls/ui/RadioG.h"
#include "platform/TipoMsg.h"

namespace {

// The order follows the columns of the unit tables, as the chosen position is the unit index:
// POLLICI is 5, the inch column.
const QStringList VOCI_LUNGHEZZE = {"METRI [m]",  "CENTIMETRI [cm]", "MILLIMETRI[mm]",
                               "YARD [Yrd]", "PIEDI [ft]",      "POLLICI [inch]"};
const QStringList VOCI_FORZE = {"KILOGRAMMI [kg]",  "TONNELLATE [T]", "kiloNewton [kN] ",  "Newton [N]",
                           "MegaNewton [MN] ", "libbre [lb]",    "Kilolibbre [Kips]"};
const QStringList VOCI_ANGOLI = {"Gradi", "Radianti", "Pendenze %"};
const QStringList VOCI_PRESSIONI = {"Kg/cmq ",
                               "Kg/mq ",
                               "Tonn/mq",
                               "N/cmq",
                               "Newton/mmq [N/mmq]",
                               "Pascal  [Pa]",
                               "kiloPascal [kPa]       (kN/mq)",
                               "MegaPascal [MPa]  (MN/mq)",
                               "libbre/pollice quadro [lb/inchq]",
                               "libbre/piede quadro [lb/ftq]"};

// Compares field by field; an index added to UNITA_MISURA must be added here too, or its change
// goes unnoticed.
bool Uguali(const UNITA_MISURA& a, const UNITA_MISURA& b) {
  return a.L1 == b.L1 && a.L2 == b.L2 && a.L3 == b.L3 && a.F1 == b.F1 && a.F2 == b.F2 && a.P1 == b.P1 &&
         a.P2 == b.P2 && a.ANG == b.ANG;
}

}  // namespace

TfrmUmisura::TfrmUmisura(QWidget* owner)
    : DialogoModale(owner, QString::fromUtf8("Unit\u00E0 di misura"), CONTESTO_HELP), pagine_(new QTabWidget(this)) {
  struct Gruppo {
    int pagina;
    const char* titolo;
    int32_t* voce;
    const QStringList* voci;
  };
  const Gruppo gruppi[] = {
      {0, "Lunghezza 1", &UnitaAttive().L1, &VOCI_LUNGHEZZE}, {0, "Lunghezza 2", &UnitaAttive().L2, &VOCI_LUNGHEZZE},
      {0, "Lunghezza 3", &UnitaAttive().L3, &VOCI_LUNGHEZZE}, {1, "Forze 1", &UnitaAttive().F1, &VOCI_FORZE},
      {1, "Forze 2", &UnitaAttive().F2, &VOCI_FORZE},         {1, "Angoli", &UnitaAttive().ANG, &VOCI_ANGOLI},
      {2, "Pressioni 1", &UnitaAttive().P1, &VOCI_PRESSIONI}, {2, "Pressioni 2", &UnitaAttive().P2, &VOCI_PRESSIONI},
  };
  QGridLayout* righe[3];
  for (int p = 0; p < 3; ++p) {
    static const char* const titoli[] = {"Lunghezze", "Forze ed Angoli", "Pressioni e Tensioni"};
    auto* pagina = new QWidget(pagine_);
    righe[p] = new QGridLayout(pagina);
    pagine_->addTab(pagina, titoli[p]);
  }
  for (const Gruppo& g : gruppi) {
    QGridLayout* riga = righe[g.pagina];
    auto* r = new TRadioG(riga->parentWidget());
    r->setTitle(g.titolo);
    r->SetItems(*g.voci);
    r->SetInitItem(0);
    r->SetVar(g.voce, 1);
    // count() is the number of groups already on the page, hence the next free column: 0, 1 and 2
    // for the three lengths.
    riga->addWidget(r, 0, riga->count(), Qt::AlignTop);
  }
  pagine_->setCurrentIndex(0);
  Corpo()->addWidget(pagine_);
}

QEvent::Type EventoUnitaCambiate() {
  // registerEventType gives a new number at each call; the static keeps the first, so sender and
  // handlers compare the same type.
  static const auto tipo = static_cast<QEvent::Type>(QEvent::registerEventType());
  return tipo;
}

bool ComandoUnitaMisura(QWidget* principale) {
  // A copy: the dialog edits the active record itself, so a reference would never differ from it.
  const UNITA_MISURA prima = UnitaAttive();
  {
    // The inner block destroys the dialog before the windows are notified.
    TfrmUmisura d(principale);
    d.exec();
  }
  if (Uguali(prima, UnitaAttive())) return false;
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QEvent e(EventoUnitaCambiate());
    QApplication::sendEvent(w, &e);
  }
  return true;
}
