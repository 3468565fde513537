# Launcher folders for the benchmarks, made from the demo folder. Sourced
# after tests/desktop/desktop.sh:
#
#   source "$SOURCE_DIR/bench/stores.sh"
#   demo_folder FOLDER            # the demo folder with its skins
#   many_categories_folder FOLDER # 10,000 categories of one entry each
#   large_folder FOLDER           # 5,000 entries in 20 categories of 250
#   open_folder FOLDER            # 1 + 5 + 250 entries of real files
#   place_window FOLDER TOP LEFT [HEIGHT]
#
# SOURCE_DIR must be set.

# demo_folder FOLDER: data.db from demo/demo.sql and the skins.
demo_folder() {
    if [[ -x $SOURCE_DIR/tools/make-demo.sh && -d $SOURCE_DIR/assets/skins ]]; then
        "$SOURCE_DIR/tools/make-demo.sh" "$1" >/dev/null
    else
        mkdir -p "$1"
        sqlite3 "$1/data.db" <"$SOURCE_DIR/demo/demo.sql"
    fi
}

# many_categories_folder FOLDER: 10,000 categories of one entry each.
many_categories_folder() {
    demo_folder "$1"
    sqlite3 "$1/data.db" "
        delete from 分类; delete from 软件;
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000)
        insert into 分类(名称, 排序) select '分类 ' || i, i from n;
        insert into 软件(名称, 路径, 参数, 分类, 排序) select '程序 ' || 排序, '/usr/bin/env', '', 名称, 1 from 分类;"
}

# large_folder FOLDER: 5,000 entries in 20 categories of 250; a program,
# a file without an extension and a web address in turn.
large_folder() {
    demo_folder "$1"
    sqlite3 "$1/data.db" "
        delete from 分类; delete from 软件;
        with recursive n(i) as (select 1 union all select i + 1 from n where i < 20)
        insert into 分类(名称, 排序) select '分类 ' || i, i from n;
        with recursive n(i) as (select 0 union all select i + 1 from n where i < 4999)
        insert into 软件(名称, 路径, 参数, 分类, 排序)
        select '程序 ' || i, case i % 3 when 0 then '/usr/bin/env' when 1 then '/etc/hostname' else 'https://example.org/' || i end,
               '', '分类 ' || (i / 250 + 1), i % 250 + 1 from n;"
}

# open_folder FOLDER: three categories of real, different targets, as a
# user's store holds them: 起始 (1 entry, open at start), 五个 (5 entries)
# and 二百五十 (250 entries: programs, files without an extension,
# folders, configuration files and compressed change logs), so that
# opening each looks up pictures not seen before.
open_folder() {
    demo_folder "$1"
    local list="$1/targets" i=0 target kind
    # Programs, files without an extension, folders, configuration files,
    # compressed change logs: the first of each kind for 五个, the others
    # one of each kind in turn for 二百五十 (so that its first rows already
    # hold every kind).
    find /usr/bin -maxdepth 1 -type f -perm -u+x | sort | head -n 101 >"$list.programs"
    find /usr/share/doc -mindepth 2 -maxdepth 2 -name copyright | sort | head -n 51 >"$list.plain"
    find /usr/share -mindepth 1 -maxdepth 1 -type d | sort | head -n 51 >"$list.folders"
    find /etc -maxdepth 1 -name '*.conf' | sort | head -n 21 >"$list.conf"
    find /usr/share/doc -mindepth 2 -maxdepth 2 -name '*.gz' | sort | head -n 101 >"$list.gz"
    local kinds=("$list.programs" "$list.plain" "$list.folders" "$list.conf" "$list.gz")
    {
        echo "起始|/usr/bin/env"
        for kind in "${kinds[@]}"; do head -n 1 "$kind"; done | sed 's/^/五个|/'
        for kind in "${kinds[@]}"; do tail -n +2 "$kind" >"$kind.rest"; done
        paste -d '\n' "${kinds[@]/%/.rest}" | grep -v '^$' | head -n 250 | sed 's/^/二百五十|/'
    } >"$list"
    {
        echo "delete from 分类; delete from 软件;"
        echo "insert into 分类(名称, 排序) values ('起始', 1), ('五个', 2), ('二百五十', 3);"
        while IFS='|' read -r category target; do
            i=$((i + 1))
            target=${target//\'/\'\'}
            echo "insert into 软件(名称, 路径, 参数, 分类, 排序) values ('${target##*/}', '$target', '', '$category', $i);"
        done <"$list"
    } | sqlite3 "$1/data.db"
    [[ $(sqlite3 "$1/data.db" "select count(*) from 软件 where 分类 = '二百五十';") == 250 ]] ||
        { echo "open_folder: fewer than 250 targets on this machine" >&2; return 1; }
}

# place_window FOLDER TOP LEFT [HEIGHT]: the window's stored place (and
# height).
place_window() {
    sqlite3 "$1/data.db" "update 设置 set n1 = '$2', n2 = '$3';"
    [[ -z ${4:-} ]] || sqlite3 "$1/data.db" "update 设置 set 高度 = '$4';"
}
