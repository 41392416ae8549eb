#!/usr/bin/env bash
# The window's folders are layers: a file of src/ablak/F/ includes the
# headers of its own folder and of the folders below F, never of one beside
# or above it. The main window's header (ablak/talalo.h) is included only by
# the program's entry, the main window's own file, tests and benchmarks.
# Nothing else under src/ includes the window.
#   ablak_retegek_test.sh SOURCE_DIR
set -u

# Each folder's layer, lowest first; folders on one layer know nothing of
# each other. The files at src/ablak's top are the highest layer.
declare -A reteg=(
  [alap]=0 [mezok]=1 [feladatok]=2 [lepkedes]=3 [magyarazat]=4
  [terem]=5 [anyag]=5 [kiserlet]=5 [eredmenyek]=6 [.]=7
)

# Prints every fault of the tree at $1; returns how many.
ellenoriz() {
  local gyoker=$1 hibak=0 fajl mappa sor cel
  for mappa in "$gyoker"/src/ablak/*/; do
    mappa=$(basename "$mappa")
    [ -n "${reteg[$mappa]:-}" ] || { echo "FAIL: src/ablak/$mappa/ has no layer"; hibak=$((hibak + 1)); }
  done
  while IFS=: read -r fajl _ sor; do
    fajl=${fajl#"$gyoker"/}
    cel=$(sed -n 's/.*#include "ablak\/\(.*\)".*/\1/p' <<<"$sor")
    case $cel in */*) cel=${cel%%/*} ;; *) cel=. ;; esac
    case $fajl in
      src/ablak/*/*) mappa=${fajl#src/ablak/}; mappa=${mappa%%/*} ;;
      src/ablak/*) mappa=. ;;
      *) mappa= ;;
    esac
    if [ -z "$mappa" ]; then
      case $fajl in
        src/*) echo "FAIL: $fajl, outside the window, includes it: $sor"; hibak=$((hibak + 1)) ;;
      esac
    elif [ "$cel" != "$mappa" ] && [ -n "${reteg[$mappa]:-}" ] &&
         ! [ "${reteg[$cel]:-99}" -lt "${reteg[$mappa]}" ]; then
      echo "FAIL: $fajl includes a folder not below its own: $sor"; hibak=$((hibak + 1))
    fi
    case $sor in
      *'"ablak/talalo.h"'*)
        case $fajl in
          app/main.cpp | src/ablak/talalo.cpp | tests/* | bench/*) ;;
          *) echo "FAIL: $fajl includes the main window's header"; hibak=$((hibak + 1)) ;;
        esac ;;
    esac
  done < <(cd "$gyoker" && grep -rn --include='*.h' --include='*.cpp' '#include "ablak/' src app tools tests bench 2>/dev/null |
             sed "s|^|$gyoker/|")
  return $((hibak > 0))
}

ellenoriz "$1"
hibak=$?

# The check itself, on planted faults: each must be caught.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ultet() {  # ultet NAME FILE LINE: a tree with FILE holding the include LINE
  mkdir -p "$tmp/$1/src/ablak/alap" "$tmp/$1/src/ablak/terem" "$(dirname "$tmp/$1/$2")"
  echo "$3" >"$tmp/$1/$2"
}
ultet fel src/ablak/alap/a.cpp '#include "ablak/terem/b.h"'
ultet mellett src/ablak/terem/a.cpp '#include "ablak/anyag/b.h"'
ultet tetore src/ablak/alap/a.cpp '#include "ablak/beallitasok.h"'
ultet ablakra src/ablak/terem/a.cpp '#include "ablak/talalo.h"'
ultet tetorol src/ablak/beallitasok.cpp '#include "ablak/talalo.h"'
ultet kivulrol src/kereses/a.cpp '#include "ablak/alap/b.h"'
ultet ismeretlen src/ablak/uj/a.cpp '#include "ablak/alap/b.h"'
for eset in fel mellett tetore ablakra tetorol kivulrol ismeretlen; do
  if ellenoriz "$tmp/$eset" >/dev/null; then
    echo "FAIL: a planted fault ($eset) went unnoticed"; hibak=$((hibak + 1))
  fi
done
ultet lefele src/ablak/terem/a.cpp '#include "ablak/alap/b.h"'
ellenoriz "$tmp/lefele" >/dev/null || { echo "FAIL: a downward include was refused"; hibak=$((hibak + 1)); }

[ $hibak -eq 0 ] && echo "ok   every window folder includes only the folders below it"
exit $((hibak > 0))
