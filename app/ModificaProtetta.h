#pragma once
// The protected edit lives in platform/, where the dialogs of every folder reach it.
#include "platform/ModificaProtetta.h"
