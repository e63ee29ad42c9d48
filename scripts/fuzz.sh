#!/usr/bin/env bash
# scripts/fuzz.sh [LIBFUZZER-OPTION...]
# Runs the fuzzers side by side, for ten minutes unless the options say otherwise. An input that
# shows a fault is left in build/fuzz; once the fault is mended, keep it in fuzz/inputs.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages
build fuzz
make_scratch

# The grammar's words, and a few pieces that take several characters to hit.
{
  sed -n 's/^\(RESERVED\|WORD\)(\(.*\))$/" \2 "/p' src/syntax/lexer/TokenKinds.def
  printf '"%s"\n' '{$IFDEF X}' '{$IFNDEF X}' '{$IF ' '{$ELSEIF ' '{$ELSE}' '{$ENDIF}' '{$DEFINE X}' \
    '{$UNDEF X}' '{$I a}' '{$I b}' '~' '(*$I a*)' '{$R+}' '(*' '*)' '//' ':=' '..' '>=' \
    "'''\\x0A" '\x0D\x0A'
} >"$scratch/words"

fuzz() {
  local name=$1 status=0
  shift
  mkdir "$scratch/$name"
  "build/fuzz/bin/fuzz-$name" -dict="$scratch/words" -max_len=4096 -timeout=10 \
    -artifact_prefix="build/fuzz/$name-" "${options[@]}" "$scratch/$name" "fuzz/inputs/$name" "$@" \
    >"$scratch/$name.log" 2>&1 || status=$?
  tail -n $((status ? 60 : 1)) "$scratch/$name.log" | sed "s/^/$name: /"
  return $status
}

options=(-max_total_time=600 "$@")
jobs=()
fuzz tree tests/syntax/samples & jobs+=($!)
fuzz insertion examples/project & jobs+=($!)
fuzz index & jobs+=($!)
failed=0
for job in "${jobs[@]}"; do wait "$job" || failed=1; done
exit $failed
