#pragma once
// Helpers for widget tests that must answer a modal window.
#include <functional>

// Runs `azione` on the first modal widget that appears once the event loop is
// running; gives up after `ms` milliseconds.
void QuandoAppareModale(std::function<void(class QWidget*)> azione, int ms = 2000);
