#!/usr/bin/env bash
# Sourced: runpath_ellenor ROOT [csomag] checks that every ELF executable and
# shared object below ROOT looks for its libraries only in folders of ROOT.
# An empty entry of its RPATH or RUNPATH is the current folder to the
# loader, and so is "."; any other relative entry is relative to the current
# folder too, unless it starts with $ORIGIN (the binary's own folder). With
# "csomag", ROOT is an unpacked package: an absolute entry names the
# installed folder, which the package must hold.
runpath_ellenor() {
  local gyoker mod=${2:-} f ut bejegyzes hely db=0 rossz=0
  gyoker=$(realpath "$1")
  while IFS= read -r -d '' f; do
    [ "$(od -An -tx1 -N4 "$f" | tr -d ' ')" = 7f454c46 ] || continue
    db=$((db + 1))
    ut=$(readelf -d "$f" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    [ -z "$ut" ] && ! readelf -d "$f" 2>/dev/null | grep -qE '\((RPATH|RUNPATH)\)' && continue
    case ":$ut:" in
      *::*) echo "FAIL ${f#"$gyoker"/}: an empty entry in its library path '$ut'"; rossz=$((rossz + 1)); continue ;;
    esac
    local IFS=:
    for bejegyzes in $ut; do
      case $bejegyzes in
        '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*)
          hely=${bejegyzes/'${ORIGIN}'/$(dirname "$f")}
          hely=${hely/'$ORIGIN'/$(dirname "$f")} ;;
        /*) if [ "$mod" = csomag ]; then hely=$gyoker$bejegyzes; else hely=$bejegyzes; fi ;;
        *) echo "FAIL ${f#"$gyoker"/}: the entry '$bejegyzes' is relative to the current folder"
           rossz=$((rossz + 1)); continue ;;
      esac
      hely=$(realpath -m "$hely")
      case $hely/ in
        "$gyoker"/*) ;;
        *) echo "FAIL ${f#"$gyoker"/}: the entry '$bejegyzes' lies outside $gyoker"
           rossz=$((rossz + 1)); continue ;;
      esac
      if [ "$mod" = csomag ] && [ ! -d "$hely" ]; then
        echo "FAIL ${f#"$gyoker"/}: the entry '$bejegyzes' is no folder of the package"
        rossz=$((rossz + 1))
      fi
    done
    unset IFS
  done < <(find "$gyoker" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
  [ "$db" -gt 0 ] || { echo "FAIL no binary below $gyoker"; return 1; }
  [ "$rossz" -eq 0 ] || return 1
  echo "ok   $db binaries below $gyoker: none looks for libraries outside it or in the current folder"
}

# runpath_hamis PROGRAM HAMIS ARGS...: runs PROGRAM from a folder holding
# HAMIS, a library named libgcc_s.so.1 that leaves a mark when it is loaded;
# fails when the loader opens it or even tries a relative file name.
runpath_hamis() {
  local program=$1 hamis=$2 mappa
  shift 2
  mappa=$(mktemp -d)
  cp "$hamis" "$mappa/libgcc_s.so.1"
  (cd "$mappa" && SZK_HAMIS_JEL="$mappa/betoltve" LD_DEBUG=libs "$program" "$@" >"$mappa/ki" 2>"$mappa/debug" </dev/null)
  local kod=$? baj=""
  [ -e "$mappa/betoltve" ] && baj="$baj; it loaded the fake libgcc_s.so.1"
  grep -E 'trying file=[^/]' "$mappa/debug" | head -n3 | grep . && baj="$baj; the loader tried files of the current folder"
  [ "$kod" -eq 0 ] || baj="$baj; it ended with status $kod"
  rm -rf "$mappa"
  [ -z "$baj" ] || { echo "FAIL $(basename "$program") started from a folder with a fake libgcc_s.so.1${baj}"; return 1; }
  echo "ok   $(basename "$program") started from a folder with a fake libgcc_s.so.1 does not load it"
}
