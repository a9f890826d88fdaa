#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format
  libsdl2-dev libpng-dev libjpeg-dev libogg-dev libvorbis-dev zlib1g-dev
  libfreetype-dev libfontconfig-dev fontconfig
  fonts-ipafont-gothic fonts-ipafont-mincho
  googletest libgtest-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
