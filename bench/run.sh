#!/usr/bin/env bash
# Builds and runs every benchmark. Timings are reported as medians of repeated runs, since the
# machine is shared and noisy; the real-player timing reports its own medians and worst cases
# over the sentences of one run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-debian-packages.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
for b in build/bench/bench_script build/bench/bench_lesson build/bench/bench_views \
         build/bench/bench_notes build/bench/bench_subtitles build/bench/bench_speech \
         build/bench/bench_study_record build/bench/bench_search_panel; do
  "$b" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true "$@"
done
build/bench/bench_dictionary "$@"
build/bench/bench_media_timing "$@" 2> >(grep -v '^ALSA' >&2)
build/bench/bench_exact_jump --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  "$@" 2> >(grep -v 'Estimating duration' >&2)
# The review tab repeats its own measurements; the library-sized ones (a 600,000-sentence
# index, 500 clips) build their data once and say how many runs they make.
build/bench/bench_review "$@"
build/bench/bench_search "$@"
build/bench/bench_anki "$@"
