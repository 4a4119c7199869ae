#include "displacement/SalvataggioCoppia.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

std::function<bool(PassoSalvataggio)> InterrompiSalvataggio;

namespace {

fs::path Cartella(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The journal names temporaries by file name only, each of the shape that
// FileSostitutivo gives the temporaries of its destination.
bool TemporaneoDi(const std::string& nome, const fs::path& destinazione) {
  const std::string prefisso = "." + destinazione.filename().string() + ".";
  return nome.size() > prefisso.size() && nome.starts_with(prefisso) && nome.find('/') == std::string::npos;
}

bool ScriviTemporaneo(FileSostitutivo& f, const std::vector<uint8_t>& dati, std::string* errore) {
  if (!f.Apri(errore)) return false;
  const bool scritto = dati.empty() || std::fwrite(dati.data(), 1, dati.size(), f.File()) == dati.size();
  return f.Chiudi(scritto, errore);
}

std::string SpiegaCartella(const fs::path& p) {
  return "Impossibile scrivere il file " + p.string() + ": al suo posto c'è una cartella";
}

std::string PrefissoGiornale(const fs::path& percorso) { return "." + percorso.filename().string() + ".salvataggio"; }

bool ChiaveGiornale(const std::string& chiave) {
  return chiave.size() == 6 && std::all_of(chiave.begin(), chiave.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// A name of a file of the project's folder, as a journal may hold it.
bool NomeSemplice(const std::string& n) {
  return !n.empty() && n != "." && n != ".." && n.find_first_of("/\n") == std::string::npos;
}

// The journal: the list's temporary and the project's, a line each; after a
// save under another name, the folder of the files it brought, then "+" and
// the name of each, "-" and the name of each file that goes.
std::string TestoGiornale(const fs::path& temporaneoElenco, const fs::path& temporaneoProgetto,
                          const FilePortati* portati) {
  std::string testo = temporaneoElenco.filename().string() + "\n" + temporaneoProgetto.filename().string() + "\n";
  if (!portati) return testo;
  testo += portati->cartella.filename().string() + "\n";
  for (const std::string& n : portati->nomi) testo += "+" + n + "\n";
  for (const std::string& n : portati->sostituiti) testo += "-" + n + "\n";
  return testo;
}

// The lines after the pair's. False when they are not what a save writes.
bool LeggiPortati(const std::string& testo, const fs::path& percorso, FilePortati& portati) {
  portati.cartella = CartellaFilePortati(percorso);
  size_t inizio = 0;
  bool prima = true;
  while (inizio < testo.size()) {
    const size_t fine = testo.find('\n', inizio);
    if (fine == std::string::npos) return false;
    const std::string riga = testo.substr(inizio, fine - inizio);
    inizio = fine + 1;
    if (prima) {
      if (riga != portati.cartella.filename().string()) return false;
      prima = false;
      continue;
    }
    const std::string nome = riga.size() > 1 ? riga.substr(1) : std::string();
    if (!NomeSemplice(nome) || (riga[0] != '+' && riga[0] != '-')) return false;
    (riga[0] == '+' ? portati.nomi : portati.sostituiti).push_back(nome);
  }
  return true;
}

// The files brought along take their place, those they displace go. Each is
// done once: a file brought that is no longer where it waited is in place
// already. False, with the reason, at the first that fails.
bool MettiPortati(const fs::path& percorso, const FilePortati& portati, std::string* errore) {
  const fs::path cartella = Cartella(percorso);
  std::error_code ec;
  for (const std::string& n : portati.nomi) {
    fs::rename(portati.cartella / n, cartella / n, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      *errore = "Impossibile scrivere il file " + (cartella / n).string() + ": " + MotivoErrore(ec.value());
      SincronizzaCartella(cartella);
      return false;
    }
  }
  for (const std::string& n : portati.sostituiti) {
    fs::remove(cartella / n, ec);
    if (ec) {
      *errore = "Impossibile eliminare il file " + (cartella / n).string() + ": " + MotivoErrore(ec.value());
      SincronizzaCartella(cartella);
      return false;
    }
  }
  SincronizzaCartella(cartella);
  // Empty but for what nobody needs: a folder left behind is cleared the next time.
  fs::remove_all(portati.cartella, ec);
  return true;
}

// Each temporary that the journal names and that is still there is renamed,
// in the order of the save, and what a save under another name brought is
// put in place; the journal goes once all of it is. False, with the reason,
// when the journal cannot be read or a step fails: the journal and what it
// names then stay for the next try, for without them nobody could tell that
// the pair is half replaced.
bool CompletaGiornale(const fs::path& percorso, const fs::path& giornale, std::string* errore) {
  std::error_code ec;
  std::vector<uint8_t> dati;
  if (!LeggiFile(giornale, dati, errore)) return !fs::exists(giornale, ec) && !ec;
  // The journal was put in place whole, after both temporaries were.
  const std::string testo(dati.begin(), dati.end());
  const size_t a = testo.find('\n');
  const size_t b = a == std::string::npos ? a : testo.find('\n', a + 1);
  if (b != std::string::npos) {
    FilePortati portati;
    const bool conPortati = b + 1 < testo.size();
    if (conPortati && !LeggiPortati(testo.substr(b + 1), percorso, portati)) {
      *errore = "Il file " + giornale.string() + " è danneggiato";
      return false;
    }
    const std::pair<std::string, fs::path> coppia[] = {{testo.substr(0, a), NomeFileElencoModelli(percorso)},
                                                        {testo.substr(a + 1, b - a - 1), percorso}};
    for (const auto& [nome, destinazione] : coppia) {
      const fs::path temporaneo = Cartella(percorso) / nome;
      if (!TemporaneoDi(nome, destinazione) || !fs::is_regular_file(temporaneo, ec)) continue;
      fs::rename(temporaneo, destinazione, ec);
      if (ec) {
        *errore = "Impossibile scrivere il file " + destinazione.string() + ": " + MotivoErrore(ec.value());
        SincronizzaCartella(Cartella(percorso));
        return false;
      }
    }
    SincronizzaCartella(Cartella(percorso));
    if (conPortati && !MettiPortati(percorso, portati, errore)) return false;
  }
  fs::remove(giornale, ec);
  SincronizzaCartella(Cartella(percorso));
  return true;
}

// The files of work beside the project, each of a dot and the name of the
// file it is for: the journals, the temporaries that writes of journals left
// behind (a journal is written as any file is, through a temporary named by
// a dot, its own name, a dot and six characters) and the temporaries of the
// pair itself.
struct FileDiLavoro {
  std::vector<fs::path> giornali, temporaneiGiornali, temporaneiCoppia;
  bool Nessuno() const { return giornali.empty() && temporaneiGiornali.empty() && temporaneiCoppia.empty(); }
};

FileDiLavoro FileDeiGiornali(const fs::path& percorso) {
  const std::string prefisso = PrefissoGiornale(percorso);
  const std::string prefissoTemporaneo = "." + prefisso + ".";
  const std::string prefissiCoppia[] = {"." + percorso.filename().string() + ".",
                                        "." + NomeFileElencoModelli(percorso).filename().string() + "."};
  FileDiLavoro f;
  std::error_code ec;
  for (fs::directory_iterator i(Cartella(percorso), ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    std::vector<fs::path>* dove = nullptr;
    // The bare prefix is the one name that every save used before each had its own.
    if (nome == prefisso || (nome.starts_with(prefisso + ".") && ChiaveGiornale(nome.substr(prefisso.size() + 1)))) {
      dove = &f.giornali;
    } else if (nome.starts_with(prefissoTemporaneo)) {
      const std::string resto = nome.substr(prefissoTemporaneo.size());
      if (ChiaveGiornale(resto) || (resto.size() == 13 && resto[6] == '.' && ChiaveGiornale(resto.substr(0, 6)) &&
                                    ChiaveGiornale(resto.substr(7))))
        dove = &f.temporaneiGiornali;
    } else {
      for (const std::string& p : prefissiCoppia)
        if (nome.starts_with(p) && ChiaveGiornale(nome.substr(p.size()))) dove = &f.temporaneiCoppia;
    }
    if (dove && i->is_regular_file(ec)) dove->push_back(i->path());
  }
  return f;
}

}  // namespace

// Only with the lock held: then every journal there is of a save that was
// killed or failed, every temporary that no write still locks was left by a
// kill, and so were the files brought along that no journal names. The
// pair's temporaries and those files go only once no journal wants them.
bool CompletaGiornali(const fs::path& percorso, const BloccoFile& blocco, std::string* errore) {
  if (!blocco.Preso()) return true;
  const FileDiLavoro f = FileDeiGiornali(percorso);
  bool completati = true;
  for (const fs::path& giornale : f.giornali)
    if (!(completati = CompletaGiornale(percorso, giornale, errore))) break;
  RimuoviTemporaneiAbbandonati(f.temporaneiGiornali);
  if (!completati) return false;
  RimuoviTemporaneiAbbandonati(f.temporaneiCoppia);
  std::error_code ec;
  fs::remove_all(CartellaFilePortati(percorso), ec);
  return true;
}

std::string NonCompletato(const fs::path& percorso) {
  return "Impossibile completare il salvataggio interrotto del progetto " + percorso.string() + ".\n";
}

std::string SpiegaBlocco(const BloccoFile& blocco) {
  if (blocco.Stato() == BloccoFile::Esito::Occupato)
    return "Il progetto è in corso di salvataggio da parte di un altro programma: riprovare più tardi.";
  return blocco.Motivo() + ".";
}

fs::path FileBloccoSalvataggio(const fs::path& percorso) {
  return Cartella(percorso) / ("." + percorso.filename().string() + ".blocco-salvataggio");
}

fs::path GiornaleSalvataggio(const fs::path& percorso, const std::string& chiave) {
  return Cartella(percorso) / (PrefissoGiornale(percorso) + "." + chiave);
}

std::vector<fs::path> GiornaliSalvataggio(const fs::path& percorso) { return FileDeiGiornali(percorso).giornali; }

fs::path CartellaFilePortati(const fs::path& percorso) {
  return Cartella(percorso) / ("." + percorso.filename().string() + ".file-portati");
}

bool CompletaSalvataggioInterrotto(const fs::path& percorso) {
  const FileDiLavoro f = FileDeiGiornali(percorso);
  std::error_code ec;
  // Most opens find nothing to do, and take no lock (nor create its file).
  if (f.Nessuno() && !fs::exists(CartellaFilePortati(percorso), ec)) return true;
  // A journal of a save still running is removed by that save, before it lets go.
  BloccoFile blocco(FileBloccoSalvataggio(percorso));
  // What a killed write left without a journal is only clutter, left for the next time.
  if (!blocco.Preso() && !f.giornali.empty()) {
    if (blocco.Stato() == BloccoFile::Esito::Occupato) {
      Messaggio(SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    // Who cannot lock may see the journal of a save that has ended since.
    if (GiornaliSalvataggio(percorso).empty()) return true;
    Messaggio(NonCompletato(percorso) + SpiegaBlocco(blocco) + "\nProgetto non letto.");
    return false;
  }
  std::string errore;
  if (!CompletaGiornali(percorso, blocco, &errore)) {
    Messaggio(NonCompletato(percorso) + errore + ".\nProgetto non letto.");
    return false;
  }
  return true;
}

EsitoCoppia ScriviCoppia(const fs::path& percorso, const std::vector<uint8_t>& progetto,
                         const std::vector<uint8_t>& elenco, const FilePortati* portati, std::string* messaggio) {
  // The list is written first: when it fails, nothing was saved.
  const std::string erroreElenco =
      "Impossibile salvare l'elenco dei modelli numerici. Il progetto non è stato salvato.\n";
  const std::string erroreProgetto = "Impossibile salvare il progetto.\n";
  const std::string nonSalvato = "\nIl progetto non è stato salvato.";
  const fs::path fileElenco = NomeFileElencoModelli(percorso);
  FileSostitutivo nuovoElenco(fileElenco), nuovoProgetto(percorso);
  fs::path giornale;
  std::error_code ec;
  std::string errore;
  // Only this save's own files go.
  auto fallito = [&](const std::string& testo) {
    if (!giornale.empty()) fs::remove(giornale, ec);
    nuovoElenco.Annulla();
    nuovoProgetto.Annulla();
    *messaggio = testo;
    return EsitoCoppia::NonScritta;
  };

  // A folder in place of either file would refuse its rename only once the
  // other file was replaced.
  if (fs::is_directory(fileElenco, ec)) return fallito(erroreElenco + SpiegaCartella(fileElenco));
  if (fs::is_directory(percorso, ec)) return fallito(erroreProgetto + SpiegaCartella(percorso) + nonSalvato);
  // The old list, to be put back should the project refuse its place once
  // the new list is in (a share, or another program holding the file, may
  // refuse a rename).
  std::vector<uint8_t> elencoVecchio;
  const bool elencoPresente = fs::exists(fileElenco, ec) || ec;
  const bool elencoLetto = elencoPresente && LeggiFile(fileElenco, elencoVecchio);

  auto interrotto = [&](PassoSalvataggio passo) {
    if (!InterrompiSalvataggio || !InterrompiSalvataggio(passo)) return false;
    nuovoElenco.Abbandona();
    nuovoProgetto.Abbandona();
    return true;
  };
  if (!ScriviTemporaneo(nuovoElenco, elenco, &errore)) return fallito(erroreElenco + errore);
  if (interrotto(PassoSalvataggio::ElencoPronto)) return EsitoCoppia::Interrotta;
  if (!ScriviTemporaneo(nuovoProgetto, progetto, &errore)) return fallito(erroreProgetto + errore + nonSalvato);
  if (interrotto(PassoSalvataggio::ProgettoPronto)) return EsitoCoppia::Interrotta;

  // From here on the new pair is the saved one: a kill is completed at the
  // next open or save. The journal takes its name from the project's
  // temporary, which no other save can hold at the same time.
  const std::string temporaneo = fs::path(nuovoProgetto.Temporaneo()).filename().string();
  const fs::path nomeGiornale = GiornaleSalvataggio(percorso, temporaneo.substr(temporaneo.size() - 6));
  const fs::path temporaneoElenco = nuovoElenco.Temporaneo();
  const std::string testo = TestoGiornale(temporaneoElenco, temporaneo, portati);
  if (!ScriviFileAtomico(nomeGiornale, testo.data(), testo.size(), &errore))
    return fallito(erroreProgetto + errore + nonSalvato);
  giornale = nomeGiornale;
  if (interrotto(PassoSalvataggio::Giornale)) return EsitoCoppia::Interrotta;
  if (!nuovoElenco.Rinomina(&errore)) return fallito(erroreElenco + errore);
  if (interrotto(PassoSalvataggio::ElencoSostituito)) return EsitoCoppia::Interrotta;

  // The project refused its place: the old list goes back, so that the old
  // pair stands whole. The journal still names the new list's temporary and
  // the project's: the new list goes back to its temporary before the old
  // one takes the list's place, and the journal goes last, so that every
  // step leaves either the old pair or what the journal completes. The old
  // list is written before the new one moves back, or its write would clear
  // that temporary away as a killed write's. What was brought along still
  // waits where it was put.
  auto rimettiElencoVecchio = [&] {
    FileSostitutivo vecchio(fileElenco);
    if (elencoPresente && !(elencoLetto && ScriviTemporaneo(vecchio, elencoVecchio, nullptr))) return false;
    if (std::rename(fileElenco.c_str(), temporaneoElenco.c_str()) != 0) return false;
    if (elencoPresente && !vecchio.Rinomina()) return false;
    if (!fs::remove(giornale, ec)) return false;
    giornale.clear();
    SincronizzaCartella(Cartella(percorso));
    fs::remove(temporaneoElenco, ec);
    return true;
  };
  if (!nuovoProgetto.RinominaOConserva(&errore)) {
    if (rimettiElencoVecchio()) return fallito(erroreProgetto + errore + nonSalvato);
    // The journal is left to complete the new pair.
    nuovoProgetto.Abbandona();
    *messaggio = erroreProgetto + errore;
    return EsitoCoppia::AMeta;
  }
  if (interrotto(PassoSalvataggio::ProgettoSostituito)) return EsitoCoppia::Interrotta;
  if (portati) {
    if (!MettiPortati(percorso, *portati, &errore)) {
      *messaggio = erroreProgetto + errore;
      return EsitoCoppia::AMeta;
    }
    if (interrotto(PassoSalvataggio::PortatiInPosto)) return EsitoCoppia::Interrotta;
  }
  fs::remove(giornale, ec);
  SincronizzaCartella(Cartella(percorso));
  return EsitoCoppia::Scritta;
}
