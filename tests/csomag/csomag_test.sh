#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a clean
# folder and runs the trace tool from there, and the program in an X
# server of its own (Xvfb), where it opens its experiment window from the
# unpacked module; checks what it installs, and that none of its binaries
# looks for libraries in the current folder or outside the package.
#   csomag_test.sh BUILD HAMIS (HAMIS: runpath_ellenor.sh's fake library)
set -u
build=$1
hamis=$2
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/runpath_ellenor.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/csomag" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; hiba "cpack failed"; }
deb=$(ls "$tmp"/csomag/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || hiba "no .deb built"
echo "ok   built $(basename "$deb")"

fuggosegek=$(dpkg-deb -f "$deb" Depends)
case "$fuggosegek" in
  *libqt6widgets6*) echo "ok   depends on: $fuggosegek" ;;
  *) hiba "dependencies do not come from the binaries: '$fuggosegek'" ;;
esac

dpkg -x "$deb" "$tmp/gyoker"
for f in usr/bin/szovegkereses usr/bin/szovegkereses-nyom \
         usr/share/applications/hu.szovegkeresesek.szovegkereses.desktop \
         usr/share/mime/packages/hu.szovegkeresesek.szovegkereses.xml \
         usr/share/icons/hicolor/scalable/apps/hu.szovegkeresesek.szovegkereses.svg \
         usr/share/metainfo/hu.szovegkeresesek.szovegkereses.metainfo.xml; do
  [ -e "$tmp/gyoker/$f" ] || hiba "the package lacks $f"
done
for f in usr/share/doc/szovegkeresesek/copyright usr/share/doc/szovegkeresesek/changelog.gz \
         usr/share/man/man1/szovegkereses.1.gz usr/share/man/man1/szovegkereses-nyom.1.gz \
         usr/share/man/en/man1/szovegkereses.1.gz usr/share/man/en/man1/szovegkereses-nyom.1.gz; do
  [ -e "$tmp/gyoker/$f" ] || hiba "the package lacks $f"
done
modul=$(cd "$tmp/gyoker" && find usr -name kiserlet.so)
case "$modul" in
  usr/lib/szovegkeresesek/modulok/kiserlet.so | usr/lib/*-linux-gnu/szovegkeresesek/modulok/kiserlet.so) ;;
  *) hiba "the experiment module is not in the package's private folder: '$modul'" ;;
esac
[ "$(stat -c %a "$tmp/gyoker/$modul")" = 644 ] || hiba "$modul is not mode 644"
echo "ok   program, trace tool, experiment module, desktop entry, MIME type, icon, metainfo, copyright, changelog and manual pages in place"

# Debian's own checks: no error and no warning.
for b in usr/bin/szovegkereses usr/bin/szovegkereses-nyom "$modul"; do
  file "$tmp/gyoker/$b" | grep -q ", stripped" || hiba "$b is not stripped"
done
ajanlott=$(dpkg-deb -f "$deb" Recommends)
case "$ajanlott" in
  *fonts-liberation*qt6-translations-l10n*) echo "ok   recommends: $ajanlott" ;;
  *) hiba "the package does not recommend the fonts and Qt's translations: '$ajanlott'" ;;
esac
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1
if grep -E '^[EW]: ' "$tmp/lintian.log"; then
  hiba "lintian reports errors or warnings"
fi
echo "ok   lintian: no errors, no warnings"

ki=$(printf aaaa | "$tmp/gyoker/usr/bin/szovegkereses-nyom" kmp --parancsok 1 aa | tr '\n' ' ')
[ "$ki" = "keress felirat 0 lepes 2 1 0 lepes 2 1 1 lepes 1 2 2 vege 1 2 poz 2 felirat 3 " ] \
  || hiba "the unpacked trace tool printed: $ki"
echo "ok   the unpacked trace tool runs"

runpath_ellenor "$tmp/gyoker" csomag || hiba "a packaged binary looks for libraries where it should not"
printf aaaa >"$tmp/aaaa.txt"
runpath_hamis "$tmp/gyoker/usr/bin/szovegkereses-nyom" "$hamis" kmp aa "$tmp/aaaa.txt" \
  || hiba "the unpacked trace tool loads a library from the current folder"

# The translations travel inside the binaries: the unpacked tool speaks
# English on an English system, Hungarian otherwise.
angol=$(LANGUAGE=en "$tmp/gyoker/usr/bin/szovegkereses-nyom" --nincs 2>&1 >/dev/null | head -n1)
[ "$angol" = "szovegkereses-nyom: Unknown option: --nincs" ] \
  || hiba "the unpacked trace tool does not speak English: $angol"
magyar=$(LANGUAGE=hu "$tmp/gyoker/usr/bin/szovegkereses-nyom" --nincs 2>&1 >/dev/null | head -n1)
[ "$magyar" = "szovegkereses-nyom: Ismeretlen kapcsoló: --nincs" ] \
  || hiba "the unpacked trace tool does not speak Hungarian: $magyar"
echo "ok   the unpacked trace tool speaks English and Hungarian"

# The unpacked program starts without the experiment module and its chart
# libraries, and loads them from the unpacked package when "Kísérlet" is
# pressed.
xvfb_indit
LANGUAGE=hu "$tmp/gyoker/usr/bin/szovegkereses" >"$tmp/prog.log" 2>&1 &
prog_pid=$!
ablak=$(timeout 20 xdotool search --sync --onlyvisible --name '^Szövegkeresések$' | head -n1)
[ -n "$ablak" ] || { cat "$tmp/prog.log"; hiba "the unpacked program shows no window"; }
grep -qE 'kiserlet\.so|libQt6Charts' "/proc/$prog_pid/maps" && hiba "the experiment module is loaded at start"
eval "$(xdotool getwindowgeometry --shell "$ablak")"
xdotool mousemove --sync $((X + 495)) $((Y + 46)) click 1   # "Kísérlet"
kiserlet=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kísérlet – Szövegkeresések$' | head -n1)
[ -n "$kiserlet" ] || { cat "$tmp/prog.log"; hiba "the unpacked program opened no experiment window"; }
grep -qF "$tmp/gyoker/$modul" "/proc/$prog_pid/maps" \
  || hiba "the experiment window does not come from the unpacked module"
kill "$prog_pid"
wait "$prog_pid" 2>/dev/null
prog_pid=""
echo "ok   the unpacked program opens its experiment window from the unpacked module"
