#pragma once
// The help shown by the desktop's viewer for the file's type. A generic viewer
// cannot be told a command or a context, so the file opens at its start.
#include "platform/Help.h"

class VisualizzatoreHelpQt final : public VisualizzatoreHelp {
public:
  bool Apri(const std::filesystem::path& file, int comando, int contesto) override;
};

// Makes the desktop's viewer the one ApriHelp uses, for the rest of the run.
void InstallaHelpQt();
