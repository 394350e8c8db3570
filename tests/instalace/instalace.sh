#!/usr/bin/env bash
# Installs the build into a temporary root (DESTDIR) with the prefix /usr and
# checks that it holds the files of an installed desktop program, no more and
# no fewer; then makes the root read-only for the tests that run the installed
# copy. Usage: instalace.sh BUILD_DIR SOURCE_DIR ROOT APP_ID LIBDIR
set -euo pipefail
build=$1 src=$2 koren=$3 id=$4 libdir=$5
selhat() { echo "FAIL: $*" >&2; exit 1; }

if [ -e "$koren" ]; then chmod -R u+w "$koren"; rm -rf "$koren"; fi
DESTDIR="$koren" cmake --install "$build" --prefix /usr > /dev/null
cd "$koren/usr"

# The shipped data, as data/ has it, without the users' folder and the notes.
ocekavana=$(cd "$src/data" && find . -type f ! -name README.md ! -name '.git*' ! -path './uzivatele/*' | sort)
nainstalovana=$(cd share/tastro && find . -type f | sort)
[ "$ocekavana" = "$nainstalovana" ] || selhat "share/tastro differs from data/: $(diff <(echo "$ocekavana") <(echo "$nainstalovana"))"
[ -n "$(ls share/tastro/cviceni)" ] || selhat "no exercises installed"
[ ! -e share/tastro/uzivatele ] || selhat "the users' folder must not be installed"

ikony=()
for s in 16 24 32 48 64 128 256 512; do ikony+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
soubory=(
  bin/tastro bin/tastro-hodnoceni "$libdir/tastro/libtastro-grafy.so" "$libdir/tastro/libtastro-diktafon.so"
  "$libdir/tastro/libtastro-tisk.so"
  "$libdir/tastro/libtastro-klavesy.so"
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg" "${ikony[@]}"
  share/man/man1/tastro.1.gz share/man/man1/tastro-hodnoceni.1.gz
  share/man/cs/man1/tastro.1.gz share/man/cs/man1/tastro-hodnoceni.1.gz
  share/doc/tastro/copyright share/doc/tastro/changelog.gz
)
for f in "${soubory[@]}"; do [ -s "$f" ] || selhat "$f is missing or empty"; done
[ -x bin/tastro ] && [ -x bin/tastro-hodnoceni ] || selhat "the executables are not executable"
for f in "${ikony[@]}"; do
  s=${f#share/icons/hicolor/}; s=${s%%x*}
  file "$f" | grep -q "PNG image data, $s x $s" || selhat "$f is not a $s×$s PNG"
done
gzip -t share/man/man1/*.gz share/man/cs/man1/*.gz share/doc/tastro/changelog.gz

# Nothing else anywhere.
vse=$( (for f in "${soubory[@]}"; do echo "./$f"; done; echo "$nainstalovana" | sed 's|^\./|./share/tastro/|') | sort)
skutecne=$(find . -type f | sort)
[ "$vse" = "$skutecne" ] || selhat "unexpected install: $(diff <(echo "$vse") <(echo "$skutecne"))"

chmod -R a-w "$koren"
echo "installed $(echo "$skutecne" | wc -l) files into $koren/usr"
