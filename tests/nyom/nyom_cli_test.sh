#!/usr/bin/env bash
# Runs szovegkereses-nyom as a user would and checks its output, its error
# messages and its exit status.
set -u
nyom=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hibak=0

# expect NAME STATUS EXPECTED_STDOUT -- ARGS... (stdin from $tmp/be if present)
expect() {
  local nev=$1 vart_kod=$2 vart_ki=$3
  shift 4
  local ki kod
  if [ -f "$tmp/be" ]; then
    ki=$("$nyom" "$@" <"$tmp/be" 2>"$tmp/hiba"); kod=$?
  else
    ki=$("$nyom" "$@" </dev/null 2>"$tmp/hiba"); kod=$?
  fi
  if [ "$kod" != "$vart_kod" ] || [ "$ki" != "$vart_ki" ]; then
    echo "FAIL $nev: status $kod (expected $vart_kod)"
    echo "--- stdout:"; printf '%s\n' "$ki"
    echo "--- expected:"; printf '%s\n' "$vart_ki"
    echo "--- stderr:"; cat "$tmp/hiba"
    hibak=$((hibak + 1))
  else
    echo "ok   $nev"
  fi
}

# expect_error NAME ARGS...: exit 2, nothing on stdout, a message on stderr.
expect_error() {
  local nev=$1
  shift
  expect "$nev" 2 "" -- "$@"
  if ! [ -s "$tmp/hiba" ]; then
    echo "FAIL $nev: no message on stderr"; hibak=$((hibak + 1))
  fi
}

aa_kmp='keress
felirat 0
lepes 2 1 0
lepes 2 1 1
lepes 1 2 2
vege 1 2
poz 2
felirat 3'

printf 'aaaa' >"$tmp/aaaa.txt"
expect "example trace, first command" 0 "$aa_kmp" -- kmp --parancsok 1 aa "$tmp/aaaa.txt"
full=$("$nyom" kmp aa "$tmp/aaaa.txt")
[ "$(printf '%s\n' "$full" | tail -n 4 | tr '\n' ' ')" = "felirat 9 vege 5 0 poz 5 felirat 9 " ] \
  || { echo "FAIL: the run does not end with the command that finds nothing"; hibak=$((hibak + 1)); }

printf 'aaaa' >"$tmp/be"
expect "text from standard input" 0 "$aa_kmp" -- kmp --parancsok 1 aa
expect "dash is standard input" 0 "$aa_kmp" -- kmp aa - --parancsok 1
rm "$tmp/be"

# The pattern given on the command line is UTF-8 and becomes Windows-1250.
printf '\xe1rv\xedzt\xfbr\xf5' >"$tmp/arvizturo.txt"
expect "accented pattern converted" 0 "keress
felirat 0
lepes 4 1 1
lepes 8 1 2
lepes 9 1 3
lepes 8 2 4
lepes 7 3 5
lepes 6 4 6
vege 6 4
poz 10
felirat 6" -- bm --parancsok 1 "tűrő" "$tmp/arvizturo.txt"

# --minta-fajl takes the bytes as they are: here Windows-1250 already.
printf 't\xfbr\xf5' >"$tmp/minta.bin"
expect "pattern file bytes" 0 "$("$nyom" bm --parancsok 1 "tűrő" "$tmp/arvizturo.txt")" \
  -- bm --parancsok 1 --minta-fajl "$tmp/minta.bin" "$tmp/arvizturo.txt"

# Nothing of a pattern file is converted: UTF-8 bytes stay two bytes.
printf '\xc3\xa1' >"$tmp/utf8minta.bin"
printf 'x\xc3\xa1\xff' >"$tmp/nyers.txt"
kimenet=$("$nyom" bm --parancsok 1 --minta-fajl "$tmp/utf8minta.bin" "$tmp/nyers.txt")
printf '%s\n' "$kimenet" | grep -qx 'vege 2 2' \
  || { echo "FAIL: pattern file bytes were converted"; printf '%s\n' "$kimenet"; hibak=$((hibak + 1)); }

# A text is read only up to its first NUL byte.
printf 'ab\0ab' >"$tmp/nul.txt"
expect "text ends at NUL" 0 "keress
felirat 0
lepes 2 1 0
lepes 2 1 1
lepes 1 2 2
vege 1 2
poz 2
felirat 3
tovabb
felirat 3
vege 3 0
poz 3
felirat 3" -- kmp ab "$tmp/nul.txt"

printf 'x-ab' >"$tmp/kotojel.txt"
printf -- '-a' >"$tmp/kotojel_minta.bin"
expect "pattern after -- may start with a dash" 0 "$("$nyom" kmp --parancsok 1 --minta-fajl "$tmp/kotojel_minta.bin" "$tmp/kotojel.txt")" \
  -- kmp --parancsok 1 -- -a "$tmp/kotojel.txt"

expect "zero commands" 0 "" -- kmp --parancsok 0 a "$tmp/aaaa.txt"

"$nyom" --help >"$tmp/sugo" 2>&1 && grep -q "ALGORITMUS" "$tmp/sugo" \
  || { echo "FAIL: --help"; hibak=$((hibak + 1)); }

expect_error "unknown algorithm" xyz a "$tmp/aaaa.txt"
expect_error "missing pattern" kmp
# A character outside Windows-1250 becomes "?", as in the pattern field; a
# pattern that is no UTF-8 at all is refused.
printf '\x80?' >"$tmp/kodlapon_kivul.bin"
printf 'x\x80?\x80' >"$tmp/kodlapon_kivul.txt"
expect "character outside the code page becomes ?" 0 \
  "$("$nyom" kmp --minta-fajl "$tmp/kodlapon_kivul.bin" "$tmp/kodlapon_kivul.txt")" \
  -- kmp "€😀" "$tmp/kodlapon_kivul.txt"
printf 'a?b' >"$tmp/kerdojel.bin"
expect "CJK character becomes ?" 0 "$("$nyom" bm --minta-fajl "$tmp/kerdojel.bin" "$tmp/aaaa.txt")" \
  -- bm "a字b" "$tmp/aaaa.txt"
expect_error "pattern not UTF-8" kmp "$(printf 'a\xffb')" "$tmp/aaaa.txt"
expect_error "missing text file" kmp a "$tmp/nincs.txt"
expect_error "folder as text file" kmp a "$tmp"
expect_error "missing pattern file" kmp --minta-fajl "$tmp/nincs.txt" "$tmp/aaaa.txt"
expect_error "bad command count" kmp --parancsok -1 a "$tmp/aaaa.txt"
# --parancsok is bounded as --mintak is.
expect_error "command count over the bound" kmp --parancsok 1000001 a "$tmp/aaaa.txt"
grep -q -- "--parancsok értéke 0 és 1000000 közötti" "$tmp/hiba" \
  || { echo "FAIL: command count message"; hibak=$((hibak + 1)); }
expect_error "command count far over the bound" kmp --parancsok 2147483647 a "$tmp/aaaa.txt"
"$nyom" kmp --parancsok 1000000 a "$tmp/aaaa.txt" | tail -n 1 >"$tmp/utolso"
[ "$(cat "$tmp/utolso")" = "felirat 8" ] || { echo "FAIL: 1000000 commands"; hibak=$((hibak + 1)); }

# The first fault, or the help, in the order the arguments stand; a value
# is the word after its option, whatever it is.
# expect_message NAME TEXT ARGS...: exit 2 and TEXT in the message.
expect_message() {
  local nev=$1 szoveg=$2
  shift 2
  expect_error "$nev" "$@"
  grep -qF -- "$szoveg" "$tmp/hiba" || { echo "FAIL $nev: message"; cat "$tmp/hiba"; hibak=$((hibak + 1)); }
}
expect_message "bad value before unknown option" "parancsok értéke" kmp --parancsok x --gyorsan a "$tmp/aaaa.txt"
expect_message "unknown option before bad value" "Ismeretlen kapcsoló: --gyorsan" kmp --gyorsan --parancsok x a "$tmp/aaaa.txt"
expect_message "unknown option before help" "Ismeretlen kapcsoló: --gyorsan" --gyorsan --help
expect_message "value form with =" "Ismeretlen kapcsoló: --parancsok=1" kmp --parancsok=1 a "$tmp/aaaa.txt"
expect_message "flag with a value" "Ismeretlen kapcsoló: --tabla=1" kmp --tabla=1 a "$tmp/aaaa.txt"
expect_message "missing value" "A(z) --minta-fajl után hiányzik" kmp a "$tmp/aaaa.txt" --minta-fajl
expect_message "help as a value" "parancsok értéke" kmp --parancsok --help a "$tmp/aaaa.txt"
expect_message "options before the algorithm's fault" "Ismeretlen kapcsoló" xyz --gyorsan
"$nyom" xyz --help --gyorsan >"$tmp/sugo" 2>&1 && grep -q "ALGORITMUS" "$tmp/sugo" \
  || { echo "FAIL: help before the other faults"; hibak=$((hibak + 1)); }
expect "one-dash word is a file name" 2 "" -- kmp a -x
grep -q "nem nyitható meg: -x" "$tmp/hiba" || { echo "FAIL: -x as a file"; hibak=$((hibak + 1)); }
expect "repeated option: the last counts" 0 "$aa_kmp" -- kmp --parancsok 5 --parancsok 1 aa "$tmp/aaaa.txt"
expect_error "unknown option" kmp --gyorsan a "$tmp/aaaa.txt"
expect_error "extra argument" kmp a "$tmp/aaaa.txt" tobb
head -c 32768 /dev/zero | tr '\0' a >"$tmp/hosszu.txt"
expect_error "pattern over 32767 characters" kmp --minta-fajl "$tmp/hosszu.txt" "$tmp/aaaa.txt"
grep -q "32767" "$tmp/hiba" || { echo "FAIL: long pattern message"; hibak=$((hibak + 1)); }

# --miert: each step followed by what it means; the bridge and the shift on
# lines of their own. Without those lines the plain trace remains.
printf 'egy ke-\r\nres\xe9s' >"$tmp/keres.txt"
expect "explained lower search" 0 "keress
felirat 0
lepes 5 1 1
miert atlep 5 107 4
lepes 9 1 2
miert elter 5 9
eltol 9 10 0 10
lepes 10 1 3
miert atlep 10 114 2
lepes 12 1 4
miert egyezik 5 12
lepes 11 2 5
miert egyezik 4 11
lepes 10 3 6
miert egyezik 3 10
athidal 9
lepes 6 7 7
miert egyezik 2 6
lepes 5 8 8
miert egyezik 1 5
vege 5 8
poz 13
felirat 8" -- bm --parancsok 1 --miert keres "$tmp/keres.txt"
for alg in kmp bm; do
  [ "$("$nyom" "$alg" --miert keres "$tmp/keres.txt" | grep -Ev '^(miert|athidal|eltol) ')" \
    = "$("$nyom" "$alg" keres "$tmp/keres.txt")" ] \
    || { echo "FAIL: $alg --miert without its lines is not the plain trace"; hibak=$((hibak + 1)); }
done

# --tabla: a start's table build between its keress line and its first
# felirat, one event a line; continues build nothing; without those lines
# the trace (with or without --miert) is the plain one.
printf 'abcab' >"$tmp/abcab.txt"
expect "upper table build" 0 "keress
tabla kezd 5 1
tabla kesz 5 1
tabla kezd 4 1
tabla hasonlit 4 5 0
tabla novel 4 2
tabla kesz 4 2
tabla kezd 3 2
tabla hasonlit 3 5 0
tabla novel 3 3
tabla kesz 3 3
tabla kezd 2 3
tabla hasonlit 2 5 1
tabla kesz 2 3
tabla kezd 1 3
tabla hasonlit 1 4 1
tabla kesz 1 3
felirat 0
lepes 5 1 0
lepes 5 1 1
lepes 4 2 2
lepes 3 3 3
lepes 2 4 4
lepes 1 5 5
vege 1 5
poz 2
felirat 6" -- kmp --tabla --parancsok 1 abcab "$tmp/abcab.txt"
printf 'xa-by' >"$tmp/xaby.txt"
expect "lower table build, explained" 0 "keress
tabla alap 3
tabla nulla 45
tabla nulla 13
tabla nulla 10
tabla vizsgal 3 98 3
tabla beir 98 0
tabla vizsgal 2 45 0
tabla vizsgal 1 97 3
tabla beir 97 2
felirat 0
lepes 3 1 1
miert elter 3 3
eltol 3 45 0 4
lepes 4 1 2
miert egyezik 3 4
lepes 3 2 3
miert egyezik 2 3
lepes 2 3 4
miert egyezik 1 2
vege 2 3
poz 5
felirat 4" -- bm --miert --tabla --parancsok 1 a-b "$tmp/xaby.txt"
printf 'egy ke-\r\nres\xe9s keres a-\r\nb' >"$tmp/tabla.txt"
printf 'a\r\nb' >"$tmp/sortores_minta.bin"
head -c 300 /dev/zero | tr '\0' a >"$tmp/a300.bin"
for alg in kmp bm; do
  for minta in keres "tűrő" a-b; do
    for m in "" --miert; do
      # shellcheck disable=SC2086
      [ "$("$nyom" "$alg" $m --tabla "$minta" "$tmp/tabla.txt" | grep -v '^tabla ')" \
        = "$("$nyom" "$alg" $m "$minta" "$tmp/tabla.txt")" ] \
        || { echo "FAIL: $alg $m --tabla $minta without its lines"; hibak=$((hibak + 1)); }
    done
  done
  for f in sortores_minta.bin a300.bin; do
    [ "$("$nyom" "$alg" --tabla --parancsok 3 --minta-fajl "$tmp/$f" "$tmp/tabla.txt" | grep -v '^tabla ')" \
      = "$("$nyom" "$alg" --parancsok 3 --minta-fajl "$tmp/$f" "$tmp/tabla.txt")" ] \
      || { echo "FAIL: $alg --tabla $f without its lines"; hibak=$((hibak + 1)); }
  done
  # Only right after keress: the line before each run of tabla lines.
  elotte=$("$nyom" "$alg" --tabla --parancsok 4 keres "$tmp/tabla.txt" \
    | awk '/^tabla /{ if (elozo !~ /^tabla /) print elozo } { elozo = $0 }' | sort -u)
  [ "$elotte" = "keress" ] || { echo "FAIL: $alg tabla lines after: $elotte"; hibak=$((hibak + 1)); }
done

# --mondatok: one mondat line after each step's other lines; without them
# the output is the output without it, with --miert and --tabla too.
for alg in kmp bm; do
  for minta in keres "tűrő" a-b; do
    for m in "" --miert "--miert --tabla"; do
      # shellcheck disable=SC2086
      ki=$("$nyom" "$alg" $m --mondatok "$minta" "$tmp/tabla.txt")
      # shellcheck disable=SC2086
      [ "$(printf '%s\n' "$ki" | grep -v '^mondat ')" = "$("$nyom" "$alg" $m "$minta" "$tmp/tabla.txt")" ] \
        || { echo "FAIL: $alg $m --mondatok $minta without its lines"; hibak=$((hibak + 1)); }
      # Each step's sentence comes before the next step's line and the final
      # highlight: between two lepes lines, and before vege, exactly one.
      rossz=$(printf '%s\n' "$ki" | awk '/^lepes /{ if (nyitott) print "two steps"; nyitott = 1 }
        /^mondat /{ if (!nyitott) print "a sentence without a step"; nyitott = 0 }
        /^vege /{ if (nyitott) print "no sentence before vege" }' | sort -u)
      [ -z "$rossz" ] || { echo "FAIL: $alg $m --mondatok $minta: $rossz"; hibak=$((hibak + 1)); }
    done
  done
done
expect "sentences in Hungarian" 0 "keress
felirat 0
lepes 3 1 1
mondat A minta 3. karaktere (b) eltér a szöveg 3. karakterétől (-). Eltérés a szöveg 3. karakterénél (-): BMTabla[-] = 0 ≤ m − j + 1 = 1, így az illesztés új vége k + m − j + 1 = 4: a minta 1-gyel jobbra kerül. Az eltolás nem hagy ki illesztést: a következő vége e + 1 = 4.
lepes 4 1 2
mondat A minta 3. karaktere (b) egyezik a szöveg 4. karakterével.
lepes 3 2 3
mondat A minta 2. karaktere (-) egyezik a szöveg 3. karakterével.
lepes 2 3 4
mondat A minta 1. karaktere (a) egyezik a szöveg 2. karakterével.
vege 2 3
poz 5
felirat 4" -- bm --mondatok --parancsok 1 a-b "$tmp/xaby.txt"
printf 'abcxabcab' >"$tmp/abcx.txt"
"$nyom" kmp --mondatok --nyelv en --parancsok 1 abcab "$tmp/abcx.txt" >"$tmp/en" 2>&1
grep -qxF "mondat New alignment from text position 1: the pattern's last character comes under text character 5 (a); from there the comparison goes from right to left. Mismatch at pattern position 5: KMPTabla[5] = 1, the pattern moves right by 1. The shift passes over no alignment: the next one is its neighbour, k + 1 = 2." "$tmp/en" \
  || { echo "FAIL: --nyelv en sentences"; cat "$tmp/en"; hibak=$((hibak + 1)); }
LANGUAGE=en "$nyom" kmp --mondatok --nyelv hu --parancsok 1 abcab "$tmp/abcab.txt" | grep -q "^mondat Új illesztés" \
  || { echo "FAIL: --nyelv hu over an English system"; hibak=$((hibak + 1)); }
"$nyom" --nyelv en --help 2>&1 | grep -q "^Usage: szovegkereses-nyom" \
  || { echo "FAIL: --nyelv en --help"; hibak=$((hibak + 1)); }
"$nyom" --help --nyelv en 2>&1 | grep -q "^Usage: szovegkereses-nyom" \
  || { echo "FAIL: --help --nyelv en"; hibak=$((hibak + 1)); }
expect_message "unknown language" "Ismeretlen nyelv a --nyelv után: „fr”" kmp --nyelv fr a "$tmp/aaaa.txt"
expect_message "language of the messages" "Unknown option: --gyorsan" kmp --nyelv en --gyorsan a "$tmp/aaaa.txt"
expect_message "missing language" "A(z) --nyelv után hiányzik" kmp a "$tmp/aaaa.txt" --nyelv
expect_message "sentences flag with a value" "Ismeretlen kapcsoló: --mondatok=1" kmp --mondatok=1 a "$tmp/aaaa.txt"
expect "--nyelv after -- is the pattern" 0 "keress
felirat 0
vege 5 0
poz 2
felirat 0" -- kmp --parancsok 1 -- --nyelv "$tmp/aaaa.txt"

# A failed write is reported, in Hungarian, with status 2; --help too.
if [ -w /dev/full ]; then
  for args in "kmp a $tmp/aaaa.txt" "--help"; do
    # shellcheck disable=SC2086
    "$nyom" $args >/dev/full 2>"$tmp/hiba"; kod=$?
    if [ "$kod" != 2 ] || ! grep -q "A kimenet írása sikertelen" "$tmp/hiba"; then
      echo "FAIL: write to a full device ($args): status $kod"; cat "$tmp/hiba"; hibak=$((hibak + 1))
    else
      echo "ok   full device: $args"
    fi
  done
fi
"$nyom" kmp a "$tmp/aaaa.txt" >&- 2>"$tmp/hiba"; kod=$?
if [ "$kod" != 2 ] || ! grep -q "A kimenet írása sikertelen" "$tmp/hiba"; then
  echo "FAIL: write to a closed output: status $kod"; cat "$tmp/hiba"; hibak=$((hibak + 1))
else
  echo "ok   closed output"
fi
# A pipe, a device or a socket given by name is refused at once, with no
# writer waited for; standard input may still be a pipe.
# refused NAME ARGS...: exit 2 within seconds, nothing on stdout, the message.
refused() {
  local nev=$1 kod
  shift
  timeout 10 "$nyom" "$@" </dev/null >"$tmp/ki" 2>"$tmp/hiba"
  kod=$?
  if [ "$kod" != 2 ] || [ -s "$tmp/ki" ] || ! grep -q "nem közönséges fájl" "$tmp/hiba"; then
    echo "FAIL $nev: status $kod (124: it blocked)"; cat "$tmp/hiba"; hibak=$((hibak + 1))
  else
    echo "ok   $nev"
  fi
}
mkfifo "$tmp/cso"
refused "pipe as text file" kmp a "$tmp/cso"
refused "pipe as pattern file" kmp --minta-fajl "$tmp/cso" "$tmp/aaaa.txt"
refused "device as text file" kmp a /dev/zero
python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$tmp/foglalat"
refused "socket as text file" kmp a "$tmp/foglalat"
ki=$(printf 'aaaa' | timeout 10 "$nyom" kmp --parancsok 1 aa 2>"$tmp/hiba")
[ "$ki" = "$aa_kmp" ] || { echo "FAIL: a pipe on standard input"; hibak=$((hibak + 1)); }
# kiserlet: every row equals the trace of its pattern through the ordinary
# commands: the last caption is the counter, every command but the last found.
printf 'Az \xe1rv\xedzt\xfbr\xf5 keres-\r\ni a mint\xe1t, a keres\xe9s l\xe9p-\r\nked.\r\n' >"$tmp/mondat.txt"
"$nyom" kiserlet --hosszak 1-8 --mintak 4 --mag 5 "$tmp/mondat.txt" >"$tmp/kiserlet.csv"
[ "$(head -n 1 "$tmp/kiserlet.csv")" = "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat" ] \
  || { echo "FAIL: kiserlet header"; hibak=$((hibak + 1)); }
[ "$(wc -l <"$tmp/kiserlet.csv")" -eq 33 ] || { echo "FAIL: kiserlet row count"; hibak=$((hibak + 1)); }
rossz=0
while IFS=, read -r hossz kezdet hex kmp bm kmp_t bm_t; do
  printf "$(printf '%s' "$hex" | sed 's/../\\x&/g')" >"$tmp/kminta.bin"
  [ "$(wc -c <"$tmp/kminta.bin")" -eq "$hossz" ] || rossz=$((rossz + 1))
  cmp -s "$tmp/kminta.bin" <(tail -c +"$kezdet" "$tmp/mondat.txt" | head -c "$hossz") || rossz=$((rossz + 1))
  for alg in kmp bm; do
    "$nyom" "$alg" --minta-fajl "$tmp/kminta.bin" "$tmp/mondat.txt" >"$tmp/knyom"
    db=$(grep '^felirat ' "$tmp/knyom" | tail -n 1 | cut -d' ' -f2)
    talalt=$(( $(grep -cE '^(keress|tovabb)$' "$tmp/knyom") - 1 ))
    if [ "$alg" = kmp ]; then vdb=$kmp vt=$kmp_t; else vdb=$bm vt=$bm_t; fi
    [ "$db" = "$vdb" ] && [ "$talalt" = "$vt" ] || { echo "  $alg $hex: $vdb/$vt, trace $db/$talalt"; rossz=$((rossz + 1)); }
  done
done < <(tail -n +2 "$tmp/kiserlet.csv")
if [ "$rossz" -eq 0 ]; then echo "ok   kiserlet rows equal the traces"; else
  echo "FAIL kiserlet rows differ from the traces: $rossz"; hibak=$((hibak + 1)); fi

# Same seed, same output, on one thread and on two; another seed cuts others.
for i in $(seq 40); do cat "$tmp/mondat.txt"; done >"$tmp/hosszabb.txt"
egy=$("$nyom" kiserlet --mag 9 --szalak 1 "$tmp/hosszabb.txt")
expect "kiserlet same seed on two threads" 0 "$egy" -- kiserlet --mag 9 --szalak 2 "$tmp/hosszabb.txt"
expect "kiserlet default seed is fixed" 0 "$("$nyom" kiserlet "$tmp/hosszabb.txt")" -- kiserlet --mag 1 "$tmp/hosszabb.txt"
[ "$egy" != "$("$nyom" kiserlet --mag 10 "$tmp/hosszabb.txt")" ] \
  || { echo "FAIL: kiserlet ignores the seed"; hibak=$((hibak + 1)); }
[ "$(printf '%s\n' "$egy" | wc -l)" -eq 601 ] || { echo "FAIL: kiserlet default 30 x 20 rows"; hibak=$((hibak + 1)); }

# Lengths longer than the text get no rows; the text may come from stdin.
printf 'abc' >"$tmp/be"
expect "kiserlet skips lengths over the text" 0 "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat
3,1,616263,4,3,1,1
3,1,616263,4,3,1,1" -- kiserlet --hosszak 3-5 --mintak 2
rm "$tmp/be"

"$nyom" kiserlet --help >"$tmp/sugo" 2>&1 && grep -q "minta_hex" "$tmp/sugo" \
  || { echo "FAIL: kiserlet --help"; hibak=$((hibak + 1)); }
# Every option of the command is in the help, as in the manual page.
for o in --hosszak --mintak --mag --szalak --valtozatok; do
  grep -q -- "\[$o" "$tmp/sugo" && grep -q -- "^  $o " "$tmp/sugo" \
    || { echo "FAIL: kiserlet --help lacks $o"; hibak=$((hibak + 1)); }
done

expect_error "kiserlet reversed range" kiserlet --hosszak 5-3 "$tmp/aaaa.txt"
grep -q "hosszak értéke" "$tmp/hiba" || { echo "FAIL: kiserlet range message"; hibak=$((hibak + 1)); }
expect_error "kiserlet length over 100" kiserlet --hosszak 1-101 "$tmp/aaaa.txt"
expect_error "kiserlet length zero" kiserlet --hosszak 0-3 "$tmp/aaaa.txt"
expect_error "kiserlet no patterns" kiserlet --mintak 0 "$tmp/aaaa.txt"
expect_error "kiserlet seed not a number" kiserlet --mag x "$tmp/aaaa.txt"
expect_error "kiserlet zero threads" kiserlet --szalak 0 "$tmp/aaaa.txt"
expect_error "kiserlet missing value" kiserlet "$tmp/aaaa.txt" --mintak
expect_error "kiserlet unknown option" kiserlet --gyorsan "$tmp/aaaa.txt"
expect_error "kiserlet extra argument" kiserlet "$tmp/aaaa.txt" tobb
"$nyom" kiserlet --hosszak 1-2 --mintak 1 "$tmp/aaaa.txt" >/dev/full 2>"$tmp/hiba"; kod=$?
[ "$kod" -eq 2 ] && grep -q "írása sikertelen" "$tmp/hiba" \
  || { echo "FAIL: kiserlet on a full device: status $kod"; hibak=$((hibak + 1)); }
expect_error "kiserlet missing text file" kiserlet "$tmp/nincs.txt"
grep -q "nem nyitható meg" "$tmp/hiba" || { echo "FAIL: kiserlet file message"; hibak=$((hibak + 1)); }

# --- kiserlet --valtozatok: the classic variants' columns -------------------
# Today's columns stay as they are, the four follow them; the counts of
# "aa" in "aaaa" worked by hand: naiv 6, kmp_tk 4, horspool 6, bm_teljes 6.
"$nyom" kiserlet --mag 9 --valtozatok "$tmp/hosszabb.txt" >"$tmp/valt.csv"
[ "$(head -n 1 "$tmp/valt.csv")" = "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat,naiv,kmp_tk,horspool,bm_teljes" ] \
  || { echo "FAIL: kiserlet --valtozatok header"; hibak=$((hibak + 1)); }
[ "$(cut -d, -f1-7 "$tmp/valt.csv")" = "$("$nyom" kiserlet --mag 9 "$tmp/hosszabb.txt")" ] \
  || { echo "FAIL: kiserlet --valtozatok changes today's columns"; hibak=$((hibak + 1)); }
expect "kiserlet --valtozatok same seed on three threads" 0 "$(cat "$tmp/valt.csv")" \
  -- kiserlet --szalak 3 --valtozatok --mag 9 "$tmp/hosszabb.txt"
expect "kiserlet --valtozatok counts by hand" 0 "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat,naiv,kmp_tk,horspool,bm_teljes
2,3,6161,9,6,3,3,6,4,6,6" -- kiserlet --valtozatok --hosszak 2 --mintak 1 "$tmp/aaaa.txt"
expect_error "kiserlet --valtozatok takes no value" kiserlet --valtozatok=igen "$tmp/aaaa.txt"

# --- --lecke: a lesson's pattern over one pane's text ----------------------
# The same trace as the pattern and that pane's text given as files: the
# upper pane with a hyphenated break, the lower one with a lone CR and LF.
printf 'ke-\r\nres\xf5 r\xe9sz\xf5 res\xf5' >"$tmp/lecke_kmp.txt"
printf 'res\xf5 x\rkeres\xf5\n' >"$tmp/lecke_bm.txt"
printf 'res\xf5' >"$tmp/lecke_minta.txt"
printf '%s\n' '{"szovegkeresesek-lecke": 1, "cim": "Óra", "minta": "reső", "jovobeli": [1],' \
  '"kmp": "ke-\r\nreső résző reső", "bm": "reső x\rkereső\n"}' >"$tmp/ora.szklecke"
for alg in kmp bm; do
  for kapcsolo in "" --miert --tabla; do
    vart=$("$nyom" $alg $kapcsolo --minta-fajl "$tmp/lecke_minta.txt" "$tmp/lecke_$alg.txt")
    expect "--lecke $alg $kapcsolo as the plain trace" 0 "$vart" -- $alg $kapcsolo --lecke "$tmp/ora.szklecke"
  done
done
expect "--lecke with --parancsok" 0 "$("$nyom" bm --parancsok 1 --minta-fajl "$tmp/lecke_minta.txt" "$tmp/lecke_bm.txt")" \
  -- bm --lecke "$tmp/ora.szklecke" --parancsok 1
expect_error "--lecke with a text file" kmp --lecke "$tmp/ora.szklecke" "$tmp/lecke_bm.txt"
grep -q "Fölösleges argumentum" "$tmp/hiba" || { echo "FAIL: --lecke with a text file: message"; hibak=$((hibak + 1)); }
expect_error "--lecke with --minta-fajl" kmp --lecke "$tmp/ora.szklecke" --minta-fajl "$tmp/lecke_minta.txt"
expect_error "--lecke missing" kmp --lecke "$tmp/nincs.szklecke"
grep -q "A lecke nem nyitható meg ($tmp/nincs.szklecke): a fájl nem olvasható" "$tmp/hiba" \
  || { echo "FAIL: --lecke missing: message"; cat "$tmp/hiba"; hibak=$((hibak + 1)); }
printf '{"szovegkeresesek-lecke": 2}' >"$tmp/ujabb.szklecke"
expect_error "--lecke newer" bm --lecke "$tmp/ujabb.szklecke"
grep -q "2. változata újabb" "$tmp/hiba" || { echo "FAIL: --lecke newer: message"; hibak=$((hibak + 1)); }

# A bad lesson or an unreadable file is told without the help's hint, which
# cannot help there; a wrong argument keeps it.
for args in "kmp --lecke $tmp/ujabb.szklecke" "kmp a $tmp/nincs.txt" "kmp --minta-fajl $tmp/nincs.txt $tmp/aaaa.txt"; do
  "$nyom" $args >/dev/null 2>"$tmp/hiba"
  grep -q -- "--help" "$tmp/hiba" && { echo "FAIL: help hint after: $args"; cat "$tmp/hiba"; hibak=$((hibak + 1)); }
done
"$nyom" kmp --gyorsan a "$tmp/aaaa.txt" >/dev/null 2>"$tmp/hiba"
grep -q -- "--help" "$tmp/hiba" || { echo "FAIL: no help hint after a wrong argument"; hibak=$((hibak + 1)); }

# A reader that closes early (| head -1) ends the trace quietly with 0, for
# the trace, kiserlet and the help alike; no SIGPIPE death (141).
head -c 3000000 /dev/zero | tr '\0' a >"$tmp/hosszu.txt"
head -c 20000 /dev/zero | tr '\0' a | sed 's/aaa/abc/g' >"$tmp/kozepes.txt"
for args in "kmp a $tmp/hosszu.txt" "kiserlet --hosszak 1-3 --mintak 2000 $tmp/kozepes.txt" "--help"; do
  "$nyom" $args 2>"$tmp/hiba" | head -1 >/dev/null
  kod=${PIPESTATUS[0]}
  [ "$kod" -eq 0 ] && [ ! -s "$tmp/hiba" ] \
    || { echo "FAIL: closed output: $args: status $kod"; cat "$tmp/hiba"; hibak=$((hibak + 1)); }
done

# Files that block or are no files are refused at once, never waited on:
# a pipe with no writer, a device, a link to a device, and a name that is
# not UTF-8 opens.
mkfifo "$tmp/cso.txt"
ln -s /dev/zero "$tmp/nulla.txt"
for f in "$tmp/cso.txt" /dev/zero "$tmp/nulla.txt"; do
  for args in "kmp a $f" "kmp --minta-fajl $f $tmp/aaaa.txt" "kmp --lecke $f" "kiserlet $f"; do
    timeout 10 "$nyom" $args >/dev/null 2>"$tmp/hiba"
    kod=$?
    [ "$kod" -eq 2 ] && grep -q "nem közönséges fájl" "$tmp/hiba" \
      || { echo "FAIL: special file: $args: status $kod"; cat "$tmp/hiba"; hibak=$((hibak + 1)); }
  done
done
printf 'aaaa' >"$tmp/t$(printf '\374')k$(printf '\366')r.txt"
expect "a Latin-2 file name" 0 "$("$nyom" kmp aa "$tmp/aaaa.txt")" -- kmp aa "$tmp/t$(printf '\374')k$(printf '\366')r.txt"

echo "$hibak failed"
[ "$hibak" -eq 0 ]
