#!/usr/bin/env bash
# Installs the Debian packages Purrlo builds with, when any is missing.
set -euo pipefail
PKGS=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libbox2d-dev
      libpugixml-dev libfribidi-dev libharfbuzz-dev librsvg2-dev libcairo2-dev libsqlite3-dev
      libkissfft-dev fonts-noto-core libgtest-dev libbenchmark-dev clang libclang-rt-14-dev espeak-ng sox
      libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
      desktop-file-utils appstream)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
