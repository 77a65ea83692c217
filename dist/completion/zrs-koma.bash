# SPDX-License-Identifier: MIT
# bash completion for zrs-koma: commands, their options, table and list names, formats, the
# series and ability titles and a talk koma's sizes.
#
# Everything the companion takes is in the table below, one line per command:
#   command | its options | its formats (the first is the default) | what its first word is
# A new command is one more line; a new option is one more word on its command's line. Where an
# option's values come from the program (titles, sizes), _zrs_koma_values says so.
_zrs_koma_table=(
  "search | --name --series --ability --place --stage --format --header --suggest | text tsv json |"
  "where  | --format --header                           | text tsv json |"
  "show   | --format                                    | text json     |"
  "talk   | --size --format                             | text json     |"
  "list   | --format --header                           | text tsv json | series abilities talk"
  "export | --format --header                           | json tsv      | koma series ability acquire hidden talk-size talk-line faces"
  "face   |                                             |               |"
  "site   |                                             |               |"
)
_zrs_koma_standalone="--help --version"

# The values of an option asked of the program itself, so that they are always the ones it
# takes: "list NAME" gives rows whose second (and third) column are titles.
_zrs_koma_values() {
  local program=$1 option=$2 koma=$3
  case $option in
  --series) "$program" list series --format tsv 2>/dev/null | cut -f 2,3 | tr '\t' '\n' ;;
  --ability) "$program" list abilities --format tsv 2>/dev/null | cut -f 2,3 | tr '\t' '\n' ;;
  --size)
    # The sizes of the koma being asked about, or every size when it is not yet known.
    local sizes
    sizes=$("$program" list talk 2>/dev/null | awk -F '\t' -v k="$koma" '$1 == k { print $3 }')
    printf '%s\n' ${sizes:-ALL,4,5,6,7,8} | tr ',' '\n'
    ;;
  esac
}

# The field `column` (1 to 4) of `command`'s line in the table, words separated by blanks.
_zrs_koma_field() {
  local line
  for line in "${_zrs_koma_table[@]}"; do
    local name=${line%%|*}
    name=${name// /}
    if [[ $name == "$1" ]]; then
      local IFS='|'
      local fields=($line)
      echo ${fields[$2 - 1]-}
      return
    fi
  done
}

_zrs_koma() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local program=${COMP_WORDS[0]} command=${COMP_WORDS[1]}
  COMPREPLY=()

  if ((COMP_CWORD == 1)); then
    local line commands=()
    for line in "${_zrs_koma_table[@]}"; do
      commands+=(${line%%|*})
    done
    COMPREPLY=($(compgen -W "${commands[*]} $_zrs_koma_standalone" -- "$cur"))
    return
  fi

  local options formats targets
  options=$(_zrs_koma_field "$command" 2)
  formats=$(_zrs_koma_field "$command" 3)
  targets=$(_zrs_koma_field "$command" 4)

  if ((COMP_CWORD == 2)) && [[ -n $targets ]]; then
    COMPREPLY=($(compgen -W "$targets" -- "$cur"))
    return
  fi
  case $prev in
  --format)
    COMPREPLY=($(compgen -W "$formats" -- "$cur"))
    return
    ;;
  --name | --place | --stage) return ;;
  --series | --ability | --size)
    # Titles hold blanks: one candidate per line, matched against what was typed without its
    # quoting, and quoted for the command line.
    local IFS=$'\n' value typed=${cur//\\/}
    typed=${typed#[\"\']}
    for value in $(compgen -W "$(_zrs_koma_values "$program" "$prev" "${COMP_WORDS[2]}")" -- "$typed"); do
      COMPREPLY+=("$(printf '%q' "$value")")
    done
    return
    ;;
  esac
  # An option not given yet (each is taken once).
  local option remaining=()
  for option in $options; do
    [[ " ${COMP_WORDS[*]:2:COMP_CWORD-2} " == *" $option "* ]] || remaining+=("$option")
  done
  COMPREPLY=($(compgen -W "${remaining[*]}" -- "$cur"))
}
complete -F _zrs_koma zrs-koma
