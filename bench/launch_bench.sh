#!/bin/bash
# Click-to-exec: the time from a click on an entry to the start of its
# program (exec_stamp writes down when it was started), in milliseconds,
# on the test desktop. Reference in the same run: the same program started
# by this shell directly (the floor of a fork and exec here). With
# TAVRIN_BEFORE set to another build of the launcher, that one is measured
# in the same run too, in alternating rounds with this build.
#
# usage: bench/launch_bench.sh BUILD_DIR [TRIALS]   (TRIALS defaults to 20)
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:?usage: launch_bench.sh BUILD_DIR [TRIALS]}" && pwd)
TRIALS=${2:-20}
STAMP="$BUILD_DIR/bench/exec_stamp"
export TAVRIN_BIN="$BUILD_DIR/app/tavrin" TAVRIN_SOURCE_DIR="$SOURCE_DIR" TAVRIN_BINARY_DIR="$BUILD_DIR"
for f in "$TAVRIN_BIN" "$STAMP"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin and exec_stamp"; exit 1; }
done
source "$SOURCE_DIR/tests/desktop/desktop.sh"
source "$SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop
atspi_bar() { timeout 20 /usr/bin/python3 "$SOURCE_DIR/tests/desktop/atspi_bar.py" "$@"; }

folder="$DESKTOP_DIR/launch"
bash "$SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
stamp="$DESKTOP_DIR/stamp"
category=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1;')
sqlite3 "$folder/data.db" "update 软件 set 名称 = '时间戳', 路径 = '$STAMP', 参数 = '$stamp'
    where 编号 = (select 编号 from 软件 where 分类 = '$category' order by 排序 limit 1);"
sqlite3 "$folder/data.db" "update 设置 set n1 = '100', n2 = '900';"

now_us() { echo "${EPOCHREALTIME/./}"; }
# A descriptor that never has input: `read -t` on it sleeps without a fork.
exec 9<> <(:)
# wait_for_stamp: the stamp's time once the program has written it.
wait_for_stamp() {
    local deadline=$((SECONDS + 10))
    until [[ -f $stamp ]]; do
        ((SECONDS < deadline)) || return 1
        read -rt 0.001 -u 9 || true
    done
    cat "$stamp"
}

# measure BINARY COUNT: COUNT clicks on the entry of a launcher started
# from BINARY; appends the times in microseconds to $results.
measure() {
    local binary=$1 count=$2 place x y w h t0 t1
    TAVRIN_BIN=$binary run_tavrin "$folder"
    wait_for_window Tavrin 20 >/dev/null || { echo "$binary did not start"; return 1; }
    place=""
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        place=$(atspi_bar where 时间戳 2>/dev/null) && break
        sleep 0.5
    done
    [[ -n $place ]] || { echo "the entry was not found"; return 1; }
    read -r x y w h <<<"$place"
    pointer_to $((x + w / 2)) $((y + h / 2))
    sleep 0.5
    for ((i = 0; i < count; i++)); do
        rm -f "$stamp"
        sleep 0.3
        t0=$(now_us)
        xdotool click 1
        t1=$(wait_for_stamp) || { echo "no start after click $i"; return 1; }
        echo $((t1 - t0)) >>"$results"
    done
    stop_tavrin
}

# stats FILE: "median min max" in milliseconds with one decimal.
stats() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m / 1000, v[1] / 1000, v[NR] / 1000 }'
}

: >"$DESKTOP_DIR/after" && : >"$DESKTOP_DIR/before" && : >"$DESKTOP_DIR/direct"
rounds=4
per_round=$(((TRIALS + rounds - 1) / rounds))
for ((r = 0; r < rounds; r++)); do
    results="$DESKTOP_DIR/after" measure "$TAVRIN_BIN" "$per_round" || exit 1
    if [[ -n ${TAVRIN_BEFORE:-} ]]; then
        results="$DESKTOP_DIR/before" measure "$TAVRIN_BEFORE" "$per_round" || exit 1
    fi
done
for ((i = 0; i < TRIALS; i++)); do
    rm -f "$stamp"
    t0=$(now_us)
    "$STAMP" "$stamp"
    echo $(($(cat "$stamp") - t0)) >>"$DESKTOP_DIR/direct"
done

echo "click to exec, $((per_round * rounds)) clicks each (median, min, max in ms):"
read -r m lo hi < <(stats "$DESKTOP_DIR/after")
echo "  tavrin          $m  ($lo .. $hi)"
if [[ -n ${TAVRIN_BEFORE:-} ]]; then
    read -r bm blo bhi < <(stats "$DESKTOP_DIR/before")
    echo "  before          $bm  ($blo .. $bhi)   tavrin / before = $(awk -v a="$m" -v b="$bm" 'BEGIN { printf "%.2f", a / b }')"
fi
read -r dm dlo dhi < <(stats "$DESKTOP_DIR/direct")
echo "  shell, directly $dm  ($dlo .. $dhi)   (the floor: fork and exec, no click)"
