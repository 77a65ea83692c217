#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI: builds the Debian package and checks it as a user's machine would see it: lintian (no
# error, no warning), then an install with apt-get, the desktop entry, the AppStream metadata,
# the icons and the manual pages in place and valid, both programs on PATH answering without a
# display, and a removal that takes every file away again.
# It installs into the running system (root, or sudo when not root): meant for the CI machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zrs_install_missing lintian appstream desktop-file-utils man-db

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
apt_get() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -q -y "$@"
}
fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}

id=org.starlitpanel.ZrsKomaInfo
package=zrs-koma-info

log="$(mktemp)"
runtime="$(mktemp -d)"
trap 'rm -rf "$log" "$runtime"' EXIT

bash scripts/package.sh | tee "$log"
deb="$(tail -n 1 "$log")"
[ -f "$deb" ] || fail "package.sh did not end with the path of a .deb"

echo "==> The control fields"
dpkg-deb -f "$deb" Package Version Section Depends Recommends
depends="$(dpkg-deb -f "$deb" Depends)"
for dependency in fonts-nanum fonts-comic-neue qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
# Each package once: a second libc6 from a stated floor would stand beside dpkg-shlibdeps' own.
twice="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d)"
[ -z "$twice" ] || fail "Depends names $twice more than once: $depends"

echo "==> lintian $deb"
lintian --fail-on error,warning --display-level '>=warning' "$deb"

echo "==> Installing with apt-get"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
  apt_get purge "$package"
fi
apt_get install "$deb"
files="$(dpkg-query -L "$package" | while read -r f; do [ -d "$f" ] || echo "$f"; done)"

echo "==> The desktop files"
for f in "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
  "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
  /usr/share/man/man1/zrs-koma.1.gz /usr/share/man/man1/zrs-koma-info.1.gz \
  "/usr/share/doc/$package/copyright" "/usr/share/doc/$package/changelog.Debian.gz" \
  /usr/share/bash-completion/completions/zrs-koma /usr/share/zsh/vendor-completions/_zrs-koma \
  /usr/share/fish/vendor_completions.d/zrs-koma.fish \
  "/usr/share/doc/$package/zrs-koma-info.html"; do
  [ -f "$f" ] || fail "$f is missing"
done
for size in 16 32 48 64 128 256; do
  f="/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$f" ] || fail "$f is missing"
done
# Hints count: the entry must pass with no output at all.
out="$(desktop-file-validate "/usr/share/applications/$id.desktop" 2>&1)"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict "/usr/share/metainfo/$id.metainfo.xml"
for page in zrs-koma zrs-koma-info; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page(1)"
  for f in "/usr/share/man/man1/$page.1.gz" "/usr/share/man/ko/man1/$page.1.gz"; do
    out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$f" 2>&1 >/dev/null)"
    [ -z "$out" ] || fail "man -l $f: $out"
  done
done

echo "==> The programs, from PATH and with no display"
export XDG_RUNTIME_DIR="$runtime"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
for program in zrs-koma zrs-koma-info; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program"
  version="$("${nodisplay[@]}" "$program" --version)" || fail "$program --version failed"
  echo "$version"
  [[ "$version" == "$program Ver. "* ]] || fail "$program --version printed '$version'"
done
hits="$("${nodisplay[@]}" zrs-koma search --name 쿄코 | cut -f 1 | tr '\n' ' ')"
[ "$hits" = "35 97 217 " ] || fail "zrs-koma search --name 쿄코 found '$hits'"
# The viewer comes up with its faces and its fonts (a missing one or a damaged face set would
# be told on stderr in a line of its own) and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 zrs-koma-info 2>"$log" || status=$?
[ "$status" -eq 124 ] || fail "zrs-koma-info ended with status $status: $(cat "$log")"
if grep -q '^zrs-koma-info: ' "$log"; then
  fail "zrs-koma-info reported: $(cat "$log")"
fi

echo "==> Removing"
apt_get remove "$package"
left="$(for f in $files; do [ ! -e "$f" ] || echo "$f"; done)"
[ -z "$left" ] || fail "left behind by apt-get remove: $left"
# Nothing is left to purge (the package has no configuration files), so dpkg only confirms that.
"${sudo[@]}" dpkg --purge "$package"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
  fail "$package is still installed"
fi
echo "==> The package is fine: $deb"
