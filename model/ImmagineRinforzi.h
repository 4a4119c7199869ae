#pragma once
// The stored images of a reinforcement layer and of a reinforcement type
// (platform/ImmagineSalvata.h), whose writers carry their own names. A
// protected edit of either list includes this header, so that a rename or a
// recolouring that their == leaves out still marks the project modified.
#include "model/Rinforzo.h"
#include "model/TipologiaRinforzo.h"
#include "platform/FlussoBinario.h"
#include "platform/ImmagineSalvata.h"

inline void ScriviImmagine(ScrittoreBinario& w, const cRinforzo& r) { r.ScriviRinforzo(w); }
inline void ScriviImmagine(ScrittoreBinario& w, const cTipologiaRinforzo& t) { t.ScriviTipologia(w); }

static_assert(immagine::Salvato<cRinforzo>() && immagine::Salvato<cTipologiaRinforzo>());
