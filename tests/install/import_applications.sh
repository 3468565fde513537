#!/usr/bin/env bash
# tavrin --import-applications, as a set-up script runs it: no display, in
# the launcher's folder, with the applications of a fixture data folder.
# The visible ones (not NoDisplay, Hidden, shown only in another desktop,
# or with a missing TryExec; the user's own entry in place of the system
# one of the same ID, named in the user's language) are added by menu
# category after what the store holds; a FIFO, a link to /dev/zero and a
# 100 MB file named like entries are skipped, each named on stderr; a second
# run adds nothing; a folder without a store gets the starter store. While
# another program holds the store's write lock the import waits for it a
# few seconds, and fails with SQLite's message when it is held longer.
set -euo pipefail
: "${TAVRIN_BIN:?}"
root=$(mktemp -d)
trap 'touch "$root/let-go"; rm -rf "$root"' EXIT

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
# Named like desktop entries, and none to read.
mkfifo "$home/fifo.desktop" "$system/mimeinfo.cache"
ln -s /dev/zero "$system/zero.desktop"
entry "$system" huge.desktop 'Name=Huge\n'
truncate -s 100M "$system/huge.desktop"
export XDG_DATA_HOME="$root/home" XDG_DATA_DIRS="$root/system" XDG_CURRENT_DESKTOP=X-Tavrin-Test LANGUAGE=zh_CN
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "import_applications: $*" >&2
    exit 1
}

# make_store FOLDER: a store that has a 网络 category with the browser in it
# already.
make_store() {
    mkdir -p "$1"
    sqlite3 "$1/data.db" "
    create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);
    insert into 设置 values('Tavrin', '', '600', '', '', '0', '0', '1');
    create table 分类(id integer primary key, name, 排序);
    insert into 分类 values(1, '网络', 1);
    create table 软件(id integer primary key, name, target, params, 分类, 排序);
    insert into 软件 values(1, 'My browser', '/usr/share/applications/browser.desktop', '', '网络', 1);"
}
rows() { # FOLDER
    sqlite3 -separator '|' "$1/data.db" \
        "select c.排序, c.name, s.name, replace(s.target, '$root', ''), s.params, s.排序 from 软件 s join 分类 c on c.name = s.分类 order by c.排序, s.排序;"
}
expected="1|网络|My browser|/usr/share/applications/browser.desktop||1
2|开发|编辑器|/home/applications/editor.desktop||1
3|其他|Plain|/system/applications/plain.desktop||1"
expect_imported() { # FOLDER WHAT
    [[ $(rows "$1") == "$expected" ]] || fail "rows after the import $2:
$(rows "$1")
expected:
$expected"
}

folder="$root/launcher"
make_store "$folder"
# `timeout` only ends a run that hangs.
(cd "$folder" && timeout 60 "$TAVRIN_BIN" --import-applications) >"$root/out" 2>"$root/err" ||
    fail "exit code $?: $(cat "$root/out" "$root/err")"
expect_imported "$folder" ""
skipped="tavrin: skipped $home/fifo.desktop: not a regular file
tavrin: skipped $system/huge.desktop: larger than 1 MiB
tavrin: skipped $system/zero.desktop: not a regular file"
[[ $(sort "$root/err") == "$skipped" ]] || fail "stderr of the import:
$(cat "$root/err")
expected:
$skipped"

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
# Another program writing to the store (here the user's sqlite3) holds the
# write lock. hold_store DB SQL: sqlite3 takes the lock, does SQL and holds
# on until the file $root/let-go appears, then commits.
hold_store() {
    rm -f "$root/held" "$root/let-go"
    {
        printf 'begin immediate;\n%s\n.shell touch %s\n' "$2" "$root/held"
        while [[ ! -e $root/let-go && -d $root ]]; do sleep 0.05; done
        printf 'commit;\n'
    } | timeout 120 sqlite3 "$1" &
    holder=$!
    while [[ ! -e $root/held ]]; do
        kill -0 "$holder" 2>/dev/null || fail "sqlite3 could not lock $1"
        sleep 0.05
    done
}

# Held for a second, then committed: the import waits for it and goes
# through, after the other program's row.
busy="$root/busy"
make_store "$busy"
hold_store "$busy/data.db" "update 软件 set params = '--other' where id = 1;"
(sleep 1; touch "$root/let-go") &
(cd "$busy" && timeout 60 "$TAVRIN_BIN" --import-applications) >"$root/out" 2>&1 ||
    fail "with the store locked for a second: exit code $?: $(cat "$root/out")"
wait "$holder" || fail "sqlite3 could not commit"
expected=${expected/browser.desktop||1/browser.desktop|--other|1} expect_imported "$busy" "behind another program's write"

# Held longer than the import waits: SQLite's message, exit 1, nothing added.
busy="$root/busy-longer"
make_store "$busy"
hold_store "$busy/data.db" ""
before=$(rows "$busy")
if (cd "$busy" && timeout 60 "$TAVRIN_BIN" --import-applications) >"$root/out" 2>"$root/err"; then
    touch "$root/let-go"
    fail "the import went through a store locked all along"
fi
touch "$root/let-go"
wait "$holder" || fail "sqlite3 could not commit"
grep -qx 'tavrin: SQLite3 error: database is locked' "$root/err" || fail "no reason given: $(cat "$root/err")"
[[ $(rows "$busy") == "$before" ]] || fail "a failed import changed the store: $(rows "$busy")"

echo "import_applications: ok"
