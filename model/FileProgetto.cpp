#include "model/FileProgetto.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/FlussoBinario.h"
#include "model/FileProgettoArray.h"
#include "model/ProgettoConteggi.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

INTESTAZIONE_FILE IntestazioneFile;
OPZIONI_LETTURA OpzioniLettura;

namespace {

using file_progetto::LeggiArray;

// The smallest record each array item takes in the file, to check a count
// against the bytes left before anything is allocated for it.
constexpr size_t MinimoCombinazione = cCOMBINAZIONE::DimensioneTestata;

// Shape of the slip surfaces and stability method that older files paired
// with an analysis no longer offered.
constexpr int32_t FormaCerchio = 1;
constexpr int32_t MetodoJanbu = 2;
constexpr int32_t FormaNessuna = 0;
constexpr int32_t MetodoNessuno = -1;

bool MagicoValido(const uint8_t* dati) {
  const char* testo = reinterpret_cast<const char*>(dati);
  const std::string_view magico(testo, strnlen(testo, ByteMagico));
  return magico == MagicoVelmo14 || magico == MagicoVelmo12;
}

// A version date that is a real day; whether this program knows its layout
// is a separate question.
bool DataReale(int32_t v) {
  if (v <= 0) return false;
  using namespace std::chrono;
  return year_month_day{year(v / 10000), month(static_cast<unsigned>(v / 100 % 100)),
                        day(static_cast<unsigned>(v % 100))}.ok();
}

// Every record after the header up to the results section, in file order.
bool LeggiDati(LettoreBinario& r, Progetto& p, int32_t v) {
  DATI_PROGETTO& d = p.dati;
  if (!p.datiGenerali.Leggi(r) || !p.unita.Leggi(r) || !d.Leggi(r)) return false;
  // Values that select tables and branches everywhere: anything else is damage.
  if (d.normativa < NORMATIVA_DM88_TA || d.normativa > NORMATIVA_NTC18 || d.tipoStruttura < STRUTTURA_SPINTA ||
      d.tipoStruttura > STRUTTURA_IMPATTO_MASSI || d.risultatiPresenti < 0 || d.risultatiPresenti > 1 ||
      d.numeroErrori < 0)
    return false;
  if (v >= DataDatiColata && !p.colata.Leggi(r)) return false;
  // Counts that build lists value by value when drawn: beyond what the dialogs
  // allow they can only be damage.
  if (p.colata.numeroColate < 0 || p.colata.numeroColate > MASSIMO_COLATE) return false;
  // The impact barriers are checked under the old codes only.
  if (d.tipoStruttura != STRUTTURA_SPINTA) d.normativa = NORMATIVA_DM88_TA;

  if (!p.profiloMonte.Leggi(r)) return false;
  if (!LeggiTipologie(r, d.numeroTipologie, v, p.tipologie)) return false;
  if (!p.opzioniRinforzi.Leggi(r) || !p.opzioniGrafiche.Leggi(r) || !p.fontDisegno.Leggi(r)) return false;

  if (v >= DataListeDidascalie) {
    if (!LeggiListaDidascalie(p.didascalieGrafica, r) || !LeggiListaDidascalie(p.didascalieInput, r)) return false;
  } else {
    // Older files keep their captions in one area counted by the drawing
    // options; they are skipped.
    const int32_t n = p.opzioniGrafiche.DidascalieVecchioFormato;
    if (n > 0 && (!r.ContoValido(n, DimensioneDidascaliaVecchia) ||
                  !r.Salta(static_cast<size_t>(n) * DimensioneDidascaliaVecchia)))
      return false;
  }

  if (!p.terraArmata.Leggi(r, d.numeroTipologie, d.numeroTerreni)) return false;
  d.numeroRinforzi = p.terraArmata.NumeroRinforzi();

  if (!LeggiArray(r, d.numeroTerreni, TERRENO::DIMENSIONE_FILE, p.terreni,
                  [&](TERRENO& t) { return t.Leggi(r); }))
    return false;
  if (!LeggiArray(r, d.numeroStrati, cSuperficie::Dimensione, p.strati,
                  [&](cSuperficie& s) { return s.Leggi(r, d.numeroTerreni); }))
    return false;
  if (!p.profiloFalda.Leggi(r)) return false;
  if (!LeggiArray(r, d.numeroCarichi, CaricoProfilo::Dimensione, p.carichi,
                  [&](CaricoProfilo& c) { return c.Leggi(r); }))
    return false;
  if (!LeggiArray(r, d.numeroCondizioni, CondizioneCarico::Dimensione, p.condizioni,
                  [&](CondizioneCarico& c) { return c.Leggi(r); }))
    return false;
  p.capacitaCondizioni = d.numeroCondizioni;
  // The loads come before their conditions in the file.
  for (const CaricoProfilo& c : p.carichi)
    if (c.condizione < 0 || c.condizione >= d.numeroCondizioni) return false;
  const int nCondizioni = d.numeroCondizioni;
  if (!LeggiArray(r, d.numeroCombinazioniBase, MinimoCombinazione, p.combinazioniBase,
                  [&](cCOMBINAZIONE& c) { return c.Leggi(r, nCondizioni); }))
    return false;
  if (!LeggiArray(r, d.numeroCombinazioni, MinimoCombinazione, p.combinazioniCalcolo,
                  [&](cCOMBINAZIONE& c) { return c.Leggi(r, nCondizioni); }))
    return false;

  if (!p.coeffStatici.LeggiVersione(r, v) || !p.coeffSismici.LeggiVersione(r, v)) return false;
  if (!p.opzioniAnalisi.Leggi(r)) return false;
  if (v < DataIncrementoSuperfici) p.opzioniAnalisi.incrementaSuperfici = 1;
  if (!p.opzioniSisma.Leggi(r) || !p.parSisma.Leggi(r)) return false;
  if (v >= DataOpzioniAvanzate && !p.opzioniAvanzate.Leggi(r)) return false;
  if (!p.magliaCentri.Leggi(r)) return false;
  const MAGLIA_CENTRI& m = p.magliaCentri;
  if (m.nx < 0 || m.nx > MASSIMO_PUNTI_MAGLIA || m.ny < 0 || m.ny > MASSIMO_PUNTI_MAGLIA) return false;
  auto accelerogrammi = std::make_unique<cElencoAccelerogrammi>();
  if (!accelerogrammi->Leggi(r)) return false;
  p.accelerogrammi = std::move(accelerogrammi);
  return LeggiOpzioniModello(&p.opzioniModello, r) == 1;
}

}  // namespace

void INTESTAZIONE_FILE::Scrivi(ScrittoreBinario& w) const {
  // Whatever followed the terminator in the file read is not carried over.
  w.Testo(magico, LunghezzaMagico);
  w.Int(versione);
  w.Int(riservato);
}

bool INTESTAZIONE_FILE::Leggi(LettoreBinario& r) {
  INTESTAZIONE_FILE t;
  r.Bytes(t.magico, LunghezzaMagico);
  t.versione = r.Int();
  t.riservato = r.Int();
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

EsitoLettura LeggiProgettoDaMemoria(const uint8_t* dati, size_t n, Progetto& p, LetturaProgetto& lettura) {
  LettoreBinario r(dati, n);
  return LeggiProgettoDa(r, p, lettura);
}

EsitoLettura LeggiProgettoDa(LettoreBinario& r, Progetto& p, LetturaProgetto& lettura) {
  if (r.Rimanenti() < DimensioneMinimaFile) return EsitoLettura::TroppoCorto;
  const uint8_t* testa = r.Anteprima(DimensioneMinimaFile);
  if (!testa) return EsitoLettura::Danneggiato;
  if (!MagicoValido(testa)) return EsitoLettura::NonVelmo;

  if (!lettura.intestazione.Leggi(r)) return EsitoLettura::Danneggiato;
  const int32_t v = lettura.intestazione.versione;
  if (!DataReale(v)) return EsitoLettura::Danneggiato;
  if (v > VersioneProgramma) return EsitoLettura::Recente;
  if (!LeggiDati(r, p, v)) return EsitoLettura::Danneggiato;

  AggiornaGeometria(p);
  RisultatiProgetto& ris = p.risultati;
  ris.combinazioniSpinte = ris.combinazioniRisultati = p.dati.numeroCombinazioni;
  ris.rinforziRisultati = p.dati.numeroRinforzi;

  OPZIONI_LETTURA& o = lettura.opzioni;
  OPZIONI_ANALISI& a = p.opzioniAnalisi;
  if (v < DataCorrezioneAnalisi && a.formaSuperficie == FormaCerchio && a.metodoStabilita == MetodoJanbu) {
    o.leggiRisultati = 0;
    a.formaSuperficie = FormaNessuna;
    a.metodoStabilita = MetodoNessuno;
    lettura.analisiAzzerata = p.dati.risultatiPresenti == 1;
  }
  if (o.leggiRisultati == 0) {
    p.dati.risultatiPresenti = 0;
    o.leggiModelli = 0;
  }
  if (p.dati.risultatiPresenti == 1) {
    if (!LeggiRisultati(r, p)) return EsitoLettura::Danneggiato;
  } else {
    p.risultati.errori.clear();
    p.dati.numeroErrori = 0;
  }
  return EsitoLettura::Letto;
}

bool ScriviProgettoInMemoria(const Progetto& p, const INTESTAZIONE_FILE& intestazione, ScrittoreBinario& w,
                             std::string* errore, bool* risultatiScartati) {
  auto incoerente = [&](const char* parte) {
    if (errore) *errore = parte;
    return false;
  };
  if (risultatiScartati) *risultatiScartati = false;
  // Every array is written whole, with the count it has.
  DATI_PROGETTO d = DatiAllineati(p);
  // A load of a condition beyond the counted ones would make the file unreadable.
  for (const CaricoProfilo& c : p.carichi)
    if (c.condizione < 0 || c.condizione >= d.numeroCondizioni) return incoerente("carichi");

  intestazione.Scrivi(w);
  p.datiGenerali.Scrivi(w);
  p.unita.Scrivi(w);
  const size_t posizioneDati = w.Dimensione();
  d.Scrivi(w);
  p.colata.Scrivi(w);
  p.profiloMonte.Scrivi(w);
  ScriviTipologie(w, p.tipologie, d.numeroTipologie);
  p.opzioniRinforzi.Scrivi(w);
  p.opzioniGrafiche.Scrivi(w);
  p.fontDisegno.Scrivi(w);
  ScriviListaDidascalie(p.didascalieGrafica, w);
  ScriviListaDidascalie(p.didascalieInput, w);
  p.terraArmata.Scrivi(w);
  for (const TERRENO& t : p.terreni) t.Scrivi(w);
  for (const cSuperficie& s : p.strati) s.Scrivi(w);
  p.profiloFalda.Scrivi(w);
  for (const CaricoProfilo& c : p.carichi) c.Scrivi(w);
  for (int32_t i = 0; i < d.numeroCondizioni; ++i) p.condizioni[static_cast<size_t>(i)].Scrivi(w);
  for (const cCOMBINAZIONE& c : p.combinazioniBase) c.Scrivi(w);
  for (const cCOMBINAZIONE& c : p.combinazioniCalcolo) c.Scrivi(w);
  p.coeffStatici.Scrivi(w);
  p.coeffSismici.Scrivi(w);
  p.opzioniAnalisi.Scrivi(w);
  p.opzioniSisma.Scrivi(w);
  p.parSisma.Scrivi(w);
  p.opzioniAvanzate.Scrivi(w);
  p.magliaCentri.Scrivi(w);
  if (p.accelerogrammi) {
    if (!p.accelerogrammi->Scrivi(w)) return incoerente("nome di un accelerogramma troppo lungo");
  } else {
    cElencoAccelerogrammi().Scrivi(w);
  }
  ScriviOpzioniModello(&p.opzioniModello, w);
  const size_t fineDati = w.Dimensione();
  if (d.risultatiPresenti == 1 && !ScriviRisultati(w, p)) {
    // Results that no longer fit the input are left out, and the input record
    // says so; the input is never left out.
    w.Tronca(fineDati);
    d.risultatiPresenti = 0;
    d.numeroErrori = 0;
    ScrittoreBinario dati;
    d.Scrivi(dati);
    w.BytesA(posizioneDati, dati.Dati().data(), dati.Dimensione());
    if (risultatiScartati) *risultatiScartati = true;
  }
  return true;
}

// --- The open project and the disk ---

namespace {

// The checks of a file's length and first bytes.
int VerificaTesta(size_t n, const uint8_t* testa) {
  if (n < DimensioneMinimaFile) {
    Messaggio("File dati non valido!!");
    return 0;
  }
  if (!MagicoValido(testa)) {
    Messaggio("Il file selezionato non è un file dati di VELMO");
    return 0;
  }
  return 1;
}

}  // namespace

int VerificaFileProgetto(const fs::path& percorso, std::vector<uint8_t>* dati) {
  FileInLettura file;
  if (!VerificaFileProgetto(percorso, file)) return 0;
  if (dati) {
    dati->resize(file.Dimensione());
    if (!file.Leggi(0, dati->data(), dati->size())) {
      dati->clear();
      Messaggio("Errore nell'apertura del file !!");
      return 0;
    }
  }
  return 1;
}

int VerificaFileProgetto(const fs::path& percorso, FileInLettura& file) {
  return VerificaFileAperto(ApriFileProgetto(percorso, file), file);
}

AperturaFile ApriFileProgetto(const fs::path& percorso, FileInLettura& file) {
  std::error_code ec;
  if (!fs::exists(percorso, ec)) return AperturaFile::Inesistente;
  if (file.Apri(percorso)) return AperturaFile::Aperto;
  // A folder keeps the message of any file that cannot be opened.
  return file.NonComune() && !fs::is_directory(percorso, ec) ? AperturaFile::NonComune : AperturaFile::Illeggibile;
}

int VerificaFileAperto(AperturaFile apertura, FileInLettura& file) {
  if (apertura == AperturaFile::Inesistente) {
    Messaggio("File inesistente");
    return 0;
  }
  if (apertura == AperturaFile::NonComune) {
    Messaggio(file.Motivo() + ".\nProgetto non letto.");
    return 0;
  }
  uint8_t testa[ByteMagico] = {};
  if (apertura != AperturaFile::Aperto ||
      (file.Dimensione() >= DimensioneMinimaFile && !file.Leggi(0, testa, sizeof testa))) {
    Messaggio("Errore nell'apertura del file !!");
    return 0;
  }
  return VerificaTesta(file.Dimensione(), testa);
}
