#!/usr/bin/env bash
# Installs, non-interactively, every Debian package the build and the tests need.
set -euo pipefail
packages=(
  build-essential
  cmake
  ninja-build
  ccache
  pkg-config
  clang
  libclang-rt-dev
  libgtest-dev
  libgmock-dev
  googletest
  libbenchmark-dev
  qt6-base-dev
  qt6-base-dev-tools
  qt6-charts-dev
  libqt6opengl6-dev
  # Qt's own dialogs (file choosers, printing, input boxes) in Italian.
  qt6-translations-l10n
  libgl-dev
  libjpeg62-turbo-dev
  libsqlite3-dev
  libxxhash-dev
  sqlite3
  libemf-dev
  libpolyclipping-dev
  fonts-liberation
  # LibreOffice lays the report out with these where a named font is missing;
  # the report tests read its pages back and need the same layout everywhere.
  fonts-dejavu-core
  fonts-dejavu-extra
  fontconfig
  python3
  python3-ezdxf
  locales
  # The start-up test: a virtual X screen, its window list and a screenshot.
  xvfb
  x11-apps
  x11-utils
  netpbm
  xauth
  libreoffice-writer-nogui
  poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The tests check that files ignore a comma-decimal locale: make one available.
if ! locale -a 2>/dev/null | grep -qi '^it_IT.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO localedef -i it_IT -f UTF-8 it_IT.UTF-8 || echo "warning: no it_IT.UTF-8 locale" >&2
fi
