/*
 * Opens the two kinds of dynamic result file, checks their headers and hands out their steps. A
 * FileDinamica must first be opened with Apri, which keeps the stream, the file's length and the
 * header; Passo then locates a step from these and loads its bytes, which a LettoreBinario
 * decodes. The free functions at the end each open the current model's file anew, read one header
 * or one step and close it on return. A _Soll step is decoded whole into a StatoPasso before the
 * model or the caller's lists are touched.
 */
#include "displacement/FileDinamica.h"

#include <cerrno>
#include <cstring>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/RecordModello.h"
#include "platform/File.h"

// LeggiTestataDinamica overwrites the one of the type asked for, and only after a good read; a
// failed read leaves the earlier values in place.
TESTATA_SPOSTAMENTI TestataSpostamentiDinamica;
TESTATA_SOLLECITAZIONI TestataSollecitazioniDinamica;

namespace {

// The file's order (the byte offsets of the header), not the record's.
template <class T, class V>
void CampiSpostamenti(T& t, V& v) {
  v(t.nPassi);
  v(t.dimensionePasso);
  v(t.inizio);
  // At byte 12, with nonMostrato at 16 and massimo at 20; the struct declares both pairs the other
  // way round, so these calls must not be sorted to match it.
  v(t.erroriEquilibrio);
  v(t.nonMostrato);
  v(t.massimo);
  v(t.minimo);
  v(t.tempoMassimo);
  v(t.tempoMinimo);
  v(t.dt);
  v(t.erroreMassimo);
}

template <class T, class V>
void CampiSollecitazioni(T& t, V& v) {
  v(t.nPassi);
  v(t.dimensionePasso);
  v(t.inizio);
  // dt comes at byte 12, straight after the three integers, though the struct declares it third
  // among the doubles.
  v(t.dt);
  v(t.forzaMassima);
  v(t.tempoForza);
  v(t.inerziaMassima);
}

template <class T, class V>
void CampiPasso(T& t, V& v) {
  v(t.tempo);
  v(t.massimo);
  v(t.minimo);
  for (auto& d : t.valori) v(d);
}

// A function template cannot be passed as an argument without fixing its types. These generic
// lambdas can, so one field list serves both the const record being written and the one being
// read.
auto campiSpostamenti = [](auto& t, auto& v) { CampiSpostamenti(t, v); };
auto campiSollecitazioni = [](auto& t, auto& v) { CampiSollecitazioni(t, v); };
auto campiPasso = [](auto& t, auto& v) { CampiPasso(t, v); };
auto campiPassoSoll = [](auto& t, auto& v) {
  for (auto& d : t.valori) v(d);
};

// The step layout the header announces: steps from `inizio` past the
// header, each at least `minimo` bytes.
bool TestataPossibile(int32_t nPassi, int32_t dimensione, int32_t inizio, size_t testata, size_t minimo) {
  // The sign tests come before the casts because a negative int32 turned into size_t would be huge
  // and pass. Zero steps are accepted. For a _Disp file (header 68, minimum 44) a step size of 43
  // is refused, while 44 with an offset of 68 passes.
  return nPassi >= 0 && dimensione >= 0 && static_cast<size_t>(dimensione) >= minimo && inizio >= 0 &&
         static_cast<size_t>(inizio) >= testata;
}

const char* NomeTipo(int tipo) { return tipo == 0 ? "spostamenti" : "sollecitazioni"; }

}  // namespace

void TESTATA_SPOSTAMENTI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiSpostamenti); }
bool TESTATA_SPOSTAMENTI::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiSpostamenti); }
void TESTATA_SOLLECITAZIONI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiSollecitazioni); }
bool TESTATA_SOLLECITAZIONI::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiSollecitazioni); }
void PASSO_SPOSTAMENTI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiPasso); }
void PASSO_SOLLECITAZIONI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiPassoSoll); }

FileDinamica::~FileDinamica() {
  if (f_) std::fclose(f_);
}

bool FileDinamica::Apri(const std::filesystem::path& percorso, int tipo, std::string* errore) {
  // Only a plain file: a pipe there would keep the window waiting.
  std::string motivo;
  FILE* f = ApriFileComune(percorso, &motivo);
  if (!f) {
    if (errore)
      *errore = "Impossibile aprire il file dei risultati dinamici " + percorso.string() + ": " +
                motivo.substr(motivo.rfind(": ") + 2);
    return false;
  }
  return Apri(f, percorso.string(), tipo, errore);
}

bool FileDinamica::Apri(FILE* f, const std::string& nome, int tipo, std::string* errore) {
  // An object can be opened again: the stream it held is closed first, and from here on the new
  // one belongs to it, even when the header turns out bad.
  if (f_) std::fclose(f_);
  f_ = f;
  nome_ = nome;
  tipo_ = tipo;
  std::fseek(f_, 0, SEEK_END);
  dimensione_ = std::ftell(f_);
  std::fseek(f_, 0, SEEK_SET);
  const size_t testata = tipo == 0 ? TESTATA_SPOSTAMENTI::Dimensione : TESTATA_SOLLECITAZIONI::Dimensione;
  // Sized for the longer header, so it holds either kind. The reader gets only the bytes really
  // read, which makes a file shorter than its header fail in Leggi.
  uint8_t dati[TESTATA_SPOSTAMENTI::Dimensione] = {};
  const size_t letti = std::fread(dati, 1, testata, f_);
  LettoreBinario r(dati, letti);
  bool ok = false;
  if (tipo == 0) {
    TESTATA_SPOSTAMENTI t;
    ok = t.Leggi(r) &&
         TestataPossibile(t.nPassi, t.dimensionePasso, t.inizio, testata, PASSO_SPOSTAMENTI::Dimensione + 4);
    if (ok) spostamenti_ = t;
  } else {
    TESTATA_SOLLECITAZIONI t;
    ok = t.Leggi(r) &&
         TestataPossibile(t.nPassi, t.dimensionePasso, t.inizio, testata, PASSO_SOLLECITAZIONI::Dimensione);
    if (ok) sollecitazioni_ = t;
  }
  if (!ok) {
    if (errore)
      *errore = std::string("Il file non contiene risultati dinamici (") + NomeTipo(tipo) + ") validi: " + nome_;
    // With f_ null, Passo refuses every later request instead of using a header that does not
    // belong to this file.
    std::fclose(f_);
    f_ = nullptr;
  }
  return ok;
}

bool FileDinamica::Passo(int k, size_t minimo, std::vector<uint8_t>& dati, std::string* errore) {
  const int32_t n = tipo_ == 0 ? spostamenti_.nPassi : sollecitazioni_.nPassi;
  const int64_t s = tipo_ == 0 ? spostamenti_.dimensionePasso : sollecitazioni_.dimensionePasso;
  const int64_t o = tipo_ == 0 ? spostamenti_.inizio : sollecitazioni_.inizio;
  // Computed in 64 bits, since k times the step size can exceed an int32. With offset 68, size 100
  // and a file of 250 bytes, step 1 starts at 168 and has 82 bytes left; step 2 would start at
  // 268, past the end, and is reported absent even if the header counts it.
  const int64_t inizio = o + static_cast<int64_t>(k) * s;
  const int64_t disponibili = dimensione_ - inizio;
  if (!f_ || k < 0 || k >= n || disponibili < static_cast<int64_t>(minimo)) {
    if (errore) *errore = "Passo " + std::to_string(k) + " assente nel file dei risultati dinamici " + nome_;
    return false;
  }
  // A last step cut short by the end of the file is still loaded, with the bytes there are, as
  // long as they reach `minimo`; whether they suffice is left to the decoding.
  const size_t quanti = static_cast<size_t>(std::min(s, disponibili));
  dati.resize(quanti);
  if (std::fseek(f_, static_cast<long>(inizio), SEEK_SET) != 0 || std::fread(dati.data(), 1, quanti, f_) != quanti) {
    if (errore) *errore = "Errore di lettura del file dei risultati dinamici " + nome_;
    return false;
  }
  return true;
}

bool FileDinamica::PassoSpostamenti(int k, PASSO_SPOSTAMENTI* passo, Vettore* u, std::string* errore) {
  // The minimum is the 40-byte record plus 4 bytes of the vector behind it, the same that Apri
  // demands of the step size. A file of the other type gives false without a text in `errore`.
  if (tipo_ != 0 || !Passo(k, PASSO_SPOSTAMENTI::Dimensione + 4, buffer_, errore)) return false;
  LettoreBinario r(buffer_);
  // Decoded into locals, so that *passo and *u keep their old values when the step is incomplete.
  PASSO_SPOSTAMENTI p;
  Vettore v;
  if (!campi::Leggi(r, p, campiPasso) || (u && !v.Leggi(r))) {
    if (errore) *errore = "Passo " + std::to_string(k) + " incompleto nel file dei risultati dinamici " + nome_;
    return false;
  }
  if (passo) *passo = p;
  if (u) *u = std::move(v);
  return true;
}

bool FileDinamica::TestataPasso(int k, PASSO_SPOSTAMENTI* passo, std::string* errore) {
  // The null vector skips only the decoding; Passo still loads the whole step.
  return PassoSpostamenti(k, passo, nullptr, errore);
}

bool FileDinamica::PassoSollecitazioni(int k, std::vector<uint8_t>& dati, std::string* errore) {
  return tipo_ == 1 && Passo(k, PASSO_SOLLECITAZIONI::Dimensione, dati, errore);
}

bool StatoPasso::Leggi(LettoreBinario& r, const cModello& m) {
  if (!campi::Leggi(r, passo, campiPassoSoll)) return false;
  // The bytes carry no element count of their own here: the model says how many vectors to expect,
  // so the step must come from a run of this same model.
  forze.assign(static_cast<size_t>(m.nElementi()), Vettore());
  for (Vettore& f : forze)
    if (!f.Leggi(r)) return false;
  // Checked before the resize, so that no list is made for springs the remaining bytes cannot
  // hold. Dividing, rather than multiplying the count, cannot overflow.
  if (r.Rimanenti() / cWinkler::DimensionePasso < static_cast<size_t>(m.nMolle())) return false;
  molle.resize(static_cast<size_t>(m.nMolle()));
  for (Molla& x : molle) {
    x.scorrimento = r.Int();
    x.forza = r.Double();
    x.valore = r.Double();
  }
  normali.clear();
  tangenziali.clear();
  for (const cSeam& s : m.interfacce) {
    // Inactive interfaces have no polylines in the file. Skipping them keeps the reading in step
    // with the bytes, and normali and tangenziali get one entry per active interface, not per
    // interface.
    if (s.tipo == 0) continue;
    cPolilinea n, t;
    if (!n.Leggi(r) || !t.Leggi(r)) return false;
    normali.push_back(std::move(n));
    tangenziali.push_back(std::move(t));
  }
  return r.Ok();
}

namespace {

bool ApriCorrente(FileDinamica& f, const std::filesystem::path& progetto, int tipo, std::string* errore) {
  if (!ModelloCorrente) {
    if (errore) *errore = "Nessun modello corrente";
    return false;
  }
  return f.Apri(NomeFileDinamica(progetto, ModelloCorrente->ID, tipo, ModelloCorrente->accelerogrammaCorrente), tipo,
                errore);
}

bool LeggiStato(const std::filesystem::path& progetto, int k, StatoPasso& stato, std::string* errore) {
  FileDinamica f;
  std::vector<uint8_t> dati;
  if (!ApriCorrente(f, progetto, 1, errore) || !f.PassoSollecitazioni(k, dati, errore)) return false;
  LettoreBinario r(dati);
  if (!stato.Leggi(r, *ModelloCorrente)) {
    if (errore) *errore = "Passo " + std::to_string(k) + " non valido per il modello corrente";
    return false;
  }
  return true;
}

}  // namespace

int LeggiTestataDinamica(const std::filesystem::path& progetto, int tipo, std::string* errore) {
  FileDinamica f;
  if (!ApriCorrente(f, progetto, tipo, errore)) return 0;
  if (tipo == 0)
    TestataSpostamentiDinamica = f.Spostamenti();
  else
    TestataSollecitazioniDinamica = f.Sollecitazioni();
  return 1;
}

int LeggiPassoSpostamenti(const std::filesystem::path& progetto, int k, Vettore& u, PASSO_SPOSTAMENTI* passo,
                          std::string* errore) {
  FileDinamica f;
  return ApriCorrente(f, progetto, 0, errore) && f.PassoSpostamenti(k, passo, &u, errore) ? 1 : 0;
}

int LeggiPassoSollecitazioni(const std::filesystem::path& progetto, int k, PASSO_SOLLECITAZIONI* passo,
                             std::string* errore) {
  StatoPasso stato;
  if (!LeggiStato(progetto, k, stato, errore)) return 0;
  cModello& m = *ModelloCorrente;
  for (size_t i = 0; i < stato.forze.size(); ++i) {
    // The copy must come before the move on the next line, which empties the source.
    m.elementi[i].forze2 = stato.forze[i];
    m.elementi[i].forze = std::move(stato.forze[i]);
  }
  for (size_t i = 0; i < stato.molle.size(); ++i) {
    cWinkler& w = m.molle[i];
    w.scorrimentoFase1 = stato.molle[i].scorrimento;
    w.forza = w.forza2 = stato.molle[i].forza;
    w.valori4[0] = w.valori4[1] = stato.molle[i].valore;
  }
  size_t j = 0;
  for (cSeam& s : m.interfacce) {
    // The same test as in StatoPasso::Leggi, so that j, which advances on active interfaces only,
    // picks the polylines read for this one. Inactive interfaces keep what they had.
    if (s.tipo == 0) continue;
    s.tensioniN = std::move(stato.normali[j]);
    s.tensioniT = std::move(stato.tangenziali[j]);
    ++j;
  }
  if (passo) *passo = stato.passo;
  return 1;
}

Lista<double> SforziTraviPasso(const std::filesystem::path& progetto, int k, PASSO_SOLLECITAZIONI* passo,
                               double* somma, std::string* errore) {
  Lista<double> l;
  StatoPasso stato;
  if (!LeggiStato(progetto, k, stato, errore)) return l;
  double s = 0.0;
  for (size_t i = 0; i < stato.forze.size(); ++i) {
    // A vector too short to have a [3] counts as 0, so the list still has one entry per element,
    // in the model's order.
    const double f = stato.forze[i].Dimensione() > 3 ? *stato.forze[i][3] : 0.0;
    l.Aggiungi(f);
    if (ModelloCorrente->elementi[i].flagEstremi == 1) s += f;
  }
  if (somma) *somma = s;
  if (passo) *passo = stato.passo;
  return l;
}

int TensioniPasso(const std::filesystem::path& progetto, int k, PASSO_SOLLECITAZIONI* passo,
                  Lista<cPolilinea>& normali, Lista<cPolilinea>& tangenziali, std::string* errore) {
  StatoPasso stato;
  if (!LeggiStato(progetto, k, stato, errore)) return 0;
  // The lists are not cleared first: the polylines go after whatever the caller already had in
  // them.
  for (size_t i = 0; i < stato.normali.size(); ++i)
    if (!normali.Aggiungi(stato.normali[i]) || !tangenziali.Aggiungi(stato.tangenziali[i])) return 0;
  if (passo) *passo = stato.passo;
  return 1;
}
