#include "support/ui/Finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

void QuandoAppareModale(std::function<void(QWidget*)> azione, int ms) {
  auto* orologio = new QElapsedTimer;
  orologio->start();
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, orologio, azione, ms] {
    QWidget* w = QApplication::activeModalWidget();
    if (w || orologio->elapsed() > ms) {
      timer->stop();
      timer->deleteLater();
      delete orologio;
      if (w) azione(w);
    }
  });
  timer->start();
}
