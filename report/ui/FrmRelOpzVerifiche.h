#pragma once
// "Verifiche esterne" and "Verifiche composte": which circles the external and
// the composite check chapters print, and whether they list the safety factors.
#include "report/ui/FrmRelOpzSelezione.h"

class TQVCheck;

class TfrmRelOpzVerificheE : public FrmRelOpzSelezione {
  Q_OBJECT

public:
  explicit TfrmRelOpzVerificheE(QWidget* parent = nullptr);
};

class TfrmRelOpzVerificheC : public FrmRelOpzSelezione {
  Q_OBJECT

public:
  explicit TfrmRelOpzVerificheC(QWidget* parent = nullptr);
};
