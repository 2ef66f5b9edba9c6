#!/usr/bin/env bash
# Builds the whole suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/) and runs it headless. Any report of either fails the run: an error aborts the
# test, a leak ends it with a failing status.
set -euo pipefail
cd "$(dirname "$0")/.."
SANITIZE=1 BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# No strict_string_checks: with it, strndup is checked as if its argument were always NUL
# terminated, and the X keyboard library that the window needs passes counted names to it.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
# A minute of random clicks, drags and keys on the real window of the sanitized program, from a
# fixed seed: it must stay alive and answering, say nothing of faults and lose nothing.
tests/monkey/monkey.sh --program-dir build-asan/ProgramDir --course-tool build-asan/bin/lumeport-course \
  --drag-source build-asan/tests/monkey/lumeport-drag-source 60
