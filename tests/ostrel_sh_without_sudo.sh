#!/usr/bin/env bash
# ostrel.sh run by a user who is not root, on a machine without sudo and with packages
# missing, must name them and give the command to install them as root in one line, and fail.
set -u
script="$1"
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT

printf '#!/bin/sh\necho 1000\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
chmod +x "$bin/id" "$bin/dpkg-query"
for tool in dirname grep; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done

output="$(PATH="$bin" "$BASH" "$script" test 2>&1)"
status=$?

fail() {
    echo "FAIL: $1"
    echo "output was:"
    echo "$output"
    exit 1
}
[ "$status" -ne 0 ] || fail "exit status 0"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "not one line"
for word in cmake qtbase5-dev libqcustomplot-dev xvfb root sudo; do
    printf '%s' "$output" | grep -q -- "$word" || fail "no '$word' in the message"
done
printf '%s' "$output" | grep -q 'command not found' && fail "bare shell error"

# The end of the line, from apt-get on, is a command that root can paste as it stands.
command="apt-get${output#*apt-get}"
[ "$command" != "apt-get$output" ] || fail "no apt-get command"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/apt-get.args"\n' "$bin" >"$bin/apt-get"
chmod +x "$bin/apt-get"
PATH="$bin" "$BASH" -c "$command" || fail "the command does not run: $command"
args="$(cat "$bin/apt-get.args")"
[ "$(printf '%s\n' "$args" | head -n 2 | tr '\n' ' ')" = "install -y " ] ||
    fail "the command is not 'apt-get install -y ...': $command"
# Every package is missing here, so the command must install all of them.
packages="$(sed -n '/^packages=(/,/^)/p' "$script" | grep -v '^ *#' | tr -d '()' | sed 's/^packages=//')"
for package in $packages; do
    printf '%s\n' "$args" | grep -qx -- "$package" || fail "the command does not install $package"
done
echo "PASS: $output"
