#pragma once
#include "platform/Messaggi.h"

// Shows the application message boxes with QMessageBox, parented to the active window.
class GestoreMessaggiQt final : public GestoreMessaggi {
public:
  int Mostra(const std::string& testo, int flags, const std::string& titolo) override;
};

// Installs the Qt message boxes for the rest of the run.
void InstallaMessaggiQt();
