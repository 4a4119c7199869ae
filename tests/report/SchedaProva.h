#pragma once
// What the tests of the theory chapters and of the seismic data sheet share:
// the depth of RTF groups a text leaves open, and the seismic site and
// results minima of the sheet's values worked by hand.
#include <string>

#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "platform/Utf8.h"

// How deep the RTF groups are left at the end; escaped braces are text.
inline int GruppiAperti(const std::string& rtf) {
  int livello = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') ++i;
    else if (rtf[i] == '{') ++livello;
    else if (rtf[i] == '}') --livello;
  }
  return livello;
}

// A site in Bolzano: VN 50, VR 75, ag(SLU) 2.5 m/s², F0 2.43, Ss 1.2, St 1.2
// of topography category 1; the least of the minima is the global one, 1.35.
inline void ImpostaSitoDiProva() {
  ParSisma.VN = 50;
  ParSisma.VR = 75;
  ParSisma.Latitudine = 46.5;
  ParSisma.Longitudine = 11.35;
  CopiaInBuffer(ParSisma.Comune, sizeof ParSisma.Comune, "Bolzano");
  OpzioniSisma.agSLU = 2.5;
  OpzioniSisma.f0SLU = 2.43;
  OpzioniSisma.ssSLU = 1.2;
  OpzioniSisma.st = 1.2;
  OpzioniSisma.categoriaTopografica = 1;
  MinimiVerifiche = {};
  MinimiVerifiche.fsRibaltamento = 2.1;
  MinimiVerifiche.fsScorrimento = 1.8;
  MinimiVerifiche.fsCaricoLimite = 3.0;
  MinimiVerifiche.fsGlobale = 1.35;
  MinimiVerifiche.fsScorrimentoRinforzi = MinimiVerifiche.fsSfilamentoRinforzi = MinimiVerifiche.fsTrazioneRinforzi =
      MinimiVerifiche.fsComposta = 1.5;
}
