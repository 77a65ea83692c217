#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the shell completion of zrs-koma as the shell would, without a terminal:
#   completion-test.sh bash|fish|zsh PROGRAM SOURCE_DIR
# bash: the completion file sourced into a non-interactive bash, `complete -p` asked for the
# function, and the function called with COMP_WORDS set. fish: `complete -C`. zsh: the
# completion function with its words set and compadd answered. Besides a few
# words, every command, option and format that `zrs-koma --help` names must be offered, so a
# command added to the program without its line in the completion is caught here.
set -euo pipefail
shell=$1 program=$2 source=$3
export PATH="$(dirname "$program"):$PATH" LC_ALL=C.UTF-8
# What is tested here is the shells' scripts; the companion's own leaks are checked by its
# tests. Under the sanitizer build, LeakSanitizer's stop-the-world at exit can hang for good when
# the completion scripts run the companion on a busy two-core machine.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

case $shell in
bash)
  source "$source/dist/completion/zrs-koma.bash"
  [ "$(complete -p zrs-koma)" = "complete -F _zrs_koma zrs-koma" ] ||
    { echo "complete -p zrs-koma: $(complete -p zrs-koma 2>&1)"; exit 1; }
  # The candidates for a command line whose last word is being typed, one per line, sorted.
  candidates() {
    # Split at blanks as readline does, keeping a blank written as "\ " inside its word.
    read -r -a COMP_WORDS <<<"${1//\\ /$'\x1f'}"
    COMP_WORDS=("${COMP_WORDS[@]//$'\x1f'/\\ }")
    [[ $1 == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zrs_koma zrs-koma
    ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort
  }
  ;;
fish)
  if ! command -v fish >/dev/null; then
    echo "fish is not installed: skipped"
    exit 77
  fi
  candidates() {
    fish --no-config -c "source '$source/dist/completion/zrs-koma.fish'; complete -C\$argv[1]" "$1" |
      cut -f 1 | sort
  }
  ;;
zsh)
  if ! command -v zsh >/dev/null; then
    echo "zsh is not installed: skipped"
    exit 77
  fi
  # The completion function run by itself, with `words` and CURRENT set as the completion
  # system sets them and compadd standing in for the builtin: it keeps what begins with the
  # word typed, as zsh's own matching would.
  candidates() {
    zsh -f -c '
      words=(${(z)1})
      [[ $1 == *" " ]] && words+=("")
      CURRENT=$#words
      compadd() {
        [[ $1 == -- ]] && shift
        local typed=${(Q)words[CURRENT]} c
        for c; do [[ $c == ${typed}* ]] && print -r -- $c; done
        return 0
      }
      source "$2" || true' zsh "$1" "$source/dist/completion/_zrs-koma" | sort
  }
  ;;
*)
  echo "usage: completion-test.sh bash|fish|zsh PROGRAM SOURCE_DIR" >&2
  exit 2
  ;;
esac

failures=0
expect() {
  local line=$1 got
  shift
  got=$(candidates "$line")
  local want
  want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$line'"
    echo "  expected: $(echo $want)"
    echo "  got:      $(echo $got)"
    failures=$((failures + 1))
  fi
}

# Words typed at each place, the same in both shells.
expect "zrs-koma export " koma series ability acquire hidden talk-size talk-line faces
expect "zrs-koma list " series abilities talk
expect "zrs-koma export koma --format " json tsv
expect "zrs-koma show 91 --format " text json
expect "zrs-koma search --series 아이" 아이실드21 아이즈
expect "zrs-koma search --ability 空中" 空中ダッシュ
expect "zrs-koma talk 172 --size " 4 5
expect "zrs-koma talk 219 --size " ALL
expect "zrs-koma search --name " ""
expect "zrs-koma talk 170 --size 6 --f" --format
if [ "$shell" = bash ]; then
  expect "zrs-koma " search where show talk list export face site --help --version
  # A title with blanks comes back quoted for the command line.
  expect "zrs-koma search --series 가정" '가정교사\ 히트맨\ 리본\!'
  expect "zrs-koma search --series 가정교사\ 히" '가정교사\ 히트맨\ 리본\!'
  # An option already given is not offered again.
  expect "zrs-koma search --name a --" --series --ability --place --stage --format --header --suggest
elif [ "$shell" = fish ]; then
  expect "zrs-koma " search where show talk list export face site
  expect "zrs-koma --" --help --version
  expect "zrs-koma search --series 가정" '가정교사 히트맨 리본!'
else
  expect "zrs-koma " search where show talk list export face site --help --version
  # zsh quotes what compadd is given; the candidate itself is the bare title.
  expect "zrs-koma search --series 가정" '가정교사 히트맨 리본!'
  expect "zrs-koma search --series 가정교사\ 히" '가정교사 히트맨 리본!'
  expect "zrs-koma search --name a --" --series --ability --place --stage --format --header --suggest
fi

# What the help names, the completion offers: each command's options and its formats.
help=$("$program" --help)
commands=$(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p; s/^  \([a-z][a-z-]*\)$/\1/p' <<<"$help" | sort -u)
[ -n "$commands" ] || { echo "FAIL: no command found in --help"; exit 1; }
for command in $commands; do
  offered=$(candidates "zrs-koma $command")
  grep -qx "$command" <<<"$offered" || { echo "FAIL: command $command is not completed"; failures=$((failures + 1)); }
  usage=$(grep "^  $command\( \|$\)" <<<"$help")
  options=$(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u || true)
  # `search --name a` so that search's one query option is given and the others still offered.
  for option in $options; do
    given="zrs-koma $command x"
    [ "$option" = --name ] && given="zrs-koma $command"
    grep -qx -- "$option" <<<"$(candidates "$given --")" ||
      { echo "FAIL: $command $option is not completed"; failures=$((failures + 1)); }
  done
  formats=$(grep -o -- '--format [a-z|]*' <<<"$usage" || true)
  formats=$(head -n 1 <<<"$formats" | cut -d ' ' -f 2 | tr '|' '\n' | sort)
  if [ -n "$formats" ]; then
    got=$(candidates "zrs-koma $command x --format ")
    [ "$got" = "$formats" ] ||
      { echo "FAIL: $command --format offers $(echo $got), the help says $(echo $formats)"; failures=$((failures + 1)); }
  fi
done

if ((failures > 0)); then
  echo "$failures completion check(s) failed ($shell)"
  exit 1
fi
echo "completion ($shell): every check passed"
