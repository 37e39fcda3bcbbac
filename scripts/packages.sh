#!/usr/bin/env bash
# Installs on Debian 12 the packages that the named parts of the work need, only those missing.
#   scripts/packages.sh program|tests|bench|fuzz…
#     program  building and running Nubito (what scripts/run.sh needs)
#     tests    the test suite and the benchmarks, with the desktop-file and packaging checks
#     bench    the start benchmark's display servers, and the platform pieces desktops load
#     fuzz     clang and its libFuzzer runtime for the fuzz targets
set -euo pipefail

packages=()
for part in "$@"; do
  case $part in
    program)
      packages+=(
        build-essential cmake ninja-build pkg-config
        qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev libxcb1-dev qcoro-qt6-dev libssl-dev
        libsimdjson-dev
        # lrelease builds the translations; Qt's own translations are read at run time.
        qt6-l10n-tools qt6-translations-l10n
        yt-dlp ffmpeg unzip xdg-utils
        # Wayland sessions: Qt's platform plugin for them.
        qt6-wayland
      ) ;;
    tests)
      packages+=(
        googletest libgtest-dev libbenchmark-dev openssl dbus-daemon xvfb xdotool
        desktop-file-utils appstream dpkg-dev
        # A headless Wayland compositor with xdg-activation, and what the suite's client that
        # asks it for a token is built from.
        sway libwayland-dev libwayland-bin wayland-protocols
        # A font with Chinese, Japanese and Korean glyphs, so that the translation checks
        # measure those languages' real text rather than placeholder boxes.
        fonts-wqy-microhei
        # What GNOME users run Nubito among: the accessibility bus, Qt's gtk3 theme, GNOME's
        # settings and icons, and xprop to look at a window's properties.
        at-spi2-core qt6-gtk-platformtheme libglib2.0-bin gsettings-desktop-schemas
        adwaita-icon-theme x11-utils
      ) ;;
    bench)
      # GNOME's start loads Qt's gtk3 theme, which Debian's Qt recommends.
      packages+=(xvfb sway qt6-wayland qt6-gtk-platformtheme dbus-daemon) ;;
    fuzz) packages+=(clang libclang-rt-14-dev llvm-14) ;;
    *) echo "usage: scripts/packages.sh program|tests|bench|fuzz…" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
