/*
 * Turns RTF files into plain text by running command-line tools through the shell: one soffice run
 * converts the whole batch to PDF, then pdftotext runs once per file and its output is read back.
 * The single-file call goes through the batch one, so both report a failed step by an empty result
 * and a message in errore.
 */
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

std::vector<std::string> TestiDaRtf(const std::vector<fs::path>& rtf, std::string& errore) {
  if (rtf.empty()) return {};
  const fs::path dir = rtf.front().parent_path();
  const fs::path log = dir / "soffice.log";
  std::string file;
  // Bare names are enough because the command first changes to the folder of the first file.
  for (const fs::path& r : rtf) file += " '" + r.filename().string() + "'";
  // timeout ends a hung conversion after 300 seconds with a nonzero status, which takes the error
  // branch below.
  const std::string converti = "cd '" + dir.string() + "' && timeout 300 soffice -env:UserInstallation=file://" +
                               (dir / "profilo").string() + " --headless --convert-to pdf --outdir '" + dir.string() +
                               "'" + file + " >'" + log.string() + "' 2>&1";
  if (std::system(converti.c_str()) != 0) {
    errore = "conversione non riuscita: " + LeggiTesto(log);
    return {};
  }
  std::vector<std::string> testi;
  for (const fs::path& r : rtf) {
    const fs::path pdf = fs::path(r).replace_extension(".pdf");
    const fs::path txt = fs::path(r).replace_extension(".txt");
    // A zero exit status does not prove that every PDF was written, so each one is looked for.
    if (!fs::exists(pdf)) {
      errore = "conversione non riuscita: " + LeggiTesto(log);
      return {};
    }
    if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()) != 0) {
      errore = "pdftotext non riuscito";
      return {};
    }
    testi.push_back(LeggiTesto(txt));
  }
  return testi;
}

std::string TestoDaRtf(const fs::path& rtf, std::string& errore) {
  std::vector<std::string> t = TestiDaRtf({rtf}, errore);
  return t.empty() ? std::string() : std::move(t.front());
}
