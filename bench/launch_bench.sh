#!/bin/bash
# Click-to-exec: the time from a click on an entry to the start of its
# program (exec_stamp writes down when it was started), in milliseconds,
# on the test desktop; and click-to-notice: from a click on an entry whose
# target is gone to the notice's window created and mapped (notice_probe). Reference in the same run: the same program started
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
PROBE="$BUILD_DIR/bench/notice_probe"
export TAVRIN_BIN="$BUILD_DIR/app/tavrin" TAVRIN_SOURCE_DIR="$SOURCE_DIR" TAVRIN_BINARY_DIR="$BUILD_DIR"
for f in "$TAVRIN_BIN" "$STAMP" "$PROBE"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin, exec_stamp and notice_probe"; exit 1; }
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
sqlite3 "$folder/data.db" "update 软件 set 名称 = '丢失', 路径 = '/nonexistent/tavrin-bench', 参数 = ''
    where 编号 = (select 编号 from 软件 where 分类 = '$category' order by 排序 limit 1 offset 1);"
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

# pointer_to_entry NAME: the pointer onto the middle of the entry.
pointer_to_entry() {
    local place="" x y w h
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        place=$(atspi_bar where "$1" 2>/dev/null) && break
        sleep 0.5
    done
    [[ -n $place ]] || { echo "the entry $1 was not found"; return 1; }
    read -r x y w h <<<"$place"
    pointer_to $((x + w / 2)) $((y + h / 2))
    sleep 0.5
}

# measure BINARY COUNT [notices]: COUNT clicks on the stamp's entry of a
# launcher started from BINARY, then with "notices" COUNT on the missing
# one (a build from before the notice has none to wait for); appends the
# times in microseconds to $results and the probe's lines to
# $results.notice.
measure() {
    local binary=$1 count=$2 notices=${3:-} t0 t1
    TAVRIN_BIN=$binary run_tavrin "$folder"
    wait_for_window Tavrin 20 >/dev/null || { echo "$binary did not start"; return 1; }
    pointer_to_entry 时间戳 || return 1
    for ((i = 0; i < count; i++)); do
        rm -f "$stamp"
        sleep 0.3
        t0=$(now_us)
        xdotool click 1
        t1=$(wait_for_stamp) || { echo "no start after click $i"; return 1; }
        echo $((t1 - t0)) >>"$results"
    done
    [[ -n $notices ]] && { pointer_to_entry 丢失 || return 1; }
    for ((i = 0; i < count && ${#notices} > 0; i++)); do
        sleep 0.3
        "$PROBE" >>"$results.notice" || { echo "no notice after click $i"; return 1; }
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
    results="$DESKTOP_DIR/after" measure "$TAVRIN_BIN" "$per_round" notices || exit 1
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
# notice_stats FILE FIELD: the field's values in microseconds, for stats.
notice_stats() { sed -E "s/.*$2_ms=([0-9.-]+).*/\1/" "$1" | awk '{ printf "%d\n", $1 * 1000 }' >"$1.$2"; stats "$1.$2"; }
echo "click to notice on a missing target (median, min, max in ms):"
read -r m lo hi < <(notice_stats "$DESKTOP_DIR/after.notice" created)
read -r mm mlo mhi < <(notice_stats "$DESKTOP_DIR/after.notice" mapped)
echo "  tavrin          created $m ($lo .. $hi), mapped $mm ($mlo .. $mhi)"
