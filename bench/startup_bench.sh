#!/bin/bash
# Start-up of the launcher next to a bare Qt Widgets window, on the test
# desktop: time from exec to the window mapped and painted, peak RSS and
# the CPU time used until the program is ended half a second after its
# first paint (the steadiest of the figures on a shared machine),
# over RUNS runs each (interleaved), with medians and ratios. References:
# the bare window, and the bare window showing one Chinese label in
# WenQuanYi Zen Hei (the floor for a Qt program showing Chinese text), and
# as outside references the panel tint2 and the dock plank where they are
# installed (tint2 with an opaque light panel and no tray, since the test
# desktop's tray panel holds the tray). The last columns start the launcher
# on a store of 10,000 categories with one entry each and on one of 5,000
# entries in 20 categories (the demo folder otherwise), against the demo
# folder. The folders: bench/stores.sh.
#
# With TAVRIN_BEFORE set to another build of the launcher, that one is
# started too, interleaved, on the demo folder: a change measured before
# and after in one run.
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

source "$SOURCE_DIR/bench/stores.sh"
folder="$DESKTOP_DIR/launcher"
demo_folder "$folder"
many="$DESKTOP_DIR/many"
many_categories_folder "$many"
large="$DESKTOP_DIR/large"
large_folder "$large"

references=()
if command -v tint2 >/dev/null && [[ -f /etc/xdg/tint2/tint2rc ]]; then
    # Background 1 is the panel's.
    sed '0,/^background_color = .*/s//background_color = #dddddd 100/; s/^panel_items = .*/panel_items = LTC/' \
        /etc/xdg/tint2/tint2rc >"$DESKTOP_DIR/tint2rc"
    references+=(tint2)
fi
command -v plank >/dev/null && references+=(plank)

results="$DESKTOP_DIR/results"
: >"$results"
for ((run = 1; run <= RUNS; run++)); do
    line=$(cd "$folder" && "$PROBE" Tavrin "$TAVRIN") || { echo "tavrin run $run failed: $line"; exit 1; }
    echo "tavrin $line" >>"$results"
    if [[ -n ${TAVRIN_BEFORE:-} ]]; then
        line=$(cd "$folder" && "$PROBE" Tavrin "$TAVRIN_BEFORE") || { echo "before run $run failed: $line"; exit 1; }
        echo "before $line" >>"$results"
    fi
    line=$(cd "$folder" && "$PROBE" BareWindow "$BARE") || { echo "bare run $run failed: $line"; exit 1; }
    echo "bare $line" >>"$results"
    line=$(cd "$folder" && "$PROBE" BareCjkWindow "$BARE" --cjk-label) || { echo "CJK run $run failed: $line"; exit 1; }
    echo "cjk $line" >>"$results"
    line=$(cd "$many" && "$PROBE" Tavrin "$TAVRIN") || { echo "10,000-category run $run failed: $line"; exit 1; }
    echo "many $line" >>"$results"
    line=$(cd "$large" && "$PROBE" Tavrin "$TAVRIN") || { echo "5,000-entry run $run failed: $line"; exit 1; }
    echo "large $line" >>"$results"
    for reference in "${references[@]}"; do
        case $reference in
        tint2) line=$(cd "$DESKTOP_DIR" && "$PROBE" tint2 tint2 -c "$DESKTOP_DIR/tint2rc" 2>/dev/null) ;;
        plank) line=$(cd "$DESKTOP_DIR" && "$PROBE" plank plank 2>/dev/null) ;;
        esac || { echo "$reference run $run failed: $line"; exit 1; }
        # The program's own output comes first (plank logs to stdout).
        echo "$reference $(grep -ao 'map_ms=.*' <<<"$line" | tail -n1)" >>"$results"
    done
done

median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { grep "^$1 " "$results" | tr ' ' '\n' | sed -n "s/^$2=//p"; }

echo "start-up over $RUNS runs each on the test desktop ($DISPLAY, 1920x1080, openbox)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
printf '%-16s %9s %9s %9s %8s %8s %10s %8s %10s %8s\n' "" "tavrin" "bare Qt" "bare+CJK" "/bare" "/CJK" \
    "10k categ." "/tavrin" "5k entries" "/tavrin"
for metric in map_ms paint_ms hwm_kb cpu_ms; do
    t=$(field tavrin $metric | median)
    b=$(field bare $metric | median)
    c=$(field cjk $metric | median)
    m=$(field many $metric | median)
    l=$(field large $metric | median)
    printf '%-16s %9s %9s %9s %8s %8s %10s %8s %10s %8s\n' "median $metric" "$t" "$b" "$c" "$(ratio "$t" "$b")" \
        "$(ratio "$t" "$c")" "$m" "$(ratio "$m" "$t")" "$l" "$(ratio "$l" "$t")"
done
if [[ -n ${TAVRIN_BEFORE:-} ]]; then
    echo "before: $TAVRIN_BEFORE, demo folder (ratio: tavrin / before; before / bare+CJK)"
    for metric in map_ms paint_ms hwm_kb cpu_ms; do
        t=$(field tavrin $metric | median)
        p=$(field before $metric | median)
        c=$(field cjk $metric | median)
        printf '%-16s %9s %9s %8s %8s\n' "median $metric" "$p" "" "$(ratio "$t" "$p")" "$(ratio "$p" "$c")"
    done
fi
if ((${#references[@]} > 0)); then
    echo "outside references (medians; ratio: tavrin demo / reference)"
    for reference in "${references[@]}"; do
        line="$(printf '%-8s' "$reference")"
        for metric in map_ms paint_ms hwm_kb cpu_ms; do
            r=$(field "$reference" $metric | median)
            t=$(field tavrin $metric | median)
            line+=$(printf '   %s %8s (%s)' "$metric" "$r" "$(ratio "$t" "$r")")
        done
        echo "$line"
    done
else
    echo "(tint2 and plank are not installed: no outside references)"
fi
echo "all runs:"
sed 's/^/  /' "$results"
