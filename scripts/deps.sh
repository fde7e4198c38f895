#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ clang lld pkg-config python3
      libgtest-dev libgmock-dev libbenchmark-dev
      ccache libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev zlib1g-dev
      fonts-arphic-uming desktop-file-utils universal-ctags
      libavformat-dev libavcodec-dev libswscale-dev libswresample-dev)
# "deps.sh window": also what scripts/window-check.sh needs (an X server
# without a screen, screenshots, input, and a window manager for full screen).
if [[ "${1:-}" == "window" ]]; then
  pkgs+=(xvfb x11-apps x11-utils xdotool openbox dbus-daemon)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
