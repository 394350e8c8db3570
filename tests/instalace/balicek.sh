#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack and checks what
# `dpkg-deb` says of it: its files, owners and dependencies.
# Usage: balicek.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 prace=$2 id=$3
selhat() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prace"
mkdir -p "$prace"
cpack --config "$build/CPackConfig.cmake" -B "$prace" > "$prace/cpack.log" 2>&1 || { cat "$prace/cpack.log"; selhat "cpack failed"; }
deb=$(ls "$prace"/tastro_*_"$(dpkg --print-architecture)".deb)

obsah=$(dpkg-deb --contents "$deb")
soubory=$(sed -E 's/^([^ ]+ +){5}//' <<<"$obsah")
for f in ./usr/bin/tastro ./usr/bin/tastro-hodnoceni \
         "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
         ./usr/share/man/man1/tastro-hodnoceni.1.gz ./usr/share/man/cs/man1/tastro-hodnoceni.1.gz \
         ./usr/share/doc/tastro/copyright ./usr/share/doc/tastro/changelog.gz \
         ./usr/share/tastro/Zvuk/Klik1.wav ./usr/share/tastro/Zvuk2/zvuk02.wav "./usr/share/tastro/cviceni/001 Jaro.txt"; do
  grep -qxF "$f" <<<"$soubory" || selhat "the package lacks $f"
done
# The charts', the dictation player's, the print and the keystroke statistics' modules, in the lib folder the program looks in.
grep -qE '^\./usr/lib/([^/]+/)?tastro/libtastro-grafy\.so$' <<<"$soubory" || selhat "the package lacks the charts' module"
grep -qE '^\./usr/lib/([^/]+/)?tastro/libtastro-diktafon\.so$' <<<"$soubory" || selhat "the package lacks the dictation player's module"
grep -qE '^\./usr/lib/([^/]+/)?tastro/libtastro-tisk\.so$' <<<"$soubory" || selhat "the package lacks the print module"
grep -qE '^\./usr/lib/([^/]+/)?tastro/libtastro-klavesy\.so$' <<<"$soubory" || selhat "the package lacks the keystroke statistics' module"
! grep -q '^./usr/share/tastro/uzivatele' <<<"$soubory" || selhat "the package holds the users' folder"
! grep -qv '^\./usr/' <<<"$(grep -v '^\./$' <<<"$soubory")" || selhat "files outside /usr"
[ -z "$(awk '$2 != "root/root"' <<<"$obsah")" ] || selhat "files not owned by root"
# Executables stripped and executable, data not executable.
grep -q '^-rwxr-xr-x .* ./usr/bin/tastro$' <<<"$obsah" || selhat "bin/tastro is not 0755"
[ -z "$(grep '^-..x' <<<"$obsah" | grep -v ' ./usr/bin/')" ] || selhat "executable data files"

zavislosti=$(dpkg-deb -f "$deb" Depends)
# The package names alone, one a line.
jmena=$(tr ',|' '\n\n' <<<"$zavislosti" | awk '{print $1}')
for z in libqt6widgets6 libqt6core6 libqt6multimedia6 libqt6charts6 libqt6printsupport6 libsodium23 libsqlite3-0 libc6 libstdc++6 \
         fonts-liberation2 fonts-dejavu-core qt6-qpa-plugins gstreamer1.0-plugins-good gstreamer1.0-pulseaudio; do
  grep -qxF "$z" <<<"$jmena" || selhat "Depends lacks $z: $zavislosti"
done
[ "$(dpkg-deb -f "$deb" Package)" = tastro ] || selhat "package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || selhat "section"
echo "$(basename "$deb"): $(wc -l <<<"$soubory") entries; Depends: $zavislosti"
