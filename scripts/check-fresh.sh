#!/usr/bin/env bash
# check-fresh.sh [chroot folder]: proves that the README's test command works on
# a fresh Debian 12 machine. As root, it builds a minimal bookworm chroot with
# debootstrap, clones the committed tree (HEAD, not the working copy) into it and
# runs scripts/test.sh there, which must install everything it needs by itself.
# Takes many minutes; run it whenever the package list changes. Not part of CI.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
chroot_dir=${1:-/var/tmp/velmo-fresh}
mirror=${VELMO_MIRROR:-http://deb.debian.org/debian}
log=$chroot_dir.log

fail() { echo "check-fresh: FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot need it)"

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null; done
}
trap cleanup EXIT

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null ||
    fail "cannot install debootstrap"
fi

# Always start from nothing: a chroot left by an earlier run could hide a missing step.
if [ -e "$chroot_dir" ]; then
  for m in dev/pts dev proc sys; do umount -l "$chroot_dir/$m" 2>/dev/null; done
  rm -rf --one-file-system "$chroot_dir" || fail "cannot remove the old $chroot_dir"
fi
mkdir -p "$chroot_dir"
echo "check-fresh: building a Debian 12 chroot in $chroot_dir (log: $log)"
debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >"$log" 2>&1 ||
  fail "debootstrap failed, see $log"

cat >"$chroot_dir/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
for m in proc sys dev dev/pts; do
  mount --bind "/$m" "$chroot_dir/$m" || fail "cannot mount /$m in the chroot"
  mounted+=("$chroot_dir/$m")
done

git clone -q --no-hardlinks "$root" "$chroot_dir/root/velmo" || fail "cannot clone $root"
echo "check-fresh: running scripts/test.sh in the chroot on $(git -C "$root" rev-parse --short HEAD)"
if chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 bash -c 'cd /root/velmo && scripts/test.sh' >>"$log" 2>&1; then
  echo "check-fresh: PASS: scripts/test.sh passed on a fresh Debian 12"
else
  tail -n 30 "$log" >&2
  fail "scripts/test.sh failed on a fresh Debian 12, see $log"
fi
