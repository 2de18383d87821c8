#!/usr/bin/env bash
# ostrel.sh start with neither DISPLAY nor WAYLAND_DISPLAY set must say so in one line, with
# what to do, and fail before it installs, builds or starts anything. With a display the
# same stand-ins do get called, which shows that they would notice.
set -u
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bin="$work/bin"
mkdir -p "$bin" "$work/build"
cp "$script" "$work/ostrel.sh"

# Stand-ins for everything that set-up, build and start run; each leaves its name behind.
for tool in apt-get sudo dpkg-query cmake ninja ctest; do
    printf '#!/bin/sh\necho %s >>"%s/called"\necho "install ok installed"\n' "$tool" "$work" >"$bin/$tool"
done
printf '#!/bin/sh\necho melquon >>"%s/called"\n' "$work" >"$work/build/melquon"
chmod +x "$bin"/* "$work/build/melquon"
for tool in dirname grep id; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done

fail() {
    echo "FAIL: $1"
    echo "output was:"
    echo "$output"
    exit 1
}

output="$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$bin" "$BASH" "$work/ostrel.sh" start 2>&1)"
status=$?
[ "$status" -ne 0 ] || fail "exit status 0"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "not one line"
for word in display DISPLAY WAYLAND_DISPLAY 'desktop session' xvfb-run; do
    printf '%s' "$output" | grep -q -- "$word" || fail "no '$word' in the message"
done
printf '%s' "$output" | grep -q 'command not found' && fail "bare shell error"
[ ! -e "$work/called" ] || fail "ran without a display: $(tr '\n' ' ' <"$work/called")"
message="$output"

for display in DISPLAY=:99 WAYLAND_DISPLAY=wayland-0; do
    output="$(env -u DISPLAY -u WAYLAND_DISPLAY "$display" PATH="$bin" "$BASH" "$work/ostrel.sh" start 2>&1)"
    grep -qx melquon "$work/called" 2>/dev/null || fail "with $display the program was not started"
    rm -f "$work/called"
done
echo "PASS: $message"
