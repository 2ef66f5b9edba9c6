#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Only missing packages
# are installed, so a second run does nothing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-multimedia-dev libmpv-dev
  # subtitle encodings, the study record, decoding and analysing audio, Anki packages
  libuchardet-dev libsqlite3-dev libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  libebur128-dev libaubio-dev libzip-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3 unzip
  # spoken sentences for the speech-analysis tests
  espeak-ng sox
  xvfb xauth xdotool x11-utils libgl1-mesa-dri imagemagick
  # a private sound server for the voice-recording test
  pulseaudio pulseaudio-utils
  # the Debian package (dependencies, stripping) and its checks: desktop entry, metainfo, lintian
  dpkg-dev file binutils desktop-file-utils appstream lintian
  # fonts standing in for the design's Chinese, English and phonetic fonts
  fonts-wqy-zenhei fonts-liberation fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
