#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the search
# library's tests (the code that runs on threads) under ThreadSanitizer.
# Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

scripts/build.sh build
(cd build && ctest --output-on-failure --parallel "$(nproc)")

# The sanitizer trees are built for their tests alone: -O1 and line tables
# (enough for the sanitizers' stack traces) cost far less to compile and
# link than the users' -O2 -g, and the benchmarks stay out.
vizsgalt="-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
scripts/build.sh build-san -DSZK_BENCH=OFF -DCMAKE_CXX_FLAGS="$san" "$vizsgalt" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
# The tests in a real X server (and the package's, which starts the packed
# program in one) ran in the normal tree: they check what the window shows
# and does, which is the same here, one at a time while the rest wait.
(cd build-san && ctest --output-on-failure --parallel "$(nproc)" -E '_xvfb$|^deb_csomag$')

# The Qt-free libraries (searches, step record, experiments, line model),
# under ThreadSanitizer.
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSZK_WINDOW=OFF -DSZK_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread" "$vizsgalt" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-tsan --parallel "$(nproc)" --target qt_nelkuli_tesztek
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
(cd build-tsan && ctest --output-on-failure --parallel "$(nproc)" -L qt_nelkul)
