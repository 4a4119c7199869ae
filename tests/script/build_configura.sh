#!/usr/bin/env bash
# scripts/build.sh run twice on one folder with other options: the second run
# must configure with its own options, not keep those of the first. cmake is
# a stand-in that records its calls and makes the folder look configured.
set -euo pipefail
build_sh=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin" "$tmp/albero"
cat > "$tmp/bin/cmake" <<'FINTO'
#!/usr/bin/env bash
echo "$*" >> "$REGISTRO"
while [ $# -gt 0 ]; do
  if [ "$1" = -B ]; then mkdir -p "$2" && touch "$2/build.ninja"; fi
  shift
done
FINTO
chmod +x "$tmp/bin/cmake"
export REGISTRO=$tmp/registro
root=$(cd "$(dirname "$build_sh")/.." && pwd)
cartella=$(realpath --relative-to="$root" "$tmp/albero")
PATH="$tmp/bin:$PATH" "$build_sh" "$cartella" -DPROVA=prima
PATH="$tmp/bin:$PATH" "$build_sh" "$cartella" -DPROVA=seconda
cat "$REGISTRO"
grep -q -- "-S .* -DPROVA=seconda" "$REGISTRO" || { echo "the second run did not configure with its options"; exit 1; }
