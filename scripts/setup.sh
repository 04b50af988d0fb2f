#!/usr/bin/env bash
# Installs, on Debian 12, everything the build, the tests and the benchmarks
# need: compilers and test libraries (apt), the en_US.UTF-8 locale that the
# classifier's lower-casing step needs, and the pinned ONNX Runtime library and
# headers (npm ci from the committed lock file). Safe to run again; prints
# nothing when everything is already in place.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi

PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  locales
  python3 python3-numpy python3-onnx python3-sklearn
  hyperfine ripgrep strace valgrind
)
# A machine may bring its own Node.js; Debian's npm is needed only without one.
if ! command -v npm >/dev/null 2>&1; then PACKAGES+=(nodejs npm); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
fi

# Without this locale ONNX Runtime refuses to build the classifier session.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf8'; then
  if grep -q '^# *en_US.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    "${SUDO[@]}" sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'en_US.UTF-8 UTF-8' | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${SUDO[@]}" locale-gen >/dev/null
fi

# ONNX Runtime: library and headers from the integrity-checked lock file.
# --ignore-scripts: the packages' install scripts would download more.
stamp=node_modules/.corvane-lock.sha256
want=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
  echo "$want" > "$stamp"
fi
