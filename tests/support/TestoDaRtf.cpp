#include "support/TestoDaRtf.h"

#include <cstdlib>

#include "support/CartellaTemporanea.h"

namespace fs = std::filesystem;

namespace {

bool ComandoPresente(const char* nome) {
  return std::system(("command -v " + std::string(nome) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

bool ConvertitoriPresenti() { return ComandoPresente("soffice") && ComandoPresente("pdftotext"); }

std::string TestoDaRtf(const fs::path& rtf, std::string& errore) {
  const fs::path dir = rtf.parent_path();
  const fs::path pdf = fs::path(rtf).replace_extension(".pdf");
  const fs::path txt = fs::path(rtf).replace_extension(".txt");
  const fs::path log = dir / "soffice.log";
  const std::string converti = "cd '" + dir.string() + "' && timeout 300 soffice -env:UserInstallation=file://" +
                               (dir / "profilo").string() + " --headless --convert-to pdf --outdir '" + dir.string() +
                               "' '" + rtf.filename().string() + "' >'" + log.string() + "' 2>&1";
  if (std::system(converti.c_str()) != 0 || !fs::exists(pdf)) {
    errore = "conversione non riuscita: " + LeggiTesto(log);
    return {};
  }
  if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()) != 0) {
    errore = "pdftotext non riuscito";
    return {};
  }
  return LeggiTesto(txt);
}
