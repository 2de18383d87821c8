#!/usr/bin/env bash
# The tests' fontconfig file must give the tests exactly the fonts of the font packages that
# ostrel.sh installs: a font package added to one and not the other, or a font of another
# package reaching the tests, makes the stored pictures depend on the machine.
set -u
script="$1"
config="$(readlink -f "$2")"

fail() {
    echo "FAIL: $1"
    exit 1
}
packages="$(sed -n '/^packages=(/,/^)/p' "$script" | grep -v '^ *#' | tr -d '()' |
    sed 's/^packages=//' | tr ' ' '\n' | grep '^fonts-')"
[ -n "$packages" ] || fail "ostrel.sh names no font package"

# shellcheck disable=SC2086
installed="$(dpkg-query -L $packages | grep -E '\.(ttf|otf|ttc|pfb|pcf(\.gz)?)$' |
    while read -r file; do [ -f "$file" ] && readlink -f "$file"; done | sort -u)"
errors="$(FONTCONFIG_FILE="$config" fc-list 2>&1 >/dev/null)"
[ -z "$errors" ] || fail "fontconfig does not take the tests' file: $errors"
seen="$(FONTCONFIG_FILE="$config" fc-list --format '%{file}\n' | xargs -r -n 1 readlink -f | sort -u)"
[ -n "$seen" ] || fail "the tests see no font"
if [ "$installed" != "$seen" ]; then
    echo "fonts of the packages ($(echo $packages)) | fonts the tests see:"
    diff <(printf '%s\n' "$installed") <(printf '%s\n' "$seen")
    fail "the tests' fonts are not those of ostrel.sh's font packages"
fi
echo "PASS: $(printf '%s\n' "$seen" | wc -l) fonts of $(echo $packages)"
