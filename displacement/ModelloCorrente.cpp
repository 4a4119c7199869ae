/*
 * Holds the one current model with its geometry and moves the pair between memory and the
 * project's model files. Loading reads into new objects and hands them to the globals only once
 * the whole file has been accepted. Reloading frees the current pair first, while
 * ModelloCorrenteDaParte sets it aside for a scope and puts it back at the end.
 */
#include "displacement/ModelloCorrente.h"

#include <system_error>

#include "displacement/AccelerogrammiModello.h"
#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "platform/FlussoBinario.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "platform/Messaggi.h"

// The model's records look up materials and lines in the geometry, so these two must be replaced
// or freed together.
std::unique_ptr<cModello> ModelloCorrente;
std::unique_ptr<cGeometria> GeometriaCorrente;
int IndiceModelloCorrente = -1;
int FlagModelloCambiato = 0;
int FlagAzzeraModelli = 0;

// The geometry goes first because reading the model checks its indices against it.
void ScriviFileModello(ScrittoreBinario& w, const cGeometria& g, const cModello& m) {
  g.Scrivi(w);
  m.Scrivi(w);
}

namespace {

// Into a geometry and a model just made, which the caller drops on false.
bool LeggiInNuovi(const uint8_t* dati, size_t n, cGeometria& g, cModello& m, std::string* errore) {
  LettoreBinario r(dati, n);
  // The order matters: the model is read against a geometry already complete. Bytes left over
  // after both make the file invalid too.
  if (!g.Leggi(r) || !m.LeggiNuovo(r, g) || !r.Finito()) {
    if (errore) *errore = "Il file non contiene un modello numerico valido";
    return false;
  }
  return true;
}

}  // namespace

// Works on local objects and moves them out at the end, so g and m are untouched on failure.
bool LeggiFileModello(const uint8_t* dati, size_t n, cGeometria& g, cModello& m, std::string* errore) {
  cGeometria gl;
  gl.altezza = g.altezza;  // not in the file
  cModello ml;
  if (!LeggiInNuovi(dati, n, gl, ml, errore)) return false;
  g = std::move(gl);
  m = std::move(ml);
  return true;
}

// Reads straight into g and m, which may be part filled when it returns 0; pass new objects. When
// no plain file has the name, `errore` is left as it was, and NonCaricato relies on that to word
// its own message.
int LeggiModelloDelProgetto(const std::filesystem::path& progetto, int id, cGeometria& g, cModello& m,
                            std::string* errore) {
  const std::filesystem::path nome = NomeFileModello(progetto, id);
  // Only a plain file by the name is a model; a folder, a pipe or a link is
  // none, as a missing file is. The read refuses them too, should the name
  // change in between: opening a pipe waits for a writer.
  std::error_code ec;
  if (std::filesystem::symlink_status(nome, ec).type() != std::filesystem::file_type::regular) return 0;
  ByteFile dati;
  if (!LeggiFileComune(nome, dati, errore)) return 0;
  if (!LeggiInNuovi(dati.data(), dati.size(), g, m, errore)) {
    if (errore) *errore += ": " + nome.string();
    return 0;
  }
  return 1;
}

// On failure the previous model stays current. Discarded results are taken off before the model is
// published, and the list's current ID comes from the model read, not from the argument.
int CaricaModello(const std::filesystem::path& progetto, int id, std::string* errore) {
  auto g = std::make_unique<cGeometria>();
  auto m = std::make_unique<cModello>();
  if (!LeggiModelloDelProgetto(progetto, id, *g, *m, errore)) return 0;
  TogliRisultatiScartati(*m);
  ModelloCorrente = std::move(m);
  GeometriaCorrente = std::move(g);
  ElencoModelli.IDCorrente = ModelloCorrente->ID;
  return 1;
}

namespace {

// A listed model that did not load: the user is told why.
void NonCaricato(const std::filesystem::path& progetto, int id, std::string errore) {
  const std::filesystem::path nome = NomeFileModello(progetto, id);
  if (errore.empty())
    errore = "Il file " + nome.string() + (ImprontaDellaVoce(nome).presente ? " non è un file comune." : " non c'è.");
  Messaggio("Impossibile caricare il modello numerico.\n" + errore);
}

}  // namespace

int CaricaModelloElencato(const std::filesystem::path& progetto, int id) {
  std::string errore;
  if (CaricaModello(progetto, id, &errore)) return 1;
  NonCaricato(progetto, id, errore);
  return 0;
}

// Does nothing when the model is already current. Otherwise the old one is freed before the read,
// so a failure leaves no current model.
void ModelloElencatoCorrente(const std::filesystem::path& progetto, int id) {
  if (ModelloCorrente && ModelloCorrente->ID == id) return;
  std::string errore;
  if (!RicaricaModello(progetto, id, &errore)) NonCaricato(progetto, id, errore);
}

// The list's current ID and IndiceModelloCorrente are not reset.
void LiberaModelloCorrente(int) {
  ModelloCorrente.reset();
  GeometriaCorrente.reset();
}

// Moving leaves both globals empty, so other models can be loaded meanwhile; the index and ID are
// only copied.
ModelloCorrenteDaParte::ModelloCorrenteDaParte()
    : modello_(std::move(ModelloCorrente)),
      geometria_(std::move(GeometriaCorrente)),
      indice_(IndiceModelloCorrente),
      id_(ElencoModelli.IDCorrente) {}

// Whatever model is current by now is freed as the saved pair moves back in.
ModelloCorrenteDaParte::~ModelloCorrenteDaParte() {
  ModelloCorrente = std::move(modello_);
  GeometriaCorrente = std::move(geometria_);
  IndiceModelloCorrente = indice_;
  ElencoModelli.IDCorrente = id_;
}

int RicaricaModello(const std::filesystem::path& progetto, int id, std::string* errore) {
  LiberaModelloCorrente();
  return CaricaModello(progetto, id, errore);
}

int ScriviModello(const std::filesystem::path& progetto, std::string* errore) {
  // Having nothing to save counts as success.
  if (!ModelloCorrente || !GeometriaCorrente) return 1;
  if (progetto.empty()) {
    if (errore) *errore = "Il progetto non ha ancora un file: modello numerico non salvato";
    return 0;
  }
  // The content is built whole in memory before the file is touched.
  ScrittoreBinario w;
  ScriviFileModello(w, *GeometriaCorrente, *ModelloCorrente);
  return ScriviFileAtomico(NomeFileModello(progetto, ModelloCorrente->ID), w.Dati(), errore) ? 1 : 0;
}

