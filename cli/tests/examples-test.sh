#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every example of the companion that the README and both manual pages show, as written,
# with the built program:  examples-test.sh PROGRAM SOURCE_DIR
# Each must end with status 0, say nothing on standard error and print something (on standard
# output, or into the file it redirects to). Whatever the pages show is run, so an example of a
# command added later is checked as soon as it is written down.
set -euo pipefail
program=$1 source=$2
bin=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$bin" "$work"' EXIT
# The examples call the program by its name (the pages) or by its place in the build tree (the
# README); both reach the built one.
ln -s "$program" "$bin/zrs-koma"
mkdir -p "$work/build/default/cli"
ln -s "$program" "$work/build/default/cli/zrs-koma"
export PATH="$bin:$PATH" LC_ALL=C.UTF-8

# The README's: the lines of its sh blocks that run the companion.
readme() {
  sed -n '/^```sh$/,/^```$/p' "$source/README.md" | grep '^build/default/cli/zrs-koma\( \|$\)' || true
}
# A manual page's: the bold lines of its examples section, with the groff escapes undone.
manpage() {
  awk '/^\.SH (EXAMPLES|보기)$/ { on = 1; next } /^\.SH/ { on = 0 }
       on && /^\.B zrs-koma/ { sub(/^\.B /, ""); print }' "$source/$1" |
    sed 's/\\-/-/g; s/\\e/\\/g'
}

failures=0 count=0
check() {
  local where=$1 example
  local examples
  examples=$("${@:2}")
  if [ -z "$examples" ]; then
    echo "FAIL: no example found in $where"
    failures=$((failures + 1))
    return
  fi
  while IFS= read -r example; do
    count=$((count + 1))
    local dir="$work/run$count"
    mkdir "$dir"
    ln -s "$work/build" "$dir/build"
    local status=0
    (cd "$dir" && bash -c "$example") >"$dir/.out" 2>"$dir/.err" </dev/null || status=$?
    # Something printed: on standard output or in a file the example wrote.
    local printed
    printed=$(find "$dir" -maxdepth 1 -type f -size +0 ! -name .err | head -n 1)
    # A talk shown as text is there for its lines: a size at which the partners say nothing
    # prints only their names.
    local silent=
    if [[ $example =~ ^(build/default/cli/)?zrs-koma\ talk\  && $example != *json* ]]; then
      silent=$(awk -F '\t' 'NR > 2 && $5 == ""' "$dir/.out")
    fi
    if [ "$status" -ne 0 ] || [ -s "$dir/.err" ] || [ -z "$printed" ] || [ -n "$silent" ]; then
      echo "FAIL ($where): $example"
      echo "  status $status; stderr: $(head -c 300 "$dir/.err")${silent:+; slots without a line}"
      failures=$((failures + 1))
    fi
  done <<<"$examples"
}
check README.md readme
check dist/man/zrs-koma.1.in manpage dist/man/zrs-koma.1.in
check dist/man/ko/zrs-koma.1.in manpage dist/man/ko/zrs-koma.1.in

if ((failures > 0)); then
  echo "$failures of $count examples failed"
  exit 1
fi
echo "all $count examples printed something"
