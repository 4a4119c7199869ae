#!/usr/bin/env bash
# fuzz.sh [seconds] [libFuzzer options...]: builds the libFuzzer targets with
# clang in build/fuzz and fuzzes the project-file reader for a bounded time
# (60 s unless given), starting from seeds the writer makes. Findings are
# left in build/fuzz/risultati; the corpus grows in build/fuzz/corpus.
# VELMO_FUZZ_TARGET=modello fuzzes the readers of the displacement models'
# side files instead (corpus and findings then under build/fuzz/modello);
# VELMO_FUZZ_TARGET=testo the import of the earlier program's converted text
# (under build/fuzz/testo); VELMO_FUZZ_TARGET=accelerogramma the import of
# accelerogram texts (under build/fuzz/accelerogramma); VELMO_FUZZ_TARGET=tutti
# each of the four in turn, each for the seconds given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
secondi=${1:-60}
[ $# -gt 0 ] && shift
dir="$root/build/fuzz"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMO_FUZZ=ON -DVELMO_APP=OFF -DVELMO_TESTS=OFF -DVELMO_BENCH=OFF \
    -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers"
fi
bersaglio=${VELMO_FUZZ_TARGET:-progetto}
case "$bersaglio" in
  progetto|modello|testo|accelerogramma) bersagli=("$bersaglio") ;;
  tutti) bersagli=(progetto modello testo accelerogramma) ;;
  *) echo "VELMO_FUZZ_TARGET: progetto, modello, testo, accelerogramma or tutti, not $bersaglio" >&2; exit 2 ;;
esac
for b in "${bersagli[@]}"; do
  cmake --build "$dir" -j "$(nproc)" --target "fuzz_$b" "semi_$b"
done
for b in "${bersagli[@]}"; do
  lavoro="$dir"
  [ "$b" != progetto ] && lavoro="$dir/$b"
  mkdir -p "$lavoro/corpus" "$lavoro/risultati"
  "$dir/fuzz/semi_$b" "$lavoro/semi"
  (cd "$lavoro/risultati" && "$dir/fuzz/fuzz_$b" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 \
    "$@" "$lavoro/corpus" "$lavoro/semi")
done
