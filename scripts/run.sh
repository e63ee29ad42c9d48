#!/usr/bin/env bash
# scripts/run.sh [ARGUMENT...]
# Installs and builds what is needed, and starts tavrel-host: with the arguments if there are any,
# and otherwise on a scratch copy of the examples.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
build release tavrel-host Tavrel290 >&2
host=$root/build/release/bin/tavrel-host
(($# == 0)) || exec "$host" "$@"

# The index file lies beside the add-in, so the examples get a copy of that too.
make_scratch
cp -r "$root"/examples/* "$root/build/release/lib/libTavrel290.so" "$scratch"
export BDS=$scratch/library
demo=("$host" --addin "$scratch/libTavrel290.so" --settings "$scratch/host.ini"
  --project "$scratch/project" "$scratch/project/Heating.pas:19:15")

if [[ -n ${DISPLAY-} ]]; then
  "${demo[@]}"
  exit
fi

keys="Shift+Ctrl+A Right Enter Ctrl+S"
echo "There is no display, so the host presses the keys itself: $keys"
"${demo[@]}" --keys "$keys"
if diff -u --label before/Heating.pas --label after/Heating.pas \
  {"$root/examples","$scratch"}/project/Heating.pas; then
  echo "The file is unchanged." >&2
  exit 1
fi
