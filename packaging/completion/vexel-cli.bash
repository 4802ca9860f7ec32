# bash completion for vexel-cli.
# The command words and the model names come from the program itself (`--help`,
# `models`), so they follow whatever the installed version offers.

_vexel_cli_commands()
{
    "$1" --help 2>/dev/null | sed -n '/^commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p' | sort -u
}

_vexel_cli_models()
{
    "$1" models 2>/dev/null | cut -f1
}

# Offers the newline-separated words of $1 that start with $2, quoted for the shell
# (a model name may hold a blank).
_vexel_cli_words()
{
    local IFS=$'\n' word
    COMPREPLY=()
    for word in $(compgen -W "$1" -- "$2"); do
        COMPREPLY+=("$(printf '%q' "$word")")
    done
}

_vexel_cli()
{
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    case $prev in
    --port)
        _vexel_cli_words $'USB\nCOM1,115200,n,8,1,c\nLPT1\nNET,127.0.0.1,9100' "$cur"
        return
        ;;
    --model)
        _vexel_cli_words "$(_vexel_cli_models "$program")" "$cur"
        return
        ;;
    --lang)
        _vexel_cli_words $'1033\n1028\n1034\n1036\n1041\n1046\n1049\n2052' "$cur"
        return
        ;;
    esac

    # The command is the first word that is neither an option nor an option's value.
    local i command= sub=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --port | --model | --lang) ((i++)) ;;
        -*) ;;
        *)
            if [[ -z $command ]]; then
                command=${COMP_WORDS[i]}
            elif [[ -z $sub ]]; then
                sub=${COMP_WORDS[i]}
            fi
            ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _vexel_cli_words $'--port\n--model\n--factory\n--quick\n--lang' "$cur"
        else
            _vexel_cli_words "$(_vexel_cli_commands "$program")" "$cur"
        fi
        return
    fi

    local kinds=$'fonts\nbitmaps\nlabels\nautoform'
    case $command in
    files)
        case $sub in
        "") _vexel_cli_words $'list\nspace\ndownload\nprint\ndelete\nautoform-switch' "$cur" ;;
        list | print | delete) [[ $prev == "$sub" ]] && _vexel_cli_words "$kinds" "$cur" ;;
        download)
            if [[ $prev == download ]]; then
                _vexel_cli_words "$kinds" "$cur"
            else
                COMPREPLY=($(compgen -f -- "$cur"))
            fi
            ;;
        autoform-switch) _vexel_cli_words $'on\noff' "$cur" ;;
        esac
        ;;
    firmware)
        if [[ -z $sub ]]; then
            _vexel_cli_words $'update\nenv\nota\ncheck' "$cur"
        else
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    screen)
        if [[ -z $sub ]]; then
            _vexel_cli_words $'resources\nfirmware\nlogo\nerase-logo' "$cur"
        else
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    fontlib | support-bundle)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    test)
        [[ -z $sub ]] && _vexel_cli_words $'calibrate\nfactory-default\nconfig-page\nsensor-graph\npattern\nadvanced-calibration\ncutter\nbuzzer\nlearn-paper\nlearn-nopaper\nlearn-blackmark\nlearn-label' "$cur"
        ;;
    rtc | var | options)
        [[ -z $sub ]] && _vexel_cli_words $'get\nset' "$cur"
        ;;
    rfid)
        [[ -z $sub ]] && _vexel_cli_words $'read\npower\nread-power\nwrite-power\noffset\ncalibrate' "$cur"
        ;;
    key-download)
        if [[ -z $sub ]]; then
            _vexel_cli_words $'paper\nribbon' "$cur"
        else
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    save | diff | apply)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    esac
}

complete -F _vexel_cli vexel-cli
