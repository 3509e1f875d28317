#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those that are missing.
# Runs apt-get through sudo when not root. Nothing is downloaded outside the package manager.
# `install-deps.sh windows` installs what the Windows cross build (`make windows`) needs instead.
set -euo pipefail

windows_packages=(
  cmake ninja-build make g++        # the build machine's table generator and reference program
  g++-mingw-w64-x86-64-posix        # the cross compilers, with std::thread
  googletest                        # GoogleTest's sources, built for Windows
  wine64                            # runs the tests and the program
  xvfb xauth                        # an X server for the window's tests under wine
  librsvg2-bin icoutils             # destimer.exe's icon, drawn from packaging/destimer.svg
  wixl                              # the MSI installer (msitools' wixl)
)

packages=(
  cmake ninja-build make g++        # tool chain
  clang-format                      # the layout check of the sources
  libgtest-dev libgmock-dev         # core and command-line tests
  qt6-base-dev libgl-dev            # the window (Widgets) and its Qt Test tests
  libbenchmark-dev                  # benchmarks
  clang libclang-rt-dev libgmp-dev  # fuzz targets (libFuzzer) and their exact rational model
  dpkg-dev file                     # the Debian package (dpkg-shlibdeps finds its dependencies)
  fonts-dejavu-core                 # a sans-serif face for the window where MS Sans Serif is absent
  fonts-liberation2                 # Liberation Sans, a face with the metrics of Arial
  fonts-liberation                  # Liberation Sans Narrow, for the labels too long for it
  qt6-translations-l10n             # Qt's own texts in Slovak (a field's context menu)
  python3-dev pybind11-dev python3-pybind11  # the Python module destimer
  python3-numpy python3-pytest      # its arrays, and the Python tests (--json too)
  python3-setuptools python3-venv python3-pip  # pip install . (README, "Python")
  libssl-dev                        # SHA-256 of the log's chain (libcrypto)
  poppler-utils                     # pdftotext: the protocol's PDF read back in its test
  libreoffice-calc-nogui            # opens destimer-calc's CSV answers in a test (soffice)
  gettext                           # msgfmt --check of the catalogues of texts (i18n/)
  po4a                              # the manual page in Czech and Slovak (i18n/man/)
  groff-base                        # renders the manual pages in their test
)

if [ "${1:-}" = windows ]; then
  packages=("${windows_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
