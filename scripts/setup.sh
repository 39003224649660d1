# Shared by scripts/play and scripts/test: installs what a fresh Debian 12 machine lacks, then
# configures and builds. Sourced, not run.

ZALMOA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Everything the game, its asset generator and its tests need from Debian.
ZALMOA_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  libfreetype-dev libfontconfig-dev libpng-dev
  libcairo2-dev libmp3lame-dev
  xfonts-efont-unicode fonts-ipafont-gothic fonts-ipafont-mincho fonts-urw-base35 fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy clang-format ccache
  xvfb xdotool x11-utils x11-apps desktop-file-utils
  python3 gettext i18nspector
)

# The Debian package and its checks: scripts/package, scripts/test-package and the validators of the
# desktop entry, the AppStream metainfo and the manual page in scripts/test.
ZALMOA_PACKAGING_PACKAGES=(dpkg-dev lintian appstream desktop-file-utils man-db debootstrap)

zalmoa_install_packages() {
  local missing=()
  local pkg
  for pkg in "${ZALMOA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing. Install them, then run this again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2 || { echo "apt-get update failed" >&2; exit 1; }
  apt-get install -y -qq "${missing[@]}" >&2 || { echo "apt-get install failed" >&2; exit 1; }
}

# zalmoa_configure DIR [cmake options...]: a build folder, configured once.
zalmoa_configure() {
  local dir="$1"
  shift
  # ccache keeps repeated builds (three per test run, one per work tree) from compiling twice.
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$ZALMOA_ROOT")}" CCACHE_NOHASHDIR=1
  fi
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ZALMOA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >&2 || exit 1
  fi
}

# zalmoa_build DIR [cmake options...]: everything, the tests and benchmarks included.
zalmoa_build() {
  zalmoa_configure "$@"
  cmake --build "$1" -j "$(nproc)" >&2 || exit 1
}

# zalmoa_build_game DIR: the game, its pictures and sounds and its icons, and nothing else (a player's
# first start waits for no test).
zalmoa_build_game() {
  zalmoa_configure "$1"
  cmake --build "$1" -j "$(nproc)" --target zalmoa assets icons >&2 || exit 1
}

# The browser build: Debian's emscripten (no downloads), cwebp to pack the pictures, and Chromium for
# the tests in a real browser.
ZALMOA_WEB_PACKAGES=(emscripten node-acorn nodejs webp)

# zalmoa_build_web: the desktop build's pictures, sounds, glyph atlas, icons and the music encoded
# for the web (build/), then the game for the browser (build-web/) and the site a static host
# serves (build-web/dist/).
zalmoa_build_web() {
  local native="$ZALMOA_ROOT/build" web="$ZALMOA_ROOT/build-web"
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$ZALMOA_ROOT")}" CCACHE_NOHASHDIR=1
  fi
  if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$ZALMOA_ROOT" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >&2 || exit 1
  fi
  cmake --build "$native" --target assets glyph_atlas icons -j "$(nproc)" >&2 || exit 1
  # Apart: a build folder made before web_music existed learns of it in the build above.
  cmake --build "$native" --target web_music -j "$(nproc)" >&2 || exit 1
  # emscripten's optimizer finds acorn only where Debian keeps its Node modules.
  local acorn
  acorn="$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)"
  [ -n "$acorn" ] && export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
  if [ ! -f "$web/CMakeCache.txt" ]; then
    emcmake cmake -S "$ZALMOA_ROOT" -B "$web" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
      -DZALMOA_NATIVE_BUILD="$native" >&2 || exit 1
  fi
  cmake --build "$web" -j "$(nproc)" >&2 || exit 1
  [ -f "$web/dist/index.html" ] && [ -f "$web/dist/zalmoa.wasm" ] && [ -f "$web/dist/sw.js" ] || {
    echo "the browser build is incomplete in $web/dist" >&2
    exit 1
  }
}
