#pragma once
// Helpers for widget tests that must answer a modal window.
#include <QTimer>

#include <functional>

// Runs `azione` on the first modal widget that appears once the event loop is
// running; gives up after `ms` milliseconds.
void QuandoAppareModale(std::function<void(class QWidget*)> azione, int ms = 2000);

// Runs `azione` on every modal widget that comes up while it lives, and counts
// them; it stops watching when it goes, so that no later window of the test is
// answered by it and no test waits for it to give up.
class SuOgniModale {
public:
  explicit SuOgniModale(std::function<void(QWidget*)> azione);
  SuOgniModale(const SuOgniModale&) = delete;
  SuOgniModale& operator=(const SuOgniModale&) = delete;

  int Volte() const { return volte_; }

private:
  QTimer timer_;
  int volte_ = 0;
};
