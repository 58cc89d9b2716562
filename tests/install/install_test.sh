#!/bin/sh
# Installs the build with DESTDIR into a scratch folder and checks the installed tree:
# the files in their places, the libraries the program on the PATH loads, the program run from another directory with an empty HOME
# and no PATH to it (version, a report, the window program found from bin/, its one-line
# message without a display), the manual page and the bash completion.
# Arguments: the build folder, the project's version, and "yes" when the manual page is
# built.
set -u
build=$1 version=$2 man_expected=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }
root=$scratch/stage/usr

for file in bin/solunex libexec/solunex/solunex-full libexec/solunex/solunex-window \
    libexec/solunex/solunex-serve \
    share/doc/solunex/README.md \
    share/doc/solunex/LICENSE share/doc/solunex/READ.ME share/doc/solunex/console-fonts.txt \
    share/doc/solunex/hershey-fonts.txt share/bash-completion/completions/solunex \
    share/zsh/vendor-completions/_solunex; do
    [ -f "$root/$file" ] || fail "not installed: $file"
done
for helper in solunex-full solunex-window solunex-serve; do
    [ -e "$root/bin/$helper" ] && fail "$helper installed on the PATH"
done
if [ "$man_expected" = yes ]; then
    [ -f "$root/share/man/man1/solunex.1" ] || fail "not installed: share/man/man1/solunex.1"
fi

# The program on the PATH loads none of the libraries its helper programs are for.
for library in libncursesw libchafa libglib libical libicu libSDL2 libX11 libssl; do
    ldd "$root/bin/solunex" | grep -q "$library" && fail "bin/solunex loads $library"
done
ldd "$root/libexec/solunex/solunex-full" | grep -q libncursesw ||
    fail "solunex-full does not load libncursesw"

mkdir "$scratch/home" "$scratch/work"
# Runs the installed program in the work folder with an empty HOME and a PATH without it.
run() {
    (cd "$scratch/work" && env -i HOME="$scratch/home" PATH=/usr/bin:/bin TZ=EST5EDT \
        "$root/bin/solunex" "$@" >"$scratch/out" 2>"$scratch/err")
}

run --version
[ "$(cat "$scratch/out")" = "solunex $version (Connecticut, release 'H')" ] ||
    fail "--version: $(cat "$scratch/out")"

run report --place "Old Mystic" --date 07-04 --year 2026 ||
    fail "report ended with status $?: $(cat "$scratch/err")"
[ "$(head -n 1 "$scratch/out")" = "Old Mystic, New London O-S, Connecticut" ] ||
    fail "report's first line: $(head -n 1 "$scratch/out")"
[ -z "$(find "$scratch/home" "$scratch/work" -mindepth 1)" ] || fail "report wrote files"
# The server is a helper program too, started from bin/.
run serve --help || fail "serve --help ended with status $?: $(cat "$scratch/err")"
grep -q -- "--listen" "$scratch/out" || fail "serve --help: $(head -n 2 "$scratch/out")"
# The iCalendar writer is the whole program's, started from bin/ as well.
run calendar --place "Old Mystic" --from 2026-07-04 --days 1 --ics ||
    fail "calendar --ics ended with status $?: $(cat "$scratch/err")"
[ "$(head -n 1 "$scratch/out" | tr -d "\r")" = "BEGIN:VCALENDAR" ] || fail "calendar --ics: $(head -n 1 "$scratch/out")"

# Without a display the window program says so itself, in one line, status 2.
run --window
status=$?
[ "$status" -eq 2 ] || fail "--window without a display: status $status"
[ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "WAYLAND_DISPLAY" "$scratch/err" ||
    fail "--window without a display said: $(cat "$scratch/err")"
# Without the installed window program it names the place it looked in.
mv "$root/libexec/solunex/solunex-window" "$scratch/moved"
run --window
status=$?
grep -q "needs /.*/usr/libexec/solunex/solunex-window" "$scratch/err" && [ "$status" -eq 2 ] ||
    fail "--window with no window program: status $status, $(cat "$scratch/err")"
mv "$scratch/moved" "$root/libexec/solunex/solunex-window"

if [ "$man_expected" = yes ] && command -v man >/dev/null 2>&1; then
    MANWIDTH=80 man -l "$root/share/man/man1/solunex.1" >"$scratch/man.txt" 2>&1
    for heading in SYNOPSIS COMMANDS KEYS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
        grep -q "^$heading" "$scratch/man.txt" || fail "the manual page has no $heading"
    done
fi

completion=$root/share/bash-completion/completions/solunex
[ "$(bash -c ". '$completion'; complete -p solunex")" = "complete -F _solunex solunex" ] ||
    fail "the bash completion is not set up"
words=$(PATH="$root/bin:$PATH" HOME="$scratch/home" bash -c ". '$completion'
    COMP_WORDS=(solunex report --place 'Old My'); COMP_CWORD=3; _solunex
    printf '%s\n' \"\${COMPREPLY[@]}\"")
[ "$words" = 'Old\ Mystic,\ New\ London\ O-S' ] || fail "--place completion gave: $words"
words=$(bash -c ". '$completion'; COMP_WORDS=(solunex ''); COMP_CWORD=1; _solunex
    echo \"\${COMPREPLY[*]}\"")
[ "$words" = "report chart calendar places serve" ] || fail "command completion gave: $words"

if command -v zsh >/dev/null 2>&1; then
    zsh -n "$root/share/zsh/vendor-completions/_solunex" || fail "the zsh completion does not parse"
fi

[ "$failures" -eq 0 ] && echo "the installed tree works"
exit "$failures"
