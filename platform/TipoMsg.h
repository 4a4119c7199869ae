#pragma once
// The change message. A window or a bound control tells the main window what an
// edit changed by a set of bits; the main window marks the project modified,
// discards results and redraws. Delivery is synchronous: the receiver has done
// all its work before InviaTipoMsg returns, so a sender may free its own data
// only afterwards (it may even have been closed meanwhile).
//
// The main window installs itself as the receiver at start-up (tests install a
// recorder). A bound control that is not told to notify the main window
// delivers to its own form instead; a form that is no RicevitoreTipoMsg ignores
// the bits, and so does a run with no main window installed.

// The message identifier of the window system: WM_USER + 401.
constexpr int WM_TIPOMSG = 0x0400 + 401;

// The change bits. A control's `tipomsg` set is held as these bits or-ed together.
enum tpm : int {
  MSG_GRAPH = 1,      // redraw the drawings
  MSG_DATACNG = 2,    // the project was modified
  MSG_AZZERAANA = 4,  // the analysis results are no longer valid
  MSG_AZZERAARM = 8,  // sent by some controls, acted on by nobody
};

class RicevitoreTipoMsg {
public:
  virtual ~RicevitoreTipoMsg() = default;
  // `bits`: the change bits (possibly none, when only one-shot flags were set);
  // `tag`: the sender's tag or 0, for information only.
  virtual void RiceviTipoMsg(int bits, int tag) = 0;
};

// Installs the main window's receiver (null: none); returns the previous one.
RicevitoreTipoMsg* ImpostaRicevitorePrincipale(RicevitoreTipoMsg* ricevitore);
RicevitoreTipoMsg* RicevitorePrincipale();

// Sends to the main window; nothing happens while none is installed.
void InviaTipoMsg(int bits, int tag = 0);
// Sends to the given receiver (a form); nothing happens for null.
void InviaTipoMsg(RicevitoreTipoMsg* destinatario, int bits, int tag = 0);
