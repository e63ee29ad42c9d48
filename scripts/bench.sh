#!/usr/bin/env bash
# scripts/bench.sh [DIR]
# Measures a release build on the Delphi units below DIR, side by side with Universal Ctags.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
build release tavrel-bench
make_scratch
"$root/build/release/bin/tavrel-bench" "${1:-$("$root/scripts/real-library.sh")}" "$scratch"
