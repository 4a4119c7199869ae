#!/usr/bin/env bash
# Starts the real program on a virtual X screen, waits until its main window
# is up and painted, keeps a screenshot of the screen, checks that the picture
# is not blank and that the window has the program's title, then ends the
# program. Usage: avvio_xvfb.sh <program> <folder for the screenshot>
set -euo pipefail
titolo='Orsekon * Velmo 14.0 (32-bit)'

if [ "${1:-}" != "--schermo" ]; then
  mkdir -p "$2"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --schermo "$@"
fi
programma=$2
cartella=$3
export QT_QPA_PLATFORM=xcb

"$programma" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fallito() { echo "FAIL: $*" >&2; exit 1; }

# Waits for a condition, up to 60 s, giving up when the program has ended.
attendi() {
  local fino=$((SECONDS + 60))
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fallito "the program ended"
    [ "$SECONDS" -lt "$fino" ] || return 1
    sleep 0.1
  done
}

finestra() { xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\""; }
# The About box comes up once the main window has been painted for the first time.
attendi finestra "$titolo" || fallito "no window titled '$titolo'"
attendi finestra "Informazioni" || fallito "the main window was not painted"

schermata() {
  xwd -root -silent > "$cartella/schermo.xwd" &&
    xwdtopnm "$cartella/schermo.xwd" > "$cartella/schermo.ppm" 2>/dev/null &&
    # A blank screen is one colour; the window's bands, bars and texts are many.
    [ "$(ppmhist -noheader "$cartella/schermo.ppm" | wc -l)" -gt 16 ]
}
attendi schermata || fallito "the screen stays blank"
pnmtopng "$cartella/schermo.ppm" > "$cartella/avvio.png"
rm -f "$cartella/schermo.xwd" "$cartella/schermo.ppm"
echo "screenshot: $cartella/avvio.png"
