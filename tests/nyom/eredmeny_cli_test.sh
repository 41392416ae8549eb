#!/usr/bin/env bash
# The trace tool's "osszesit" and "gift" commands as a teacher runs them:
# the class's table and misconceptions, bad files named with the exit
# status 2, and a lesson's quiz whose counts are the trace's own.
set -u
nyom=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hibak=0

# check NAME ACTUAL EXPECTED
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo "--- got:"; printf '%s\n' "$2"; echo "--- expected:"; printf '%s\n' "$3"
    hibak=$((hibak + 1))
  else
    echo "ok   $1"
  fi
}

# eredmeny FILE ID NAME END TASKS...
eredmeny() {
  local ut=$1 azon=$2 nev=$3 vege=$4
  shift 4
  local feladatok
  feladatok=$(IFS=,; echo "$*")
  printf '{"szovegkeresesek-eredmeny": 1, "tanulo": {"nev": "%s", "azonosito": "%s"}, "lecke": {"cim": "", "fajl": "", "kivonat": ""}, "kezdet": "%s", "vege": "%s", "feladatok": [%s]}\n' \
    "$nev" "$azon" "$vege" "$vege" "$feladatok" >"$ut"
}
# feladat KIND RIGHT ALL [TAG]
feladat() {
  local tevhit=""
  [ $# -gt 3 ] && tevhit=", \"tevhit\": \"$4\""
  printf '{"fajta": "%s", "kereses": "bm", "jo": %s, "osszes": %s, "javitott": 0, "masodperc": 1.0, "valaszok": [{"kerdes": "q", "valasz": "1", "helyes": "2", "jo": false%s}]}' \
    "$1" "$2" "$3" "$tevhit"
}

mkdir "$tmp/osztaly" "$tmp/osztaly/al"
eredmeny "$tmp/osztaly/anna1.szkeredmeny" anna "Anna" 2026-12-17T10:00:00+01:00 \
  "$(feladat kerdez 6 7)" "$(feladat tipp 0 1 atlepes-nelkul)"
eredmeny "$tmp/osztaly/anna2.szkeredmeny" anna 'Kiss, \"Ancsa\"' 2026-12-18T10:00:00+01:00 "$(feladat kerdez 1 1)"
eredmeny "$tmp/bela.szkeredmeny" bela "Béla" 2026-12-17T10:00:00+01:00 "$(feladat cel 1 4)" "$(feladat tipp 0 1 atlepes-nelkul)"
# Not read: another extension, and a subfolder's file.
eredmeny "$tmp/osztaly/c.json" cili "Cili" 2026-12-17T10:00:00+01:00
eredmeny "$tmp/osztaly/al/d.szkeredmeny" dani "Dani" 2026-12-17T10:00:00+01:00

ki=$("$nyom" osszesit "$tmp/osztaly" "$tmp/bela.szkeredmeny" 2>"$tmp/hiba"); kod=$?
check "the class's table" "$kod|$ki" '0|azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen
anna,"Kiss, ""Ancsa""",87.5,,,0.0,,,77.8
bela,Béla,,,,0.0,25.0,,20.0'
check "no message when every file is good" "$(cat "$tmp/hiba")" ""
ki=$("$nyom" osszesit --tevhitek "$tmp/osztaly" "$tmp/bela.szkeredmeny" 2>/dev/null)
check "misconceptions" "$ki" 'fajta,tevhit,db,tanulok
tipp,atlepes-nelkul,2,2'

# A bad file and a missing one are named with their reasons; the rest is merged.
printf '{"szovegkeresesek-eredmeny": 1, "tanulo": {"nev": "X"}}' >"$tmp/osztaly/rossz.szkeredmeny"
ki=$("$nyom" osszesit "$tmp/osztaly" "$tmp/nincs.szkeredmeny" 2>"$tmp/hiba"); kod=$?
check "bad files: exit 2, the rest merged" "$kod|$ki" '2|azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen
anna,"Kiss, ""Ancsa""",87.5,,,0.0,,,77.8'
check "bad files named with their reasons" "$(cat "$tmp/hiba")" "szovegkereses-nyom: $tmp/osztaly/rossz.szkeredmeny: tanuló: hiányzik a „azonosito” kulcs
szovegkereses-nyom: $tmp/nincs.szkeredmeny: a fájl nem olvasható"
# The reasons in the chosen language; the table's header never changes.
ki=$("$nyom" osszesit --nyelv en "$tmp/osztaly/rossz.szkeredmeny" 2>"$tmp/hiba"); kod=$?
check "English reasons" "$kod|$ki|$(grep -c 'missing' "$tmp/hiba")" '2|azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen|1'

for args in "" "--tevhitek" "--nincs $tmp/osztaly" "--nyelv xx $tmp/osztaly"; do
  # shellcheck disable=SC2086
  "$nyom" osszesit $args >"$tmp/ki" 2>"$tmp/hiba"; kod=$?
  check "osszesit $args: exit 2 and a message" "$kod|$(wc -c <"$tmp/ki")|$([ -s "$tmp/hiba" ] && echo van)" "2|0|van"
done
check "help" "$("$nyom" osszesit --help | grep -c 'szovegkereses-nyom osszesit')" 1

# The quiz: its counts are the trace's last captions on each pane.
printf '{"szovegkeresesek-lecke": 1, "minta": "ke:r", "kmp": "a ke:r ke-\\r\\nk", "bm": "ke:r{ke:r}"}' >"$tmp/l.szklecke"
gift=$("$nyom" gift --lecke "$tmp/l.szklecke"); kod=$?
kmp=$("$nyom" kmp --lecke "$tmp/l.szklecke" | tail -1)
bm=$("$nyom" bm --lecke "$tmp/l.szklecke" | tail -1)
check "quiz counts are the trace's" \
  "$kod|$(printf '%s\n' "$gift" | sed -n 's/^::\(KMP\|BM\) hasonlításszám:: .* {#\([0-9]*\)}$/felirat \2/p')" \
  "0|$kmp
$bm"
check "quiz titles" "$(printf '%s\n' "$gift" | sed -n 's/^::\([^:]*\):: .*/\1/p' | tr '\n' ' ')" \
  "KMP hasonlításszám BM hasonlításszám KMPTabla[1] KMPTabla[2] KMPTabla[3] KMPTabla[4] BMTabla[107] BMTabla[101] BMTabla[58] BMTabla[114] BMTabla[többi] "
# Every question names the pattern, its colon escaped; past the title no
# special character stands unescaped.
check "quiz escapes the colon" \
  "$(printf '%s\n' "$gift" | grep -c '„ke\\:r”')|$(printf '%s\n' "$gift" | sed 's/^::[^:]*:: //; s/ {#[0-9]*}$//' | grep -c '[^\\][~=#{}:]')" "11|0"
en=$("$nyom" gift --nyelv en --lecke "$tmp/l.szklecke")
check "quiz in English, same titles and answers" \
  "$(printf '%s\n' "$en" | sed 's/:: .* {/:: {/')|$(printf '%s\n' "$en" | grep -c '“ke\\:r”')|$(printf '%s\n' "$en" | grep -c 'Hány\|Mennyi')" \
  "$(printf '%s\n' "$gift" | sed 's/:: .* {/:: {/')|11|0"
for args in "" "--lecke" "--lecke $tmp/nincs.szklecke" "--lecke $tmp/l.szklecke x" "--mas"; do
  # shellcheck disable=SC2086
  "$nyom" gift $args >"$tmp/ki" 2>"$tmp/hiba"; kod=$?
  check "gift $args: exit 2 and a message" "$kod|$(wc -c <"$tmp/ki")|$([ -s "$tmp/hiba" ] && echo van)" "2|0|van"
done

[ "$hibak" = 0 ] || { echo "$hibak failed"; exit 1; }
