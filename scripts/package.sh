#!/usr/bin/env bash
# Installs what is missing, makes a Release build for the prefix /usr in
# build-deb/ and turns it into a Debian package with CPack; prints the
# package's name and contents.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Debian's compiler and linker flags, with all of its hardening, as a package
# built by the distribution gets them (CMake does not read CPPFLAGS itself).
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)
eval "$flags"
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTASTRO_TESTS=OFF -DTASTRO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build build-deb
(cd build-deb && cpack -G DEB)
deb=$(ls build-deb/tastro_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "Package: $deb"
