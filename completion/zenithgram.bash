# Bash completion for zenithgram: its options, the report kinds, the values of
# --sky, --paper, --format and --houses, file names where a path goes, and the CUPS queues (from
# lpstat -e) after cups:.

_zenithgram_queues() {
    command -v lpstat >/dev/null 2>&1 && lpstat -e 2>/dev/null
}

_zenithgram() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local before=${COMP_WORDS[COMP_CWORD-2]}
    COMPREPLY=()
    # "--format=js" and "cups:off" reach us as three words: the = and : break words.
    if [[ $cur == "=" || $cur == ":" ]]; then
        before=$prev
        prev=$cur
        cur=""
    fi
    if [[ $prev == ":" && $before == cups ]]; then
        COMPREPLY=($(compgen -W "$(_zenithgram_queues)" -- "$cur"))
        return
    fi
    if [[ $prev == "=" ]]; then
        prev=$before
    fi
    case $prev in
        --report)
            COMPREPLY=($(compgen -W "full chart chart-reading reading screen positions aspects wheel" -- "$cur"))
            return ;;
        --format)
            COMPREPLY=($(compgen -W "csv json svg png pdf" -- "$cur"))
            return ;;
        --sky)
            COMPREPLY=($(compgen -W "classic true" -- "$cur"))
            return ;;
        --paper)
            COMPREPLY=($(compgen -W "a4 letter" -- "$cur"))
            return ;;
        --houses)
            COMPREPLY=($(compgen -W "P K O R C E W" -- "$cur"))
            return ;;
        --printer)
            local queue queues=(cups -)
            for queue in $(_zenithgram_queues); do
                queues+=("cups:$queue")
            done
            COMPREPLY=($(compgen -W "${queues[*]}" -- "$cur") $(compgen -f -- "$cur"))
            # A queue's name after the colon only: bash puts back what stands before it.
            if [[ $cur == *:* ]]; then
                local i
                for i in "${!COMPREPLY[@]}"; do
                    COMPREPLY[i]=${COMPREPLY[i]#"${cur%"${cur##*:}"}"}
                done
            fi
            return ;;
        --keys|--screen-log|--batch|--output)
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        --zone)
            # The zones of the system's time-zone database, by their names.
            COMPREPLY=($(compgen -W "$(awk '!/^#/ { print $3 }' \
                /usr/share/zoneinfo/zone1970.tab 2>/dev/null)" -- "$cur"))
            return ;;
        --birth|--name|--time|--place|--from-row|--jobs)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--printer --paper --keys --screen-log --birth --time --zone
            --place --houses --name --report --batch --from-row --jobs --sky --format --output --wheel --quiet -q --help -h --version -V
            --" \
            -- "$cur"))
    fi
}

complete -o filenames -F _zenithgram zenithgram
