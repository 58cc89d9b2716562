# bash completion for solunex: commands, options, their fixed values, and place names for
# --place (asked of the program itself: solunex places --complete PREFIX).

# Puts the place texts that begin with the word being typed into COMPREPLY: as they are
# inside an opened quote, with their blanks and commas escaped outside one.
_solunex_places() {
    local program=$1 typed=$2 quoted=
    case $typed in
        \"* | \'*) quoted=yes typed=${typed:1} ;;
        *) typed=${typed//\\/} ;;
    esac
    local IFS=$'\n'
    local -a found
    found=($("$program" places --complete "$typed" 2>/dev/null))
    if [[ -n $quoted ]]; then
        COMPREPLY=("${found[@]}")
    else
        COMPREPLY=($(printf '%q\n' "${found[@]}"))
        COMPREPLY=("${COMPREPLY[@]//\\,/,}")  # a comma needs no escape
    fi
}

_solunex() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]} command= word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
            report | chart | calendar | places | serve) command=$word && break ;;
        esac
    done

    # The options' fixed values.
    local values=
    case $prev in
        --screen) values="vga ega cga" ;;
        --mode) values="0 1 2 3" ;;
        --date | --from) values="today tomorrow" ;;
        --zone) values="America/New_York UTC" ;;
        --tide) values="nearest" ;;
    esac
    if [[ -n $values ]]; then
        COMPREPLY=($(compgen -W "$values" -- "$cur"))
        return
    fi

    case $prev in
        --place)
            _solunex_places "$program" "$cur"
            return ;;
        --events)
            local done=${cur%"${cur##*,}"}
            COMPREPLY=($(compgen -P "$done" -W "major minor best tide phase" -- "${cur##*,}"))
            compopt -o nospace
            return ;;
        --keys | --png | --print | --harmonics)
            compopt -o filenames
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        --screens)
            compopt -o filenames
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        --keys-text | --now | --year | --lat | --lon | --name | --month | --days | --near | \
            --model | --ics-alarm | --station | --listen | --threads)
            return ;;
    esac

    local place="--place --station --lat --lon --zone --name --tide --harmonics"
    local words
    case $command in
        report) words="$place --date --year --json --help" ;;
        chart) words="$place --date --year --png --print --model --mode --screen --now --help" ;;
        calendar)
            words="$place --month --from --days --year --csv --json --ics --events --ics-alarm
                   --now --help" ;;
        places) words="--near --stations --harmonics --json --help" ;;
        serve) words="--listen --threads --special-places --help --version" ;;
        *)
            words="--headless --window --keys --keys-text --screens --png --screen --now --year
                   --help --version"
            [[ $cur != -* ]] && words="report chart calendar places serve" ;;
    esac
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}

complete -F _solunex solunex
