#!/usr/bin/env bash
# CPU use of running programs over the same interval, from the user and system time that
# /proc/PID/stat counts: one line per program, in per cent of one CPU.
#   bash bench/cpu-sample.sh SECONDS PID [PID...]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: bash bench/cpu-sample.sh SECONDS PID [PID...]" >&2
    exit 2
fi
seconds="$1"
shift

# utime + stime in clock ticks; the command name in brackets may hold blanks, so the
# fields are counted after its closing bracket (utime is then the 12th).
ticks() {
    local stat
    stat="$(cat "/proc/$1/stat" 2>/dev/null)" || { echo "cpu-sample.sh: no process $1" >&2; exit 1; }
    stat="${stat##*) }"
    echo "$stat" | awk '{ print $12 + $13 }'
}
# seconds since boot, the clock that /proc/PID/stat's ticks run against
now() { awk '{ print $1 }' /proc/uptime; }

declare -A before name
for pid in "$@"; do
    before[$pid]="$(ticks "$pid")"
    name[$pid]="$(cat "/proc/$pid/comm")"
done
start="$(now)"
sleep "$seconds"
declare -A after
for pid in "$@"; do after[$pid]="$(ticks "$pid")"; done
end="$(now)"

hz="$(getconf CLK_TCK)"
for pid in "$@"; do
    awk -v pid="$pid" -v name="${name[$pid]}" -v a="${before[$pid]}" \
        -v b="${after[$pid]}" -v t0="$start" -v t1="$end" -v hz="$hz" \
        'BEGIN { printf "%s %s: %.1f %% CPU over %.1f s\n", pid, name, 100 * (b - a) / hz / (t1 - t0), t1 - t0 }'
done
