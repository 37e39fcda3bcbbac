#!/usr/bin/env bash
# The desktop files validate, `cmake --install` places every file, and the Debian package holds
# the same files and declares what Nubito needs.
#   check-packaging.sh <source-dir> <build-dir>
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed" >&2; exit 77; }; }
need desktop-file-validate
need appstreamcli
need dpkg-deb
need cpack

desktop-file-validate "$source/data/nubito.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$build/data/app.nubito.Nubito.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$build/data/app.nubito.Nubito.metainfo.xml")"

files=(
  bin/nubito
  lib/nubito/nubito-window.so
  share/applications/nubito.desktop
  share/metainfo/app.nubito.Nubito.metainfo.xml
  share/icons/hicolor/scalable/apps/nubito.svg
  share/nubito/translations/nubito_de.qm
  share/man/man1/nubito.1
)

# Installing into a prefix of its own, as a user would into ~/.local: the files land, and the
# desktop learns that Nubito opens nubito: links.
prefix=$work/prefix
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
for file in "${files[@]}"; do
  [ -e "$prefix/$file" ] || fail "cmake --install left out $file"
done
[ -x "$prefix/bin/nubito" ] || fail "the program is not executable"
# The program itself needs no display: the widgets are the window module's alone.
needed=$(objdump -p "$prefix/bin/nubito" | awk '/NEEDED/ {print $2}')
grep -q 'libQt6Core' <<<"$needed" || fail "objdump did not list the program's libraries: $needed"
if grep -q 'libQt6Gui\|libQt6Widgets' <<<"$needed"; then
  fail "the program links Qt's GUI libraries: $needed"
fi
if command -v update-desktop-database >/dev/null; then
  grep -q '^x-scheme-handler/nubito=nubito.desktop;' "$prefix/share/applications/mimeinfo.cache" ||
    fail "the scheme is not in the desktop database"
fi
grep -q '^x-scheme-handler/nubito=nubito.desktop' "$work/home/.config/mimeapps.list" ||
  fail "xdg-mime did not make Nubito the scheme's handler"
# The entry names the program by its absolute path, quoted as desktop entries quote it where the
# path holds a space or a percent sign, so that a launcher without the prefix on its PATH finds it.
grep -qx "Exec=$prefix/bin/nubito %U" "$prefix/share/applications/nubito.desktop" ||
  fail "the entry does not start $prefix/bin/nubito: $(grep ^Exec "$prefix/share/applications/nubito.desktop")"
odd="$work/my 100% prefix"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  cmake --install "$build" --prefix "$odd" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
grep -qxF "Exec=\"$work/my 100%% prefix/bin/nubito\" %U" "$odd/share/applications/nubito.desktop" ||
  fail "the entry does not quote its path: $(grep ^Exec "$odd/share/applications/nubito.desktop")"
desktop-file-validate "$odd/share/applications/nubito.desktop" || fail "the installed entry"

# The installed program finds its translations in the prefix's share folder: started under a
# German desktop, it says why it ignores an argument in German (and keeps running until the
# time-out ends it).
mkdir -p "$work/run" "$work/home/.config/Nubito" && chmod 700 "$work/run"
# The tools' and updates' sources lead nowhere, so that nothing reaches out.
printf '[General]\nYtdlpSourceOverride=http://127.0.0.1:9\nDenoSourceOverride=http://127.0.0.1:9\nFFmpegSourceOverride=http://127.0.0.1:9\nUpdateFeedOverride=http://127.0.0.1:9\n' \
  >>"$work/home/.config/Nubito/Nubito.conf"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS= \
  LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 \
  timeout 5 "$prefix/bin/nubito" not-a-link:x 2>"$work/german.log" >/dev/null || true
grep -q '„not-a-link:x“ ist weder' "$work/german.log" ||
  fail "the installed program did not speak German: $(cat "$work/german.log")"

# The manual page renders, and tells of every command the installed program's help lists.
if command -v man >/dev/null; then
  manual=$(MANWIDTH=100 man -l "$prefix/share/man/man1/nubito.1" 2>&1) || fail "man: $manual"
  commands=$(HOME=$work/home "$prefix/bin/nubito" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p')
  [ -n "$commands" ] || fail "nubito --help lists no commands"
  described=$(sed -n '/^COMMANDS/,/^OPTIONS/p' <<<"$manual")
  for command in $commands; do
    grep -qw -- "$command" <<<"$described" || fail "the manual page lacks $command"
  done
fi

# The package: built from the same install rules, nothing registered while staging.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log") ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/nubito_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb was made: $(cat "$work/cpack.log")"
listing=$(dpkg-deb -c "$deb")
for file in "${files[@]}"; do
  grep -q " \./usr/$file\$" <<<"$listing" || fail "the package lacks /usr/$file"
done
if grep -q 'mimeinfo.cache\|icon-theme.cache' <<<"$listing"; then
  fail "the package carries a cache that the system's triggers make"
fi
dpkg-deb -x "$deb" "$work/unpacked"
grep -qx 'Exec=nubito %U' "$work/unpacked/usr/share/applications/nubito.desktop" ||
  fail "the package's entry does not start nubito from the system's folders"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6widgets6 libqt6dbus6 qt6-wayland libqcoro6core0 libssl3 unzip ffmpeg; do
  grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
grep -q '\byt-dlp\b' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "yt-dlp is not recommended"
echo "packaging checks passed: $(basename "$deb")"
