#!/usr/bin/env bash
# Fuzzes one reader of outside input with libFuzzer: scripts/fuzz.sh TARGET [SECONDS] (default 600).
# TARGET is a harness of tests/fuzz (fuzz_TARGET.cpp, seeds in tests/fuzz/corpus/TARGET). The
# harnesses are built with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz. Inputs that reach new code collect in build/fuzz/corpus/TARGET (kept between runs);
# a crash or sanitizer report leaves its input in build/fuzz/crashes/TARGET: copy it into the seed
# corpus, where the corpus replay of the test suite runs it from then on, and mend the reader.
# An allocation beyond the memory limit counts as a crash too: it is a file that declares a size
# the editor should have refused. Extra arguments after SECONDS go to libFuzzer (e.g. -jobs=2).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [LIBFUZZER OPTION ...]}
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))
seeds=tests/fuzz/corpus/$target
if [ ! -d "$seeds" ]; then
    echo "no fuzz target \"$target\"; the targets are: $(ls tests/fuzz/corpus | tr '\n' ' ')" >&2
    exit 2
fi
source scripts/environment.sh
vexlo_setup
if [ ! -f build/fuzz/build.ninja ]; then
    vexlo_run cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON -DVEXLO_FUZZ=ON >/dev/null
fi
vexlo_run cmake --build build/fuzz --target "fuzz_$target"
mkdir -p "build/fuzz/corpus/$target" "build/fuzz/crashes/$target"
# Whole paths: a harness may work in a folder of its own (the tileset documents' images).
fuzz=$PWD/build/fuzz
# Without llvm-symbolizer in the build root, the sanitizers' addr2line support names the code.
vexlo_run env QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=0:external_symbolizer_path=/usr/bin/addr2line \
    UBSAN_OPTIONS=print_stacktrace=1:external_symbolizer_path=/usr/bin/addr2line \
    "$fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
    -artifact_prefix="$fuzz/crashes/$target/" -print_final_stats=1 "$@" \
    "$fuzz/corpus/$target" "$PWD/$seeds"
