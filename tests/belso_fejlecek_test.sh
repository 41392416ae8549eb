#!/usr/bin/env bash
# A header under src/LIB/belso/ is LIB's own: only files of src/LIB include
# it. LIB may be a folder of a library's folder (ablak/mezok).
#   belso_fejlecek_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1
hibak=0
while IFS=: read -r fajl _ sor; do
  lib=$(sed -n 's/.*#include "\([^"]*\)\/belso\/.*/\1/p' <<<"$sor")
  case $fajl in
    src/$lib/*) ;;
    *) echo "FAIL: $fajl includes a header of $lib's own: $sor"; hibak=$((hibak + 1)) ;;
  esac
done < <(grep -rn --include='*.h' --include='*.cpp' '#include "[^"]*/belso/' src app tools tests bench)
[ $hibak -eq 0 ] && echo "ok   no file includes another library's belso/ headers"
exit $((hibak > 0))
