#!/usr/bin/env bash
# Starts the real program on a virtual X screen, waits until its main window
# is up and painted, keeps a screenshot of the screen, checks that the picture
# is not blank and that the window has the program's title, then ends the
# program. Usage: avvio_xvfb.sh <program> <folder for the screenshot>
set -euo pipefail
titolo='Orsekon * Velmo 14.0 (32-bit)'
programma=$1
cartella=$2
mkdir -p "$cartella"

fallito() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
pid=
xvfb=
# Stops a process and waits for it, with SIGKILL for one that will not go.
ferma() {
  kill "$1" 2>/dev/null || return 0
  local i
  for i in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# The program goes before its server, so that it does not die on a lost
# display; the server goes on every path, so that no display stays taken.
pulisci() {
  [ -z "$pid" ] || ferma "$pid"
  [ -z "$xvfb" ] || ferma "$xvfb"
  rm -rf "$tmp"
}
trap pulisci EXIT
trap 'exit 1' INT TERM HUP

# The server picks a display no other server holds and writes its number only
# once it accepts connections; a display chosen here beforehand could be taken
# by another server starting at the same time.
touch "$tmp/auth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie in its file, whatever display it is written for.
xauth -q -f "$tmp/auth" add :0 . "$cookie"
mkfifo "$tmp/schermo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth "$tmp/auth" \
  3>"$tmp/schermo" 2>"$tmp/xvfb.log" </dev/null &
xvfb=$!
# A server that ends without a number closes the pipe, and the read ends at once.
schermo=
read -r -t 60 schermo <"$tmp/schermo" || true
if ! [[ $schermo =~ ^[0-9]+$ ]]; then
  kill -0 "$xvfb" 2>/dev/null && fallito "Xvfb gave no display in 60 s"
  fallito "Xvfb did not start: $(tr '\n' ' ' <"$tmp/xvfb.log")"
fi
xauth -q -f "$tmp/auth" add ":$schermo" . "$cookie"
export DISPLAY=":$schermo" XAUTHORITY="$tmp/auth" QT_QPA_PLATFORM=xcb

# Waits for a condition, up to 60 s, giving up when the process watched has ended.
attendi() {
  local chi=$1 cosa=$2 fino=$((SECONDS + 60))
  shift 2
  until "$@"; do
    kill -0 "$chi" 2>/dev/null || fallito "$cosa ended"
    [ "$SECONDS" -lt "$fino" ] || return 1
    sleep 0.1
  done
}

connesso() { timeout 10 xdpyinfo >/dev/null 2>&1; }
attendi "$xvfb" "Xvfb on $DISPLAY" connesso ||
  fallito "Xvfb on $DISPLAY accepts no connection: $(tr '\n' ' ' <"$tmp/xvfb.log")"

"$programma" &
pid=$!

finestra() { xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\""; }
# The About box comes up once the main window has been painted for the first time.
attendi "$pid" "the program" finestra "$titolo" || fallito "no window titled '$titolo'"
attendi "$pid" "the program" finestra "Informazioni" || fallito "the main window was not painted"

schermata() {
  xwd -root -silent > "$tmp/schermo.xwd" &&
    xwdtopnm "$tmp/schermo.xwd" > "$tmp/schermo.ppm" 2>/dev/null &&
    # A blank screen is one colour; the window's bands, bars and texts are many.
    [ "$(ppmhist -noheader "$tmp/schermo.ppm" | wc -l)" -gt 16 ]
}
attendi "$pid" "the program" schermata || fallito "the screen stays blank"
pnmtopng "$tmp/schermo.ppm" > "$cartella/avvio.png"
echo "screenshot: $cartella/avvio.png"
