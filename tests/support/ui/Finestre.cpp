/*
 * Polls every 10 ms for the active modal widget and hands it to a callback, because a modal loop
 * blocks the code that opened it but still fires timers.
 */
#include "support/ui/Finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

void QuandoAppareModale(std::function<void(QWidget*)> azione, int ms) {
  auto* orologio = new QElapsedTimer;
  orologio->start();
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, orologio, azione, ms] {
    QWidget* w = QApplication::activeModalWidget();
    if (w || orologio->elapsed() > ms) {
      // Stopped before the action, which may run an event loop of its own where another tick would
      // use the deleted orologio.
      timer->stop();
      timer->deleteLater();
      delete orologio;
      if (w) azione(w);
    }
  });
  timer->start();
}

SuOgniModale::SuOgniModale(std::function<void(QWidget*)> azione) {
  QObject::connect(&timer_, &QTimer::timeout, [this, azione, ultima = QPointer<QWidget>()]() mutable {
    QWidget* w = QApplication::activeModalWidget();
    // A window still closing after its answer is not a new one.
    if (!w || w == ultima) return;
    // Set before the action, so that ticks in a nested loop do not answer the same window twice.
    ultima = w;
    ++volte_;
    azione(w);
  });
  timer_.start(10);
}
