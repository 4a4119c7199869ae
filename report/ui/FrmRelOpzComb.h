#pragma once
// "Combinazioni": which design combinations the result chapters print.
#include "report/ui/FrmRelOpzSelezione.h"

class TfrmRelOpzComb : public FrmRelOpzSelezione {
  Q_OBJECT

public:
  explicit TfrmRelOpzComb(QWidget* parent = nullptr);
};
