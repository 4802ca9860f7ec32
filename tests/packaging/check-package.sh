#!/usr/bin/env bash
# Builds the .deb from the programs already built, installs it into an empty root of
# its own and checks that the installed programs run and find their data there.
# usage: check-package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
sim_pid=
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0

pass() { echo "ok      $*"; }
fail() {
    echo "FAILED  $*"
    failures=$((failures + 1))
}
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# --- the package -------------------------------------------------------------
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack makes the package"; exit 1; }
deb=$(ls "$work"/out/*.deb)
pass "cpack made $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6serialport6 libsimpleini1 libc6; do
    check "declares the dependency $lib" grep -q "\b$lib\b" <<<"$depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/vexel-utility /usr/bin/vexel-cli /usr/bin/vexel-printer-sim \
    /usr/share/vexel/UtilityLanguage.ini /usr/share/vexel/UtilityLanguage_2052.ini /usr/share/vexel/Option.ini \
    /usr/share/vexel/help/manual/index.html /usr/share/applications/vexel-utility.desktop \
    /usr/share/icons/hicolor/scalable/apps/vexel-utility.svg \
    /usr/share/icons/hicolor/256x256/apps/vexel-utility.png /usr/share/man/man1/vexel-cli.1 \
    /usr/share/man/man1/vexel-utility.1 /usr/share/man/man1/vexel-printer-sim.1 \
    /usr/share/bash-completion/completions/vexel-cli /usr/lib/udev/rules.d/60-vexel-printers.rules; do
    check "holds $path" grep -qx "$path" "$work/contents"
done
check "holds the command support library" grep -q '^/usr/lib/.*vexel/PrtDll/PrtCommandsDll.so$' "$work/contents"
check "holds no file of the build folder or the tests" bash -c "! grep -Eq 'CMakeFiles|/tests/|\.o$' '$work/contents'"

# --- installed into an empty root ----------------------------------------------
root=$work/root
if [ "$(id -u)" -eq 0 ]; then
    # A root with an empty package database, as a fresh container has; its Qt comes
    # from the host below, so the dependency check is left to the Depends test above.
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    dpkg --root="$root" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; fail "dpkg installs the package into an empty root"; exit 1; }
    check "dpkg records the package as installed" \
        bash -c "dpkg --root='$root' -s vexel-utility | grep -q '^Status: install ok installed'"
else
    dpkg-deb -x "$deb" "$root"
    pass "unpacked with dpkg-deb -x (not root, so no package database)"
fi

cli=$root/usr/bin/vexel-cli
# Nothing of the developer's environment: a fresh home, no program-folder override.
run() { env -i HOME="$work/home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@"; }

check "the installed programs carry no path of the build folder" \
    bash -c "! grep -q -F '$build' '$cli' '$root/usr/bin/vexel-utility' '$root/usr/bin/vexel-printer-sim'"
check "every library of the installed vexel-cli is found" bash -c "! ldd '$cli' | grep -q 'not found'"

if run "$cli" --help >"$work/help.txt" 2>&1 && grep -q '^commands:' "$work/help.txt"; then
    pass "vexel-cli --help runs from the installed place"
else
    cat "$work/help.txt"
    fail "vexel-cli --help runs from the installed place"
fi

# A port that refuses at once: the message comes from the installed French language file.
model=$(run "$cli" models | head -n 1 | cut -f 1)
status=0
run "$cli" --lang 1036 --port NET,127.0.0.1,1 --model "$model" status >"$work/fr.txt" 2>&1 || status=$?
if [ "$status" -eq 1 ] && grep -q "Impossible d'ouvrir le port" "$work/fr.txt"; then
    pass "the installed vexel-cli speaks French from the installed language files"
else
    cat "$work/fr.txt"
    fail "the installed vexel-cli speaks French from the installed language files (exit $status)"
fi
# The window checks its own picture: not blank, and the toolbar shows its captions.
if run timeout 120 "$root/usr/bin/vexel-utility" -EN --screenshot "$work/window.png" >"$work/window.txt" 2>&1; then
    pass "the installed window starts and shows its captions"
else
    cat "$work/window.txt"
    fail "the installed window starts and shows its captions"
fi
program=$work/home/.local/share/Vexel/Program
check "the per-user program folder links the installed language files" \
    test "$(readlink "$program/UtilityLanguage_1036.ini")" = "$root/usr/share/vexel/UtilityLanguage_1036.ini"
check "the per-user program folder links the command support library" \
    test -L "$program/PrtDll/PrtCommandsDll.so"

# The installed virtual printer answers the installed vexel-cli, whose connect records
# land in the per-user folder, not in the read-only installed tree.
: >"$work/sim.log"
# Started without the function: env execs the printer, so $! is the printer itself and
# the clean-up's kill reaches it (a backgrounded function would leave it running).
env -i HOME="$work/home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/vexel-printer-sim" --listen 127.0.0.1:0 --quiet --model "$model" </dev/null >"$work/sim.log" 2>&1 &
sim_pid=$!
port=
for _ in $(seq 100); do
    port=$(sed -n 's/^listening tcp [^:]*:\([0-9]*\).*/\1/p' "$work/sim.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
done
if [ -n "$port" ] && run "$cli" --port "NET,127.0.0.1,$port" --model "$model" connect >"$work/connect.txt" 2>&1; then
    pass "the installed vexel-cli connects to the installed virtual printer"
else
    cat "$work/sim.log" "$work/connect.txt"
    fail "the installed vexel-cli connects to the installed virtual printer"
fi
check "the connect record is the user's own file in the per-user program folder" \
    bash -c "[ -f '$program/PrtInfo.ini' ] && [ ! -L '$program/PrtInfo.ini' ]"

check "the desktop file passes desktop-file-validate" \
    desktop-file-validate "$root/usr/share/applications/vexel-utility.desktop"

man1=$root/usr/share/man/man1
for page in vexel-cli vexel-utility vexel-printer-sim; do
    groff_log=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$man1/$page.1" 2>&1) && [ -z "$groff_log" ] &&
        pass "the man page $page(1) renders without warnings" ||
        { echo "$groff_log"; fail "the man page $page(1) renders without warnings"; }
done
man_options_missing() { # man_options_missing PAGE OPTION... : the options PAGE(1) does not name
    local text option
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man1/$1.1" 2>/dev/null | col -b)
    shift
    for option in "$@"; do grep -q -F -e "$option" <<<"$text" || echo "$option"; done
}
sim_options=$(run "$root/usr/bin/vexel-printer-sim" --help 2>&1 | grep -o -E -- '--[a-z][a-z-]*' | sort -u)
missing=$(man_options_missing vexel-printer-sim $sim_options)
check "vexel-printer-sim(1) names every option of --help${missing:+ (missing: $(echo $missing))}" \
    test -n "$sim_options" -a -z "$missing"
# An option without its value shows the usage line (other words are the window's own).
window_options=$(run timeout 60 "$root/usr/bin/vexel-utility" --screenshot 2>&1 | sed -n 's/^usage: vexel-utility//p' |
    grep -o -E -- '--?[A-Za-z][A-Za-z-]*' | sort -u || true) # the usage ends with exit status 2
missing=$(man_options_missing vexel-utility $window_options)
check "vexel-utility(1) names every option of its usage line${missing:+ (missing: $(echo $missing))}" \
    test -n "$window_options" -a -z "$missing"
man_page=$man1/vexel-cli.1
LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$man_page" 2>/dev/null | col -b >"$work/man.txt" || true
sed -n '/^commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p' "$work/help.txt" | sort -u >"$work/commands"
missing=$(while read -r word; do grep -Eq "^ {7}$word( |$)" "$work/man.txt" || echo "$word"; done <"$work/commands")
check "the man page describes every command of --help${missing:+ (missing: $(echo $missing))}" test -z "$missing"

completion=$root/usr/share/bash-completion/completions/vexel-cli
complete_words() { # complete_words WORD... : what the installed completion offers for the last word
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vexel_cli; printf "%s\n" "${COMPREPLY[@]}"' \
        _ "$completion" "$@"
}
check "bash completion offers every command of --help" \
    test "$(complete_words "$cli" "" | sort -u)" = "$(cat "$work/commands")"
files_words=$(complete_words "$cli" --model "$model" files "" | tr '\n' ' ')
check "bash completion offers the storage subcommands after the options" \
    test "$files_words" = "list space download print delete autoform-switch "

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the package installs and runs"
