#!/bin/bash
# Every benchmark of the launcher in one run, each next to its references,
# then a summary against the aims:
#   start-up     bench/startup_bench.sh   demo folder against a bare Qt
#                window, the bare window with one Chinese label, tint2 and
#                plank (where installed); 10,000 categories and 5,000
#                entries against the demo folder
#   idle         bench/idle_bench.sh      floating, docked and hidden
#   memory       bench/memory_bench.sh    hide/show cycles, categories
#   docking      bench/dock_bench.sh      hide and show delays
#   opening      bench/category_open_bench.sh  250 entries against 5
#   launching    bench/launch_bench.sh    click to exec, against a start by
#                the shell (and TAVRIN_BEFORE, another build, when set)
#   sway         bench/sway_bench.sh      on sway (Wayland, where sway and
#                XWayland are installed and run as root): first frame native
#                and through XWayland, hide and show, idle
#
# The build directory is configured (RelWithDebInfo) and the targets the
# benchmarks need are built when missing. Run as root, tint2 and plank are
# installed from Debian's packages when they are not there; otherwise the
# start-up table leaves them out.
#
# usage: bench/all.sh BUILD_DIR
# Counts (defaults in brackets): STARTUP_RUNS [15], IDLE_SECONDS [60],
# CYCLES [1000], ROUNDS [10], DOCK_TRIALS [30], OPEN_TRIALS [15],
# LAUNCH_TRIALS [20], SWAY_RUNS [10] (DOCK_TRIALS and IDLE seconds of the
# sway run: [20] and [30]).
set -u
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${1:?usage: all.sh BUILD_DIR}
TARGETS=(tavrin bare_window startup_bench_probe dock_bench category_click_bench exec_stamp notice_probe
    sway_screen_bench)

missing=()
for target in "${TARGETS[@]}"; do
    case $target in
    tavrin) [[ -x $BUILD_DIR/app/tavrin ]] || missing+=("$target") ;;
    *) [[ -x $BUILD_DIR/bench/$target ]] || missing+=("$target") ;;
    esac
done
if ((${#missing[@]} > 0)); then
    echo "building ${missing[*]} in $BUILD_DIR"
    if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
        cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
    fi
    nice -n 10 cmake --build "$BUILD_DIR" --target "${missing[@]}" -j2 >/dev/null || exit 1
fi
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)

if [[ $(id -u) == 0 ]] && ! { command -v tint2 && command -v plank; } >/dev/null; then
    echo "installing tint2 and plank as start-up references"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends tint2 plank >/dev/null 2>&1 ||
        echo "(tint2 or plank could not be installed: left out)"
fi

out=$(mktemp -d /tmp/tavrin-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT
status=0
run() {
    local name=$1
    shift
    echo
    echo "==== $name"
    bash "$@" 2>"$out/$name.err" | tee "$out/$name"
    local code=${PIPESTATUS[0]}
    if ((code != 0)); then
        echo "($name failed with status $code)"
        sed 's/^/  /' "$out/$name.err" | tail -n 20
        status=1
    fi
}
echo "benchmarks of $(git -C "$SOURCE_DIR" describe --always --dirty 2>/dev/null) on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
run startup "$SOURCE_DIR/bench/startup_bench.sh" "$BUILD_DIR" "${STARTUP_RUNS:-15}"
run idle "$SOURCE_DIR/bench/idle_bench.sh" "$BUILD_DIR" "${IDLE_SECONDS:-60}"
run memory "$SOURCE_DIR/bench/memory_bench.sh" "$BUILD_DIR" "${CYCLES:-1000}" "${ROUNDS:-10}"
run docking "$SOURCE_DIR/bench/dock_bench.sh" "$BUILD_DIR" "${DOCK_TRIALS:-30}"
run opening "$SOURCE_DIR/bench/category_open_bench.sh" "$BUILD_DIR" "${OPEN_TRIALS:-15}"
run launching "$SOURCE_DIR/bench/launch_bench.sh" "$BUILD_DIR" "${LAUNCH_TRIALS:-20}"
if command -v sway >/dev/null && command -v Xwayland >/dev/null && [[ $(id -u) == 0 ]]; then
    DOCK_TRIALS=${DOCK_TRIALS:-20} run sway "$SOURCE_DIR/bench/sway_bench.sh" "$BUILD_DIR" "${SWAY_RUNS:-10}"
else
    echo
    echo "==== sway: left out (sway and Xwayland installed and root are needed)"
fi

# ---- summary -------------------------------------------------------------------
# column FILE ROW_START COLUMN: a field of the row that starts with ROW_START.
column() { grep -- "^$2" "$out/$1" 2>/dev/null | head -n1 | awk -v c="$3" '{print $c}'; }
aim() { printf '%-46s %14s   aim %s\n' "$1" "${2:-?}" "$3"; }
echo
echo "==== summary"
aim "start-up (mapped), demo / bare+CJK window" "$(column startup 'median map_ms' 7)" "<= 1.2"
aim "start-up (painted), demo / bare+CJK window" "$(column startup 'median paint_ms' 7)" "<= 1.2"
aim "peak RSS, demo / bare+CJK window" "$(column startup 'median hwm_kb' 7)" "<= 1.15"
aim "start-up CPU time, demo / bare+CJK window" "$(column startup 'median cpu_ms' 7)" "(steadier than the times)"
aim "start-up (mapped), 5,000 entries / demo" "$(column startup 'median map_ms' 11)" "<= 1.3"
aim "idle CPU floating" "$(grep '^launcher floating' "$out/idle" 2>/dev/null | awk '{print $3 " %"}')" "<= 0.05 %"
aim "idle CPU docked and hidden" "$(grep '^launcher docked' "$out/idle" 2>/dev/null | awk '{print $(NF-1) " %"}')" \
    "<= 0.1 %"
aim "RSS growth after the hide/show cycles" "$(grep '^after [0-9]* hide/show cycles' "$out/memory" 2>/dev/null |
    awk '{print $(NF-3), $(NF-2)}')" "within 1 MB"
aim "RSS growth after opening the categories" "$(grep '^after opening every category [0-9]* times' "$out/memory" \
    2>/dev/null | awk '{print $(NF-3), $(NF-2)}')" "within 1 MB"
edge=""
while read -r line; do
    case $line in
    "== docked at the "*) edge=$(awk '{print $5}' <<<"$line") ;;
    *"->"*)
        aim "docked at the $edge: ${line%% min*}" \
            "$(awk '{for (i = 1; i <= NF; i++) if ($i == "min") print $(i + 1) "-" $(i + 5) " ms"}' <<<"$line")" \
            "$(sed 's/.*intended: \(.*\))/\1/' <<<"$line")"
        ;;
    esac
done < <(cat "$out/docking" 2>/dev/null)
frames() { grep "^$1" "$out/opening" 2>/dev/null | awk '{for (i = 1; i <= NF; i++) if ($i == "frames") print $(i - 1) " frames"}'; }
aim "opening 250 entries, first time" "$(frames '250 entries, first')" "<= 1 frame"
aim "opening 250 entries, median after" "$(frames '250 entries, median')" "<= 1 frame"
aim "opening 5 entries, first time (reference)" "$(frames '5 entries, first')" ""
aim "click to exec, median" "$(grep -m1 '^  tavrin ' "$out/launching" 2>/dev/null | awk '{print $2 " ms"}')" \
    "(the shell's own start: $(grep '^  shell' "$out/launching" 2>/dev/null | awk '{print $3 " ms"}'))"
aim "click to notice on a missing target, mapped" "$(grep -A1 '^click to notice' "$out/launching" 2>/dev/null |
    awk '/mapped/ {for (i = 1; i <= NF; i++) if ($i == "mapped") print $(i + 1) " ms"}')" "<= 100 ms"
if [[ -s $out/sway ]]; then
    first() { grep "^$1" "$out/sway" | head -n1 | awk '{for (i = 1; i <= NF; i++) if ($i == "ms") {print $(i - 1) " ms"; exit}}'; }
    aim "sway: first frame, launcher native" "$(first 'launcher native')" \
        "(through XWayland: $(first 'launcher through XWayland'))"
    aim "sway: XWayland, launcher / bare+CJK window" \
        "$(grep '^XWayland: launcher' "$out/sway" | sed -E 's/.*bare\+CJK window ([0-9.]+).*/\1/')" "(on X11: <= 1.2)"
    edge=""
    while read -r line; do
        case $line in
        "== docked at the "*) edge=$(awk '{print $5}' <<<"$line") ;;
        *"->"*)
            aim "sway: docked at the $edge: ${line%% min*}" \
                "$(awk '{for (i = 1; i <= NF; i++) if ($i == "min") print $(i + 1) "-" $(i + 5) " ms"}' <<<"$line")" \
                "$(sed 's/.*intended: \(.*\))/\1/' <<<"$line")"
            ;;
        esac
    done <"$out/sway"
    aim "sway: idle CPU floating" "$(grep '^launcher floating' "$out/sway" | awk '{print $3 " %"}')" "<= 0.05 %"
    aim "sway: idle CPU docked and hidden" "$(grep '^launcher docked' "$out/sway" | awk '{print $(NF-1) " %"}')" \
        "<= 0.1 %"
fi
exit $status
