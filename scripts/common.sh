# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

STEPWICK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${STEPWICK_BUILD_DIR:-$STEPWICK_ROOT/build}"

install_missing_packages() {
  local wanted missing=()
  wanted=$(grep -v -E '^\s*(#|$)' "$STEPWICK_ROOT/scripts/packages.txt")
  for pkg in $wanted "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One build folder and one configuration for both scripts. It is configured once; later runs
# leave it as it is (CMake reconfigures itself when a CMakeLists.txt changes), so a folder a
# developer configured with their own options keeps them, except for two switches:
# CI=true turns warnings into errors (STEPWICK_WERROR, and it stays on in that folder), and
# STEPWICK_BUILD_BENCH=ON builds the benchmarks (without it they are not built).
cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null
}

configure() {
  local werror=OFF bench="${STEPWICK_BUILD_BENCH:-OFF}"
  [ "${CI:-}" = "true" ] && werror=ON
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    local launcher="$STEPWICK_ROOT/scripts/compile-launcher.sh"
    cmake -S "$STEPWICK_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTEPWICK_WERROR=$werror \
      -DSTEPWICK_BUILD_BENCH="$bench" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher"
    return
  fi
  local changes=()
  [ "$werror" = ON ] && [ "$(cache_value STEPWICK_WERROR)" != ON ] && changes+=(-DSTEPWICK_WERROR=ON)
  [ "$(cache_value STEPWICK_BUILD_BENCH)" != "$bench" ] && changes+=(-DSTEPWICK_BUILD_BENCH="$bench")
  if [ ${#changes[@]} -gt 0 ]; then
    cmake "$BUILD_DIR" "${changes[@]}" >/dev/null
  fi
}

# The program and its default content only: what run.sh needs.
build_program() {
  configure
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target stepwick default_content
}

# Everything: the program and the tests (and the benchmarks when asked for).
build_all() {
  configure
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}
