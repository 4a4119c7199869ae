#pragma once
// Application message boxes. The core code calls these without knowing what
// shows them: the Qt layer installs a handler at start-up, tests install a
// recorder with scripted answers, and without any handler the text goes to
// standard error with the default answer.
#include <string>

// Button sets and icons, as the message-box flags the callers pass.
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_YESNOCANCEL = 0x03;
constexpr int MB_YESNO = 0x04;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONSTOP = MB_ICONERROR;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr int MB_ICONINFORMATION = 0x40;
// The second button, not the first, answers the Enter key: for a question
// whose "Sì" cannot be undone.
constexpr int MB_DEFBUTTON2 = 0x100;

// Buttons pressed.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr const char* TITOLO_APPLICAZIONE = "Orsekon - Velmo 14.0";

class GestoreMessaggi {
public:
  virtual ~GestoreMessaggi() = default;
  // Shows the text and returns the button pressed. The caption is never empty.
  virtual int Mostra(const std::string& testo, int flags, const std::string& titolo) = 0;
};

// Installs a handler (null: the standard-error fallback); returns the previous one.
GestoreMessaggi* ImpostaGestoreMessaggi(GestoreMessaggi* gestore);

// Message box with an OK button; an empty caption means the application title.
void Messaggio(const std::string& testo, const std::string& titolo = "");
// Message box with the given buttons and icon; returns the button pressed.
int MessaggioConRisposta(const std::string& testo, int flags, const std::string& titolo = "");

// The answer a box gives when nobody can be asked: OK, or the most cautious button.
int RispostaPredefinita(int flags);
