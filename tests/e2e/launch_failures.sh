#!/usr/bin/env bash
# A launch that fails is told: each kind of failure opens the launch
# notice above the launcher, naming the target and the system's reason
# (or what the desktop's opener said by its exit status), and the bar
# stays usable meanwhile: the notice is not modal, a later failure
# replaces it, and a good entry still starts. Entries are pressed through
# the accessibility bus, as a screen reader's user would.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop
atspi_bar() { timeout 20 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_bar.py" "$@"; }

folder="$DESKTOP_DIR/launch"
bash "$TAVRIN_SOURCE_DIR/tools/make-demo.sh" "$folder" >/dev/null
category=$(sqlite3 "$folder/data.db" 'select 名称 from 分类 order by 排序 limit 1;')

# The fixtures: a program that is not one, a script whose interpreter is
# gone, a document of a type nothing opens, a desktop file whose program
# is gone, and a recorder that works.
printf '\177ELF not really a program' >"$folder/not-a-program"
chmod +x "$folder/not-a-program"
printf '#!/nonexistent/interpreter\n' >"$folder/no-interpreter.sh"
chmod +x "$folder/no-interpreter.sh"
head -c 256 /dev/urandom >"$folder/data.tavrin-unknown"
printf '[Desktop Entry]\nType=Application\nName=Gone\nExec=surely-no-such-program --x\n' >"$folder/gone.desktop"
launched="$DESKTOP_DIR/launched.txt"
cat >"$folder/record.sh" <<SH
#!/bin/sh
echo started > "$launched.tmp" && mv "$launched.tmp" "$launched"
SH
chmod +x "$folder/record.sh"

enoent="No such file or directory"
no_application="没有找到可以打开它的程序"
# name | target | the reason the notice gives
cases=(
    "丢失的程序|/nonexistent/prog|$enoent"
    "消失的文件夹|$DESKTOP_DIR/gone folder/|$enoent"
    "不是程序|$folder/not-a-program|Exec format error"
    "没有解释器|$folder/no-interpreter.sh|$enoent"
    "未知文档|$folder/data.tavrin-unknown|$no_application"
    "未知地址|tavrin-test-scheme:nothing|$no_application"
    "桌面文件|$folder/gone.desktop|找不到程序“surely-no-such-program”"
    "没有这个程序|surely-no-such-program|$enoent"
)
sqlite3 "$folder/data.db" "delete from 软件 where 分类 = '$category';"
order=1
for c in "${cases[@]}" "记录器|$folder/record.sh|"; do
    IFS='|' read -r name target _ <<<"$c"
    sqlite3 "$folder/data.db" "insert into 软件(编号, 名称, 路径, 参数, 分类, 排序)
        values((select coalesce(max(编号), 0) + 1 from 软件), '$name', '$target', '', '$category', $order);"
    order=$((order + 1))
done

# xdg-open as on a desktop it does not know (no browser is installed here).
unset XDG_CURRENT_DESKTOP DE BROWSER
# The opener looks for the programs that take a type in a data folder of
# the test's own (the system's MIME database and icons linked in): what
# this machine has installed (say, a phone-link tool that offers to take
# any file) then answers for neither the unknown document nor the unknown
# address.
data_dirs="$DESKTOP_DIR/data-dirs"
mkdir -p "$data_dirs"
ln -s /usr/share/mime "$data_dirs/mime"
ln -s /usr/share/icons "$data_dirs/icons"
export XDG_DATA_DIRS="$data_dirs"
run_tavrin "$folder"
id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "main window did not map"; }
# The tree read whole before it is looked at (grep -q would close the pipe early).
has_entries() { [[ $(atspi_bar tree 2>/dev/null) == *"记录器|"* ]]; }
desktop_wait_until 20 has_entries || desktop_fail "the bar did not fill: $(atspi_bar tree 2>&1)"

notices() { accessibility_dump Tavrin | grep -cE '^[0-9]+ alert Tavrin$' || true; }
shot=0
for c in "${cases[@]}"; do
    IFS='|' read -r name target reason <<<"$c"
    text="无法打开“$target”：$reason"
    atspi_bar press "$name" || desktop_fail "could not press $name"
    accessibility_wait_for_text "$text" 20 || {
        accessibility_dump Tavrin >&2
        desktop_fail "$name: no notice '$text'"
    }
    # The notice stands above the launcher, and the newest is the only one.
    (($(notices) == 1)) || { accessibility_dump Tavrin >&2; desktop_fail "$name: $(notices) notices are open"; }
    screenshot "$shots/launch-failure-$shot.png"
    shot=$((shot + 1))
done
notice=$(xdotool search --all --onlyvisible --name '^Tavrin$' | grep -vx "$id" | tail -1)
[[ -n $notice ]] || desktop_fail "the notice has no window"
(($(xprop -id "$notice" WM_TRANSIENT_FOR | sed -nE 's/.*# (0x[0-9a-f]+).*/\1/p') == id)) ||
    desktop_fail "the notice is not transient for the launcher"

# The bar is still usable while the notice is open.
atspi_bar press 记录器 || desktop_fail "could not press the recorder"
started() { [[ -f $launched ]]; }
desktop_wait_until 20 started || desktop_fail "the recorder did not start while the notice was open"
(($(notices) == 1)) || desktop_fail "a good launch opened a notice"
echo "launch failures: every kind told, the bar usable"
