#include "model/Accelerogramma.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Utf8.h"
#include "platform/File.h"

namespace {

// pi / (2 x 9.81): the intensity is the sum divided by it.
constexpr double PiSuDueG = 0.1601219497242504;

void ScriviPunto3D(ScrittoreBinario& w, const cPoint3D& p) {
  w.Double(p.x);
  w.Double(p.y);
  w.Double(p.z);
}

cPoint3D LeggiPunto3D(LettoreBinario& r) {
  cPoint3D p;
  p.x = r.Double();
  p.y = r.Double();
  p.z = r.Double();
  return p;
}

// The intensity with every sample scaled by `f`.
cPoint3D IntensitaAlFattore(const cAccelerogramma& a, double f) {
  double s[3] = {0.0, 0.0, 0.0};
  for (size_t i = 1; i < a.tempi.size(); ++i) {
    const cPoint3D& c = a.campioni[i];
    const cPoint3D& p = a.campioni[i - 1];
    const double ora[3] = {c.x * f, c.y * f, c.z * f};
    const double prima[3] = {p.x * f, p.y * f, p.z * f};
    const double dt = a.tempi[i] - a.tempi[i - 1];
    for (int k = 0; k < 3; ++k) s[k] += (ora[k] * ora[k] + 0.5 * prima[k] * prima[k]) * dt;
  }
  return {s[0] / PiSuDueG, s[1] / PiSuDueG, s[2] / PiSuDueG};
}

}  // namespace

cAccelerogramma::cAccelerogramma(const cAccelerogramma& a) {
  *this = a;
  riserva = 0;
}

void cAccelerogramma::Svuota() { *this = cAccelerogramma(); }

bool NomeAccelerogrammaValido(const std::string& nome) {
  return nome.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void cAccelerogramma::Scrivi(ScrittoreBinario& w) const {
  w.Int(id);
  w.Testo(nome.substr(0, CampoNome - 1), CampoNome);
  w.Int(Numero());
  w.Double(fattore);
  w.Double(durata);
  w.Double(dtMin);
  w.Double(dtMax);
  ScriviPunto3D(w, aMax);
  ScriviPunto3D(w, aMin);
  w.Int(riserva);
  for (double t : tempi) w.Double(t);
  for (const cPoint3D& c : campioni) ScriviPunto3D(w, c);
}

bool cAccelerogramma::Leggi(LettoreBinario& r) {
  cAccelerogramma a;
  a.id = r.Int();
  a.nome = r.Testo(CampoNome);
  const int32_t n = r.Conteggio(DimensioneCampione);
  a.fattore = r.Double();
  a.durata = r.Double();
  a.dtMin = r.Double();
  a.dtMax = r.Double();
  a.aMax = LeggiPunto3D(r);
  a.aMin = LeggiPunto3D(r);
  a.riserva = r.Int();
  // The count was checked against the whole rest, head included; the sticky
  // failure catches a record a few bytes short.
  if (r.Ok() && static_cast<size_t>(n) * DimensioneCampione > r.Rimanenti()) r.Fallisci();
  if (!r.Ok()) return false;
  a.tempi.resize(static_cast<size_t>(n));
  a.campioni.resize(static_cast<size_t>(n));
  for (double& t : a.tempi) t = r.Double();
  for (cPoint3D& c : a.campioni) c = LeggiPunto3D(r);
  if (!r.Ok() || !NomeAccelerogrammaValido(a.nome)) return false;
  *this = std::move(a);
  return true;
}

bool LeggiFileAccelerogramma(const std::filesystem::path& file, cAccelerogramma& a, std::string* errore) {
  std::vector<uint8_t> dati;
  // A file of the project's folder: a pipe there would keep the window waiting.
  if (!LeggiFileComune(file, dati, errore)) return false;
  LettoreBinario r(dati);
  cAccelerogramma letto;
  std::string motivo;
  if (!letto.Leggi(r))
    motivo = "File accelerogramma non valido: ";
  else if (!(letto.fattore >= cAccelerogramma::FattoreMinimo && letto.fattore <= cAccelerogramma::FattoreMassimo))
    motivo = FormatoC("Fattore correttivo non compreso tra %g e %g nel file accelerogramma: ",
                      cAccelerogramma::FattoreMinimo, cAccelerogramma::FattoreMassimo);
  else if (!letto.IntensitaFinite())
    motivo = FormatoC("Intensità non finita al fattore correttivo %g nel file accelerogramma: ",
                      cAccelerogramma::FattoreMassimo);
  if (!motivo.empty()) {
    if (errore) *errore = motivo + file.string();
    return false;
  }
  a = std::move(letto);
  return true;
}

bool ScriviFileAccelerogramma(const std::filesystem::path& file, const cAccelerogramma& a, std::string* errore) {
  ScrittoreBinario w;
  a.Scrivi(w);
  return ScriviFileAtomico(file, w.Dati(), errore);
}

void cAccelerogramma::Aggiungi(double t, const cPoint3D& a) {
  tempi.push_back(t);
  campioni.push_back(a);
}

void cAccelerogramma::Estremi(cPoint3D& massimo, cPoint3D& minimo) const {
  massimo = {aMax.x * fattore, aMax.y * fattore, aMax.z * fattore};
  minimo = {aMin.x * fattore, aMin.y * fattore, aMin.z * fattore};
}

cPoint3D cAccelerogramma::Intensita() const { return IntensitaAlFattore(*this, fattore); }

bool cAccelerogramma::IntensitaFinite() const {
  const cPoint3D e = IntensitaAlFattore(*this, FattoreMassimo);
  for (double v : {e.x, e.y, e.z})
    if (!std::isfinite(v) || (durata > 0 && !std::isfinite(v / durata))) return false;
  return true;
}

std::string NomeAccelerogrammaDaFile(const std::filesystem::path& nomeFile) {
  std::string nome = nomeFile.filename().string();
  nome = nome.substr(0, nome.find('.'));
  return nome.substr(0, LunghezzaUtf8(nome, cAccelerogramma::CampoNome - 1));
}

namespace {

bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }
bool Cifra(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at p (sign, digits with an optional point, an
// optional exponent), 0 when none starts there.
size_t LunghezzaDecimale(const char* p) {
  const char* q = p;
  if (*q == '+' || *q == '-') ++q;
  const char* cifre = q;
  while (Cifra(*q)) ++q;
  size_t n = static_cast<size_t>(q - cifre);
  if (*q == '.') {
    ++q;
    const char* decimali = q;
    while (Cifra(*q)) ++q;
    n += static_cast<size_t>(q - decimali);
  }
  if (n == 0) return 0;
  if (*q == 'e' || *q == 'E') {
    const char* e = q + 1;
    if (*e == '+' || *e == '-') ++e;
    if (Cifra(*e)) {
      while (Cifra(*e)) ++e;
      q = e;
    }
  }
  return static_cast<size_t>(q - p);
}

enum class Lettura { Numeri, NonDecimale };

// Up to four decimal numbers at the start of the line, as "%lf %lf %lf %lf"
// reads them but for decimal text only. A word that only the C library would
// read as a number ("inf", "nan", "0x1p3") is refused rather than taken, so
// that no sample holds a value nobody wrote as a number; a word that merely
// starts like one ("Informazioni") ends the numbers, as any other word does.
Lettura NumeriRiga(const std::string& riga, double v[4], int& letti) {
  const char* p = riga.c_str();
  letti = 0;
  while (letti < 4) {
    while (Spazio(*p)) ++p;
    const size_t decimale = LunghezzaDecimale(p);
    char* fineC = nullptr;
    std::strtod(p, &fineC);
    const size_t c = static_cast<size_t>(fineC - p);
    if (c > decimale && (decimale > 0 || *fineC == '\0' || Spazio(*fineC))) return Lettura::NonDecimale;
    if (decimale == 0) break;
    v[letti++] = std::strtod(std::string(p, decimale).c_str(), nullptr);
    p += decimale;
  }
  return Lettura::Numeri;
}

}  // namespace

bool LeggiTestoAccelerogramma(const char* testo, size_t n, const std::string& nome, int id, cAccelerogramma& a,
                              std::string* errore) {
  const auto fallisce = [&](const std::string& motivo) {
    if (errore) *errore = motivo;
    return false;
  };
  if (nome.empty() || !NomeAccelerogrammaValido(nome)) return fallisce("Nome dell'accelerogramma non valido.");
  if (n > DimensioneMassimaTestoAccelerogramma) return fallisce("Il file dell'accelerogramma è troppo grande (oltre 64 MB).");
  LocaleC localeC;
  cAccelerogramma nuovo;
  nuovo.id = id;
  nuovo.nome = nome;
  nuovo.dtMin = 1e20;
  nuovo.dtMax = -1e20;
  // The sums of Intensita at the largest factor, which bounds every other.
  constexpr double f = cAccelerogramma::FattoreMassimo;
  double intensita[3] = {0.0, 0.0, 0.0};
  size_t inizio = 0;
  int numeroRiga = 0;
  while (inizio < n) {
    size_t fine = inizio;
    while (fine < n && testo[fine] != '\n') ++fine;
    std::string riga(testo + inizio, fine - inizio);
    inizio = fine + 1;
    ++numeroRiga;
    // A NUL would hide the rest of the line from the number reader.
    if (riga.find('\0') != std::string::npos) return fallisce(FormatoC("Riga %d: carattere non valido.", numeroRiga));
    double v[4];
    int letti = 0;
    if (NumeriRiga(riga, v, letti) == Lettura::NonDecimale)
      return fallisce(FormatoC("Riga %d: numero non decimale (si scrivono come 0.01 o 1.5e-3).", numeroRiga));
    if (letti == 0) continue;  // a header or an empty line
    if (letti < 4)
      return fallisce(FormatoC("Riga %d: servono il tempo e tre accelerazioni.", numeroRiga));
    for (double x : v)
      if (!std::isfinite(x)) return fallisce(FormatoC("Riga %d: valore non valido.", numeroRiga));
    if (nuovo.Numero() >= static_cast<int>(CampioniMassimiAccelerogramma))
      return fallisce("L'accelerogramma ha troppi campioni.");
    if (!nuovo.tempi.empty() && !(v[0] > nuovo.tempi.back()))
      return fallisce(FormatoC("Riga %d: il tempo non cresce rispetto alla riga precedente.", numeroRiga));
    const cPoint3D c{v[1] * 0.01, v[2] * 0.01, v[3] * 0.01};
    nuovo.aMax = {std::max(nuovo.aMax.x, c.x), std::max(nuovo.aMax.y, c.y), std::max(nuovo.aMax.z, c.z)};
    nuovo.aMin = {std::min(nuovo.aMin.x, c.x), std::min(nuovo.aMin.y, c.y), std::min(nuovo.aMin.z, c.z)};
    nuovo.Aggiungi(v[0], c);
    const size_t k = nuovo.tempi.size();
    if (k >= 2) {
      const double dt = nuovo.tempi[k - 1] - nuovo.tempi[k - 2];
      // Finite values can still give a step, a duration or an intensity past
      // what a double holds: such a record could be shown and summarised by
      // nothing, so it goes back to its line here.
      if (!std::isfinite(dt)) return fallisce(FormatoC("Riga %d: il passo temporale non è un numero finito.", numeroRiga));
      if (!std::isfinite(nuovo.tempi[k - 1] - nuovo.tempi[0]))
        return fallisce(FormatoC("Riga %d: la durata non è un numero finito.", numeroRiga));
      const cPoint3D& p = nuovo.campioni[k - 2];
      const double ora[3] = {c.x * f, c.y * f, c.z * f}, prima[3] = {p.x * f, p.y * f, p.z * f};
      for (int j = 0; j < 3; ++j) {
        intensita[j] += (ora[j] * ora[j] + 0.5 * prima[j] * prima[j]) * dt;
        if (!std::isfinite(intensita[j] / PiSuDueG))
          return fallisce(FormatoC("Riga %d: l'intensità non è un numero finito con il fattore correttivo %g.",
                                   numeroRiga, f));
      }
      nuovo.dtMin = std::min(nuovo.dtMin, dt);
      nuovo.dtMax = std::max(nuovo.dtMax, dt);
    }
  }
  if (nuovo.tempi.empty())
    return fallisce("Il file non contiene campioni (una riga per campione: tempo e tre accelerazioni).");
  if (std::fabs(nuovo.dtMax - nuovo.dtMin) < 1e-5 && nuovo.tempi.size() >= 2)
    nuovo.dtMin = nuovo.dtMax = nuovo.tempi[1] - nuovo.tempi[0];
  nuovo.durata = nuovo.tempi.back() - nuovo.tempi.front();
  // A short duration can still lift a finite intensity past a double.
  if (!nuovo.IntensitaFinite()) return fallisce("L'intensità rapportata alla durata non è un numero finito.");
  a = std::move(nuovo);
  return true;
}

bool ImportaAccelerogramma(cAccelerogramma& a, const std::filesystem::path& nomeFile, int id,
                           const std::filesystem::path& cartella, std::string* errore) {
  const std::filesystem::path file = nomeFile.is_relative() ? cartella / nomeFile : nomeFile;
  std::error_code ec;
  const auto dimensione = std::filesystem::file_size(file, ec);
  if (!ec && dimensione > DimensioneMassimaTestoAccelerogramma) {
    if (errore) *errore = "Il file dell'accelerogramma è troppo grande (oltre 64 MB): " + file.string();
    return false;
  }
  std::vector<uint8_t> dati;
  // A file the user chose: a link is followed, but a pipe would keep the window waiting.
  if (!LeggiFileComune(file, dati, errore, SIZE_MAX, nullptr, Collegamento::Seguito)) return false;
  std::string motivo;
  if (!LeggiTestoAccelerogramma(reinterpret_cast<const char*>(dati.data()), dati.size(),
                                NomeAccelerogrammaDaFile(nomeFile), id, a, &motivo)) {
    if (errore) *errore = file.filename().string() + ": " + motivo;
    return false;
  }
  return true;
}
