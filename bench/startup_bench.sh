#!/bin/bash
# Start-up of the launcher next to a bare Qt Widgets window, on the test
# desktop: time from exec to the window mapped and painted, and peak RSS,
# over RUNS runs each (interleaved), with medians and ratios. References:
# the bare window, and the bare window showing one Chinese label in
# WenQuanYi Zen Hei (the floor for a Qt program showing Chinese text). A
# last columns start the launcher on a store of 10,000 categories with one
# entry each and on one of 5,000 entries in 20 categories (the demo folder
# otherwise), against the demo folder.
#
# usage: bench/startup_bench.sh BUILD_DIR [RUNS]   (RUNS defaults to 15)
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:?usage: startup_bench.sh BUILD_DIR [RUNS]}" && pwd)
RUNS=${2:-15}
PROBE="$BUILD_DIR/bench/startup_bench_probe"
BARE="$BUILD_DIR/bench/bare_window"
TAVRIN="$BUILD_DIR/app/tavrin"
for f in "$PROBE" "$BARE" "$TAVRIN"; do
    [[ -x $f ]] || { echo "missing $f: build the targets tavrin, bare_window, startup_bench_probe"; exit 1; }
done

source "$SOURCE_DIR/tests/desktop/desktop.sh"
desktop_start

folder="$DESKTOP_DIR/launcher"
if [[ -x $SOURCE_DIR/tools/make-demo.sh && -d $SOURCE_DIR/assets/skins ]]; then
    "$SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
else
    mkdir -p "$folder"
    sqlite3 "$folder/data.db" <"$SOURCE_DIR/demo/demo.sql"
fi

# The demo folder with 10,000 categories of one entry each.
many="$DESKTOP_DIR/many"
cp -r "$folder" "$many"
sqlite3 "$many/data.db" "
    delete from 分类; delete from 软件;
    with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000)
    insert into 分类(名称, 排序) select '分类 ' || i, i from n;
    insert into 软件(名称, 路径, 参数, 分类, 排序) select '程序 ' || 排序, '/usr/bin/env', '', 名称, 1 from 分类;"

# The demo folder with 5,000 entries in 20 categories of 250.
large="$DESKTOP_DIR/large"
cp -r "$folder" "$large"
sqlite3 "$large/data.db" "
    delete from 分类; delete from 软件;
    with recursive n(i) as (select 1 union all select i + 1 from n where i < 20)
    insert into 分类(名称, 排序) select '分类 ' || i, i from n;
    with recursive n(i) as (select 0 union all select i + 1 from n where i < 4999)
    insert into 软件(名称, 路径, 参数, 分类, 排序)
    select '程序 ' || i, case i % 3 when 0 then '/usr/bin/env' when 1 then '/etc/hostname' else 'https://example.org/' || i end,
           '', '分类 ' || (i / 250 + 1), i % 250 + 1 from n;"

results="$DESKTOP_DIR/results"
: >"$results"
for ((run = 1; run <= RUNS; run++)); do
    line=$(cd "$folder" && "$PROBE" Tavrin "$TAVRIN") || { echo "tavrin run $run failed: $line"; exit 1; }
    echo "tavrin $line" >>"$results"
    line=$(cd "$folder" && "$PROBE" BareWindow "$BARE") || { echo "bare run $run failed: $line"; exit 1; }
    echo "bare $line" >>"$results"
    line=$(cd "$folder" && "$PROBE" BareCjkWindow "$BARE" --cjk-label) || { echo "CJK run $run failed: $line"; exit 1; }
    echo "cjk $line" >>"$results"
    line=$(cd "$many" && "$PROBE" Tavrin "$TAVRIN") || { echo "10,000-category run $run failed: $line"; exit 1; }
    echo "many $line" >>"$results"
    line=$(cd "$large" && "$PROBE" Tavrin "$TAVRIN") || { echo "5,000-entry run $run failed: $line"; exit 1; }
    echo "large $line" >>"$results"
done

median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { grep "^$1 " "$results" | tr ' ' '\n' | sed -n "s/^$2=//p"; }

echo "start-up over $RUNS runs each on the test desktop ($DISPLAY, 1920x1080, openbox)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
printf '%-16s %9s %9s %9s %8s %8s %10s %8s %10s %8s\n' "" "tavrin" "bare Qt" "bare+CJK" "/bare" "/CJK" \
    "10k categ." "/tavrin" "5k entries" "/tavrin"
for metric in map_ms paint_ms hwm_kb; do
    t=$(field tavrin $metric | median)
    b=$(field bare $metric | median)
    c=$(field cjk $metric | median)
    m=$(field many $metric | median)
    l=$(field large $metric | median)
    printf '%-16s %9s %9s %9s %8s %8s %10s %8s %10s %8s\n' "median $metric" "$t" "$b" "$c" "$(ratio "$t" "$b")" \
        "$(ratio "$t" "$c")" "$m" "$(ratio "$m" "$t")" "$l" "$(ratio "$l" "$t")"
done
echo "all runs:"
sed 's/^/  /' "$results"
