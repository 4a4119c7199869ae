/*
 * Puts the calculation report together and keeps track of the file it produced. ScriviRelazione
 * calls the chapter writers in document order, as the report options and the project data allow.
 * ScriviFileRelazione prepares the styles, runs it on the file chosen in the options and, on
 * success, records the file's state on disk. RelazioneDaConfermare compares that record with the
 * present file to decide whether overwriting needs a question.
 */
#include "report/Relazione.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/ProgettoModello.h"
#include "platform/LocaleC.h"
#include "model/Combinazione.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/StatusFile.h"
#include "platform/Messaggi.h"
#include "report/OpzFormato.h"
#include "report/RelazioneDatiBlocco.h"
#include "report/RelazioneDatiCarichi.h"
#include "report/RelazioneDatiCombinazioni.h"
#include "report/RelazioneDatiNormativa.h"
#include "report/RelazioneDatiTerreno.h"
#include "report/RelazioneDichiarazioniNTC.h"
#include "report/RelazioneIntestazione.h"
#include "report/RelazioneModelloSforzi.h"
#include "report/RelazioneModelloSintesi.h"
#include "report/RelazioneModelloSpostamenti.h"
#include "report/RelazioneRisultatiEsterne.h"
#include "report/RelazioneRisultatiInterne.h"
#include "report/RelazioneRisultatiSintesi.h"
#include "report/RelazioneRisultatiSuperfici.h"
#include "report/RelazioneTeoria.h"
#include "report/TestoRtf.h"

namespace fs = std::filesystem;

namespace {

// Passed with every heading, but Titolo starts a page only at level 0, so the level 1 headings
// stay in the flow.
constexpr int SALTO = 1;

void Teoria(GeneratoreRelazione& r) {
  r.Titolo("Richiami teorici", 0, SALTO);
  ScriviTeoriaSpinta(r);
  ScriviTeoriaImpattoColate(r);
  r.Titolo("Verifiche", 1, SALTO);
  ScriviTeoriaRibaltamento(r);
  ScriviTeoriaScorrimento(r);
  ScriviTeoriaCaricoLimite(r);
  ScriviTeoriaStabilitaGlobale(r);
  ScriviTeoriaVerificheInterne(r);
  ScriviTeoriaVerificheComposte(r);
  ScriviTeoriaModelloBlocchi(r);
}

void Intestazione(GeneratoreRelazione& r, const cRelazione& o) {
  if (o.CapDatiGenerali) ScriviDatiGenerali(r);
  if (o.CapNormative) ScriviNormeRiferimento(r);
}

void Dati(GeneratoreRelazione& r) {
  r.Titolo("Dati", 0, SALTO);
  ScriviDatiNormativa(r);
  ScriviTerreni(r);
  ScriviStratigrafia(r);
  ScriviProfiloTerreno(r);
  if (DatiProgetto.faldaPresente) ScriviProfiloFalda(r);
  ScriviDatiColata(r);
  ScriviTipologieRinforzo(r);
  ScriviGeometriaTerraArmata(r);
  ScriviRinforzi(r);
  ScriviCondizioniCarico(r);
  ScriviDatiSisma(r);
  ScriviOpzioniCalcolo(r);
}

void Risultati(GeneratoreRelazione& r, const cRelazione& o) {
  // The impact results and the safety summary have no option of their own: any one of the three
  // check chapters brings them in, and with none of them even the heading is left out.
  if (!o.CapVerificheEsterne && !o.CapVerificheRinforzi && !o.CapVerificheComposte) return;
  r.Titolo("Risultati", 0, SALTO);
  ScriviRisultatiImpatti(r);
  ScriviSintesiSicurezza(r);
  if (o.CapVerificheEsterne) {
    r.Titolo("Verifiche esterne", 1, SALTO);
    ScriviRisultatiSpinta(r);
    ScriviRisultantiFondazione(r);
    ScriviFattoriSuperficiGlobali(r);
    ScriviStrisceGlobali(r);
  }
  if (o.CapVerificheRinforzi) {
    r.Titolo("Verifiche interne", 1, SALTO);
    ScriviVerificheInterne(r);
  }
  // The option alone is not enough: the rotational mechanism must be enabled and the structure be
  // of type STRUTTURA_SPINTA, otherwise heading and tables are both skipped.
  if (o.CapVerificheComposte && OpzioniAnalisi.meccanismoRotazionale && DatiProgetto.tipoStruttura == STRUTTURA_SPINTA) {
    r.Titolo("Verifiche composte", 1, SALTO);
    ScriviFattoriSuperficiComposte(r);
    ScriviStrisceComposte(r);
  }
}

void RisultatiModelli(GeneratoreRelazione& r, const cRelazione& o) {
  if (o.CapitoliModello() == 0) return;
  // Each model reported is made current in turn; the user's stays current.
  const ModelloCorrenteDaParte daParte;
  r.Titolo("Risultati spostamenti", 1, SALTO);
  // Tested after the heading, so a chapter that was asked for still appears, with a line saying
  // that no surface was selected.
  if (o.ConteggioSelezioni() == 0) {
    r.Scrivi("Non è stata selezionata nessuna superficie.\\par ");
    return;
  }
  ScriviElencoModelliCalcolati(r);
  // A model gets its heading and summary as soon as one of its tables is requested; the flags
  // below then choose the tables. The last argument of the block and node tables is false for the
  // static model and true for the dynamic one.
  if (TabelleModelloStatico(o) != 0) {
    r.Titolo("Modello statico", 1, SALTO);
    ScriviSintesiModelloStatico(r);
    if (o.StatSpostBlocchi) ScriviSpostamentiBlocchi(r, false);
    if (o.StatSpostNodi) ScriviSpostamentiNodi(r, false);
    if (o.StatSforzoRinforzi) ScriviSforziRinforziStatico(r);
    if (o.StatTensioniInterfacce) ScriviTensioniInterfacce(r);
  }
  if (TabelleModelloDinamico(o) != 0) {
    r.Titolo("Modello dinamico", 1, SALTO);
    ScriviSintesiModelloDinamico(r);
    if (o.DinSpostBlocchi) ScriviSpostamentiBlocchi(r, true);
    if (o.DinSpostNodi) ScriviSpostamentiNodi(r, true);
    if (o.DinSforzoRinforzi) ScriviSforziRinforziDinamico(r);
    if (o.DinTensioniInterfacce) ScriviTensioniInterfacceDinamico(r);
  }
  if (TabelleModelloModale(o) != 0) {
    r.Titolo("Modello analisi modale", 1, SALTO);
    ScriviAnalisiModale(r);
  }
}

bool Fine(GeneratoreRelazione& r) {
  // Closes the group that the writer's constructor opened with {\rtf1. It has to precede Concludi,
  // after which nothing more is written.
  r.Scrivi("\\par}");
  return r.Concludi();
}

}  // namespace

bool ScriviRelazione(GeneratoreRelazione& r) {
  const cRelazione& o = OpzioniRelazione;
  Intestazione(r, o);
  if (o.CapMetodi) Teoria(r);
  if (o.CapDati) Dati(r);
  if (o.CapCombinazioni && !CombinazioniCalcolo.empty()) ScriviCombinazioni(r);
  // Without results the document stops after the input chapters, and the NTC declarations are left
  // out as well. It is still closed and put in place, so the function can return true.
  if (!DatiProgetto.risultatiPresenti) return Fine(r);
  Risultati(r, o);
  RisultatiModelli(r, o);
  if (o.CapNTC) ScriviDichiarazioniNTC(r);
  return Fine(r);
}

// The index counts from 0 and is printed from 1: index 0 without a name gives "Combinazione n° 1"
// underlined. An index out of range with a name requested leaves the dash with nothing after it.
void IntestazioneCombinazione(GeneratoreRelazione& r, int indice, int conNome) {
  std::string suffisso = " ";
  if (conNome && indice >= 0 && indice < static_cast<int>(CombinazioniCalcolo.size()))
    suffisso = " - " + TestoRtf(NomeCombinazione(CombinazioniCalcolo[static_cast<size_t>(indice)],
                                                 DatiProgetto.normativa, DatiProgetto.tipoStruttura));
  else if (conNome)
    suffisso = " - ";
  r.ScriviF("{\\ul Combinazione n° %d}%s\\par \\par ", indice + 1, suffisso.c_str());
}

fs::path CartellaDocumenti() {
  std::error_code ec;
  // The project's own folder comes first, then HOME when set and not empty, then the working
  // directory. The error code overloads keep a file system failure from throwing.
  if (!StatusFile.percorsoFile.empty()) return fs::absolute(StatusFile.percorsoFile, ec).parent_path();
  const char* casa = std::getenv("HOME");
  return casa && *casa ? fs::path(casa) : fs::current_path(ec);
}

fs::path PercorsoDocumento(const fs::path& nome) {
  if (nome.is_absolute()) return nome;
  // Normalised on the text alone, without looking at the disk: a/../b.rtf becomes b.rtf, and
  // symbolic links are not resolved.
  return (CartellaDocumenti() / nome).lexically_normal();
}

std::string FileRelazione() {
  // The name sits in a fixed array that may be full and unterminated, hence the bounded length.
  return PercorsoDocumento(
             std::string(OpzioniRelazione.NomeFile, strnlen(OpzioniRelazione.NomeFile, cRelazione::LunghezzaNome)))
      .string();
}

namespace {

// A file as it is on disk: written again or replaced, it is another.
struct StatoFile {
  // Device and inode tell a replaced file, size and modification time one rewritten in place; the
  // time is compared down to the nanosecond.
  dev_t disco = 0;
  ino_t nodo = 0;
  off_t dimensione = 0;
  timespec modifica {};
  bool operator==(const StatoFile& o) const {
    return disco == o.disco && nodo == o.nodo && dimensione == o.dimensione && modifica.tv_sec == o.modifica.tv_sec &&
           modifica.tv_nsec == o.modifica.tv_nsec;
  }
};

std::optional<StatoFile> Stato(const std::string& file) {
  // Any failure of stat gives no state, not only a missing file.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return StatoFile{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// The report the last "Genera" wrote, and for which project.
struct UltimaRelazione {
  int lavoro = 0;
  std::string file;
  StatoFile stato;
};
// Empty until a report has been written in this run, so a file already there at the first one
// needs confirmation.
std::optional<UltimaRelazione> ultimaRelazione;

}  // namespace

bool ScriviFileRelazione() {
  // Before the writer is constructed, because its constructor reads the styles. Styles already set
  // are left alone.
  if (!OpzFormato.StiliImpostati()) OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  const std::string file = FileRelazione();
  bool aperto = false;
  bool scritta;
  {
    RelazioneVELMO r(aperto, file, NOME_PROGRAMMA_RELAZIONE, false, 0);
    // The constructor sets aperto; when it is false no chapter is attempted.
    scritta = aperto && ScriviRelazione(r);
  }
  if (scritta) {
    // Read once the new file is in place, so that the record describes that one and not the file
    // it replaced. If the state cannot be read the earlier record remains, and the report still
    // counts as written.
    const std::optional<StatoFile> stato = Stato(file);
    if (stato) ultimaRelazione = UltimaRelazione{NumeroLavoro(), file, *stato};
  }
  return scritta;
}

bool RelazioneDaConfermare(const std::string& file) {
  const std::optional<StatoFile> stato = Stato(file);
  if (!stato) return false;
  // No question for the report this run wrote last, for the same project and path and unchanged
  // since. Saving it from a word processor changes its time, and the next generation asks.
  return !ultimaRelazione || ultimaRelazione->lavoro != NumeroLavoro() || ultimaRelazione->file != file ||
         !(ultimaRelazione->stato == *stato);
}

std::string DomandaSovrascritturaRelazione(const std::string& file) {
  return "Il file " + file + " già esiste. Sovrascriverlo ?";
}

void AnnunciaRelazione() {
  MessaggioConRisposta(FormatoC("Relazione generata nel file %s", FileRelazione().c_str()), MB_OK,
                       TITOLO_MESSAGGIO_RELAZIONE);
}

void AvvisaRelazioneNonAperta() {
  MessaggioConRisposta(FormatoC("La relazione non può essere aperta: nessun programma apre i file di questo tipo.\n"
                                "Il file si trova in %s",
                                FileRelazione().c_str()),
                       MB_OK | MB_ICONWARNING, TITOLO_MESSAGGIO_RELAZIONE);
}

bool GeneraRelazione() {
  // Nothing is announced on failure: the writer shows its own message when the file cannot be
  // opened or completed.
  if (!ScriviFileRelazione()) return false;
  AnnunciaRelazione();
  return true;
}
