#!/usr/bin/env bash
# tavrin --import-applications, as a set-up script runs it: no display, in
# the launcher's folder, with the applications of a fixture data folder.
# The visible ones (not NoDisplay, Hidden, shown only in another desktop,
# or with a missing TryExec; the user's own entry in place of the system
# one of the same ID, named in the user's language) are added by menu
# category after what the store holds; a second run adds nothing; a folder
# without a store gets the starter store.
set -euo pipefail
: "${TAVRIN_BIN:?}"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

entry() { # FOLDER FILE KEYS
    mkdir -p "$1"
    printf '[Desktop Entry]\nType=Application\nExec=true\n%b' "$3" >"$1/$2"
}
home="$root/home/applications"
system="$root/system/applications"
entry "$home" editor.desktop 'Name=Editor\nName[zh_CN]=编辑器\nCategories=Development;TextEditor;\n'
entry "$system" editor.desktop 'Name=System Editor\nCategories=Utility;\n'
entry "$system" browser.desktop 'Name=Browser\nCategories=Network;WebBrowser;\n'
entry "$system" plain.desktop 'Name=Plain\n'
entry "$system" nodisplay.desktop 'Name=Helper\nNoDisplay=true\nCategories=Utility;\n'
entry "$system" hidden.desktop 'Name=Removed\nHidden=true\n'
entry "$system" elsewhere.desktop 'Name=Other Desktop\nOnlyShowIn=KDE;\n'
entry "$system" missing.desktop 'Name=Missing\nTryExec=/nonexistent/tavrin-test-program\n'
export XDG_DATA_HOME="$root/home" XDG_DATA_DIRS="$root/system" XDG_CURRENT_DESKTOP=X-Tavrin-Test LANGUAGE=zh_CN
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "import_applications: $*" >&2
    exit 1
}

# A store that has a 网络 category with the browser in it already.
folder="$root/launcher"
mkdir -p "$folder"
sqlite3 "$folder/data.db" "
    create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);
    insert into 设置 values('Tavrin', '', '600', '', '', '0', '0', '1');
    create table 分类(id integer primary key, name, 排序);
    insert into 分类 values(1, '网络', 1);
    create table 软件(id integer primary key, name, target, params, 分类, 排序);
    insert into 软件 values(1, 'My browser', '/usr/share/applications/browser.desktop', '', '网络', 1);"

(cd "$folder" && "$TAVRIN_BIN" --import-applications) >"$root/out" 2>&1 || fail "exit code $?: $(cat "$root/out")"
rows=$(sqlite3 -separator '|' "$folder/data.db" \
    "select c.排序, c.name, s.name, replace(s.target, '$root', ''), s.params, s.排序 from 软件 s join 分类 c on c.name = s.分类 order by c.排序, s.排序;")
expected="1|网络|My browser|/usr/share/applications/browser.desktop||1
2|开发|编辑器|/home/applications/editor.desktop||1
3|其他|Plain|/system/applications/plain.desktop||1"
[[ $rows == "$expected" ]] || fail "rows after the import:
$rows
expected:
$expected"

(cd "$folder" && "$TAVRIN_BIN" --import-applications) >"$root/out" 2>&1 || fail "second run: exit code $?"
[[ $(sqlite3 "$folder/data.db" "select count(*) from 软件;") == 3 ]] || fail "the second run added entries"

# No store yet: the starter store.
mkdir -p "$root/empty"
(cd "$root/empty" && "$TAVRIN_BIN" --import-applications) >"$root/out" 2>&1 || fail "empty folder: exit code $?"
[[ $(sqlite3 "$root/empty/data.db" "select group_concat(名称, ',') from (select 名称 from 分类 order by 排序);") == "网络,开发,其他" ]] ||
    fail "starter store categories: $(sqlite3 "$root/empty/data.db" "select * from 分类;")"

# A store that cannot be read: exit 1, the reason on stderr, the file kept.
mkdir -p "$root/broken"
printf 'not a database at all, just text that is long enough....................................' >"$root/broken/data.db"
cp "$root/broken/data.db" "$root/broken.copy"
if (cd "$root/broken" && "$TAVRIN_BIN" --import-applications) >"$root/out" 2>"$root/err"; then
    fail "a damaged store was imported into"
fi
grep -q '^tavrin: SQLite3 error' "$root/err" || fail "no reason given: $(cat "$root/err")"
cmp -s "$root/broken/data.db" "$root/broken.copy" || fail "the damaged store was changed"
echo "import_applications: ok"
