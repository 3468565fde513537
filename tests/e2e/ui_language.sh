#!/usr/bin/env bash
# The launcher in the user's language, on the test desktop, read through
# the accessibility bus:
#  1. --help (and an option error) in Chinese under a zh_* locale, in
#     English under any other locale and under C; LANGUAGE before the
#     locale; language= of tavrin.ini before both.
#  2. For LANG=en_US.UTF-8 and de_DE.UTF-8 (English) and zh_CN.UTF-8 and
#     C.UTF-8 (Chinese, the texts as written): the names of the minimise
#     and close buttons, every item of the context menu opened on the bar,
#     and the notice of a second copy with its caption.
# The locales need not be installed: Qt takes the language from the
# environment itself. Screenshots of the menu and the notice in each
# language are kept.
set -euo pipefail
source "$TAVRIN_SOURCE_DIR/tests/desktop/desktop.sh"
source "$TAVRIN_SOURCE_DIR/tests/desktop/launcher.sh"
start_accessible_desktop
unset LC_ALL LC_MESSAGES LANGUAGE

folder="$DESKTOP_DIR/languages"
make_store "$folder" 400 100 800

# ---- 1. the command line --------------------------------------------------------
# first_line ENV... -- ARGS...: the first line tavrin prints (stdout and
# stderr) with ENV, in the store's folder.
first_line() {
    local environment=()
    while [[ $1 != -- ]]; do environment+=("$1"); shift; done
    shift
    (cd "$folder" && env "${environment[@]}" "$TAVRIN_BIN" "$@" 2>&1 || true) | head -n1
}
expect_line() {
    local want=$1 what=$2
    shift 2
    local got
    got=$(first_line "$@")
    [[ $got == "$want"* ]] || desktop_fail "$what: '$got', expected '$want…'"
}
expect_line "用法：tavrin" "--help under zh_CN.UTF-8" LANG=zh_CN.UTF-8 -- --help
expect_line "用法：tavrin" "--help under zh_TW.UTF-8" LANG=zh_TW.UTF-8 -- --help
expect_line "Usage: tavrin" "--help under en_US.UTF-8" LANG=en_US.UTF-8 -- --help
expect_line "Usage: tavrin" "--help under de_DE.UTF-8" LANG=de_DE.UTF-8 -- --help
expect_line "Usage: tavrin" "--help under C.UTF-8" LANG=C.UTF-8 -- --help
expect_line "Usage: tavrin" "--help under C.UTF-8 with LANGUAGE=zh_CN" LANG=C.UTF-8 LANGUAGE=zh_CN -- --help
expect_line "用法：tavrin" "--help under de_DE.UTF-8 with LANGUAGE=fr:zh_CN:en" LANG=de_DE.UTF-8 \
    LANGUAGE=fr:zh_CN:en -- --help
expect_line "Usage: tavrin" "--help under LC_ALL=en_US.UTF-8 and LANG=zh_CN.UTF-8" LANG=zh_CN.UTF-8 \
    LC_ALL=en_US.UTF-8 -- --help
expect_line "tavrin: 多余的参数“extra”。" "an option error under zh_CN.UTF-8" LANG=zh_CN.UTF-8 -- extra
expect_line "tavrin: Unexpected argument 'extra'." "an option error under en_US.UTF-8" LANG=en_US.UTF-8 -- extra
printf '[Tavrin]\nlanguage=en\n' >"$folder/tavrin.ini"
expect_line "Usage: tavrin" "--help under zh_CN.UTF-8 with language=en in tavrin.ini" LANG=zh_CN.UTF-8 -- --help
printf '[Tavrin]\nlanguage=zh_CN\n' >"$folder/tavrin.ini"
expect_line "用法：tavrin" "--help under en_US.UTF-8 with language=zh_CN in tavrin.ini" LANG=en_US.UTF-8 -- --help
rm "$folder/tavrin.ini"

# ---- 2. the window ---------------------------------------------------------------
english_menu="menu item|New Category|
menu item|Import Applications…|
menu item|Undo Delete|disabled
separator||disabled
menu item|Stay on Top|
menu item|Save Position on Exit|
menu item|Start on Login|
separator||disabled
menu item|Skin|disabled
separator||disabled
menu item|Exit|"
chinese_menu="menu item|新建分类|
menu item|导入应用程序…|
menu item|撤销删除|disabled
separator||disabled
menu item|窗口置顶|
menu item|退出时保存位置|
menu item|登录时启动|
separator||disabled
menu item|皮肤|disabled
separator||disabled
menu item|退出|"
english_notice="The database is locked. Close the program that is using it, then start Tavrin again."
chinese_notice="数据库已锁定，请关闭相应软件后再运行！"

# The context menu opened on the bar's empty space, as the listener reads
# it: its items in $DESKTOP_DIR/menu_items.txt.
read_context_menu() {
    local items="$DESKTOP_DIR/menu_items.txt" ready="$DESKTOP_DIR/listener.ready" listener x y
    : >"$items"
    rm -f "$ready"
    timeout 30 /usr/bin/python3 "$TAVRIN_SOURCE_DIR/tests/desktop/atspi_menu.py" 20 "$ready" >"$items" \
        2>"$DESKTOP_DIR/listener.log" &
    listener=$!
    desktop_track "$listener"
    desktop_wait_until 20 test -e "$ready" || desktop_fail "the menu listener did not start"
    read -r x y _ < <(win_geometry "$id")
    move_pointer $((x + 60)) $((y + 200))
    click 3
    desktop_wait_until 10 menu_is_open "$id" || desktop_fail "$language: a right click on the bar opened no menu"
    screenshot "$shots/ui-language-menu-$language.png"
    local tries
    for ((tries = 0; tries < 20; tries++)); do
        xdotool key Down
        desktop_wait_until 1 test -s "$items" && break
    done
    wait "$listener" || true
    xdotool key Escape
    desktop_wait_until 5 no_menu_is_open "$id" || desktop_fail "$language: the menu did not close"
}

# check_language LANG HIDE CLOSE MENU NOTICE CAPTION: the launcher and its
# second copy run under LANG (the tools reading them under the desktop's).
check_language() {
    language=$1
    local hide=$2 close=$3 menu=$4 notice=$5 caption=$6
    LANG=$language run_tavrin "$folder"
    id=$(wait_for_window Tavrin 20) || { cat "$folder/tavrin.log" >&2; desktop_fail "$language: no window"; }
    buttons_named() {
        local dump
        dump=$(accessibility_dump tavrin)
        grep -qE "^[0-9]+ push button $hide\$" <<<"$dump" && grep -qE "^[0-9]+ push button $close\$" <<<"$dump"
    }
    desktop_wait_until 20 buttons_named ||
        desktop_fail "$language: the buttons are not named $hide and $close: $(accessibility_dump tavrin | grep 'push button')"

    read_context_menu
    local seen
    seen=$(cat "$DESKTOP_DIR/menu_items.txt")
    [[ $seen == "$menu" ]] ||
        desktop_fail "$language: context menu items $(tr '\n' ';' <<<"$seen"), expected $(tr '\n' ';' <<<"$menu")"

    (cd "$folder" && LANG=$language exec "$TAVRIN_BIN") >"$DESKTOP_DIR/second.log" 2>&1 &
    local second=$!
    desktop_track "$second"
    accessibility_wait_for_text "$notice" 20 ||
        { accessibility_dump >&2; desktop_fail "$language: no notice '$notice' from a second copy"; }
    accessibility_dump | grep -qE " $caption\$" || desktop_fail "$language: the notice's caption is not $caption"
    screenshot "$shots/ui-language-notice-$language.png"
    xdotool key --clearmodifiers Return
    desktop_wait_until 10 bash -c "! kill -0 $second" || desktop_fail "$language: the second copy did not end"
    stop_tavrin
}

check_language en_US.UTF-8 Hide Close "$english_menu" "$english_notice" Notice
check_language de_DE.UTF-8 Hide Close "$english_menu" "$english_notice" Notice
check_language zh_CN.UTF-8 隐藏 关闭 "$chinese_menu" "$chinese_notice" 提醒
check_language C.UTF-8 隐藏 关闭 "$chinese_menu" "$chinese_notice" 提醒
echo "ui_language: ok"
