#!/usr/bin/env bash
# Makes the Debian package from the build and checks it as a distribution would: lintian on the
# package, desktop-file-validate on the menu entry, appstreamcli on the AppStream metadata, man's
# own warnings on the manual page; then that no file names a folder of the build or source tree,
# that every content folder the build made is in it, and that the packaged program fills a new
# data folder from its own content. Fails on errors; warnings are shown. A validator that is not
# installed is skipped with a note (scripts/packages.txt lists them).
#
#     scripts/check-package.sh [BUILD_DIR]     (default: build, or $STEPWICK_BUILD_DIR)
#
# The build must be complete (the package is made from what `cmake --install` installs).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-${STEPWICK_BUILD_DIR:-$root/build}}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "check-package: $*" >&2
  failed=1
}
have() {
  if command -v "$1" >/dev/null 2>&1; then return 0; fi
  echo "check-package: $1 is not installed; its check is skipped"
  return 1
}

echo "== the package"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack could not make the package"
  exit 1
}
deb=$(ls "$work"/out/stepwick_*.deb)
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1), $(dpkg-deb -c "$deb" | wc -l) entries"
dpkg-deb -f "$deb" Depends Recommends
dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"

if have lintian; then
  echo "== lintian"
  # lintian says so when it runs as root; that is no finding about the package.
  lintian "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian.txt" || true
  if grep -q '^E: ' "$work/lintian.txt"; then
    fail "lintian found errors (lintian --info explains them)"
  else
    echo "lintian: no errors"
  fi
fi

if have desktop-file-validate; then
  echo "== desktop-file-validate"
  desktop-file-validate "$usr/share/applications/stepwick.desktop" || fail "the menu entry is not valid"
fi

if have appstreamcli; then
  echo "== appstreamcli validate"
  # It answers with a non-zero status for warnings too; only errors fail here.
  appstreamcli validate --no-net "$usr/share/metainfo/stepwick.metainfo.xml" 2>&1 |
    tee "$work/appstream.txt" || true
  if grep -q '^E: ' "$work/appstream.txt"; then
    fail "the AppStream metadata has errors"
  else
    echo "appstreamcli: no errors (its warnings are looked at in docs/packaging.md)"
  fi
fi

if have man; then
  echo "== man --warnings"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$usr/share/man/man1/stepwick.1.gz" 2>&1 \
    >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    fail "the manual page has warnings"
  fi
fi

echo "== no folder of the build or source tree in the installed files"
for tree in "$root" "$build"; do
  if found=$(grep -rlF "$tree" "$work/root"); then
    echo "$found"
    fail "files name $tree"
  fi
done

echo "== every content folder the build made"
for folder in "$build"/share/stepwick/*/; do
  name=$(basename "$folder")
  [ -d "$usr/share/stepwick/$name" ] || fail "share/stepwick/$name is not in the package"
  made=$(cd "$folder" && find . -type f | wc -l)
  packaged=$(cd "$usr/share/stepwick/$name" && find . -type f | wc -l)
  echo "$name: $packaged files"
  [ "$made" -eq "$packaged" ] || fail "share/stepwick/$name: $made files made, $packaged in the package"
done

echo "== the packaged program fills a new data folder from its own content"
# Started from the unpacked package, it finds its content as it does under /usr; the check ends
# the program once every content file is in the data folder (or after 60 s).
data="$work/home/data"
mkdir -p "$data" "$work/runtime"
chmod 700 "$work/runtime"
XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$usr/bin/stepwick" \
  >"$work/program.log" 2>&1 &
program=$!
content="$usr/share/stepwick/content"
missing=1
for _ in $(seq 600); do
  missing=$(cd "$content" && find . -type f | while read -r f; do [ -e "$data/stepwick/$f" ] || echo "$f"; done | wc -l)
  [ "$missing" -eq 0 ] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
  kill "$program"
  wait "$program" 2>/dev/null || true
else
  wait "$program" || true
  cat "$work/program.log" >&2
  fail "the packaged program ended by itself"
fi
if [ "$missing" -eq 0 ]; then
  echo "$(cd "$data/stepwick" && find . -type f | wc -l) files in the new data folder"
else
  fail "$missing content files did not reach the new data folder"
fi

[ $failed -eq 0 ] && echo "check-package: the package passed its checks"
exit $failed
