#!/usr/bin/env bash
# No binary of the build tree looks for its libraries in the current folder
# or outside the tree, and a program started from a folder holding a fake
# libgcc_s.so.1 does not load it.
#   runpath_test.sh BUILD HAMIS PROGRAM
set -u
source "$(dirname "${BASH_SOURCE[0]}")/runpath_ellenor.sh"
runpath_ellenor "$1" || exit 1
printf aaaa >"${TMPDIR:-/tmp}/runpath_$$.txt"
runpath_hamis "$3" "$2" kmp aa "${TMPDIR:-/tmp}/runpath_$$.txt"
kod=$?
rm -f "${TMPDIR:-/tmp}/runpath_$$.txt"
exit $kod
