#!/usr/bin/env bash
# ostrel.sh run by a user who is not root, on a machine without sudo and with packages
# missing, must name them and say how to install them in one line, and fail.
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
echo "PASS: $output"
