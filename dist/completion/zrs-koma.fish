# SPDX-License-Identifier: MIT
# fish completion for zrs-koma: commands, their options, table and list names, formats, the
# series and ability titles and a talk koma's sizes.
#
# Everything the companion takes is in the table below, one line per command:
#   command | its options | its formats (the first is the default) | what its first word is
# A new command is one more line; a new option is one more word on its command's line. Where an
# option's values come from the program (titles, sizes), __zrs_koma_values says so.
set -l zrs_koma_table \
    "search | --name --series --ability --place --stage --format --header --suggest | text tsv json |" \
    "where  | --format --header                           | text tsv json |" \
    "show   | --format                                    | text json     |" \
    "talk   | --size --format                             | text json     |" \
    "list   | --format --header                           | text tsv json | series abilities talk" \
    "export | --format --header                           | json tsv      | koma series ability acquire hidden talk-size talk-line faces" \
    "face   |                                             |               |" \
    "site   |                                             |               |"

# Asked of the program itself, so that they are always the values it takes.
function __zrs_koma_values -a option
    set -l program (commandline -opc)[1]
    switch $option
        case --series
            $program list series --format tsv 2>/dev/null | cut -f 2,3 | string split \t
        case --ability
            $program list abilities --format tsv 2>/dev/null | cut -f 2,3 | string split \t
        case --size
            # The sizes of the koma being asked about, or every size when it is not yet known.
            set -l koma (commandline -opc)[3]
            set -l sizes ($program list talk 2>/dev/null | string match -r -- "^$koma\t.*\t(.*)\$")[2]
            test -n "$sizes"; or set sizes ALL,4,5,6,7,8
            string split , -- $sizes
    end
end

complete -c zrs-koma -f
complete -c zrs-koma -n __fish_use_subcommand -l help -d 도움말
complete -c zrs-koma -n __fish_use_subcommand -l version -d 버전
for line in $zrs_koma_table
    set -l field (string split '|' -- $line | string trim)
    set -l command $field[1]
    set -l here "__fish_seen_subcommand_from $command"
    complete -c zrs-koma -n __fish_use_subcommand -a $command
    test -n "$field[4]"
    and complete -c zrs-koma -n "$here; and test (count (commandline -opc)) -eq 2" -a "$field[4]"
    for option in (string split -n ' ' -- $field[2])
        set -l long (string replace -- -- '' $option)
        switch $option
            case --format
                complete -c zrs-koma -n $here -l $long -x -a "$field[3]"
            case --header --suggest
                complete -c zrs-koma -n $here -l $long
            case --name --place --stage
                complete -c zrs-koma -n $here -l $long -x
            case '*'
                complete -c zrs-koma -n $here -l $long -x -a "(__zrs_koma_values $option)"
        end
    end
end
