#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the suite, then the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target briefly,
# and last the Debian package, installed and used as a learner would.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-debian-packages.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/sanitized-tests.sh
# Every fuzz target for ten seconds on its seeds, so none of them rots.
fuzz/run.sh 10
# The Debian package: built, checked, installed and used by a new learner, then purged.
tests/package/installed.sh build
