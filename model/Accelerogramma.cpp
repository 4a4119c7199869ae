#include "model/Accelerogramma.h"

#include "platform/FlussoBinario.h"
#include "platform/File.h"

namespace {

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
  if (!LeggiFile(file, dati, errore)) return false;
  LettoreBinario r(dati);
  if (!a.Leggi(r)) {
    if (errore) *errore = "File accelerogramma non valido: " + file.string();
    return false;
  }
  return true;
}

bool ScriviFileAccelerogramma(const std::filesystem::path& file, const cAccelerogramma& a, std::string* errore) {
  ScrittoreBinario w;
  a.Scrivi(w);
  return ScriviFileAtomico(file, w.Dati(), errore);
}
