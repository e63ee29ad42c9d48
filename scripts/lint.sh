#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy. Needs a configured release build.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.cpp' |
  xargs -0 -n 1 -P "$(nproc)" \
    clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  { grep -v ' warnings\? generated\.$' || true; }
