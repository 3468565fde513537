#pragma once

// Every SQL text the launcher sends, under its label. Values are never
// spliced into a text: they are bound to the "?" placeholders.

#include <QString>

namespace tavrin::sql {

inline const QString SelectSettings = QStringLiteral("select * from 设置;");
inline const QString ScanCategories = QStringLiteral("select * from 分类;");
inline const QString SelectCategoriesOrdered = QStringLiteral("select * from 分类 order by 排序;");
// ?1 = category name
inline const QString CountEntriesOfCategory = QStringLiteral("select count(*) from 软件 where 分类=?1 order by 排序;");
// ?1 = category name
inline const QString SelectEntriesOfCategory = QStringLiteral("select * from 软件 where 分类=?1 order by 排序;");
// ?1 = skin name
inline const QString SaveSkin = QStringLiteral("update 设置 set 皮肤=?1;");
inline QString SetStayOnTop(bool on)
{
    return on ? QStringLiteral("update 设置 set n3=1;") : QStringLiteral("update 设置 set n3=0;");
}
inline QString SetSavePosition(bool on)
{
    return on ? QStringLiteral("update 设置 set n4=1;") : QStringLiteral("update 设置 set n4=0;");
}
// ?1 = top, ?2 = left, both as signed decimal text
inline const QString SavePosition = QStringLiteral("Update 设置 set n1=?1 ,n2=?2 ;");

// ---- the starter store of a new user folder ---------------------------------
// The three tables as demo/demo.sql has them; the order columns hold
// numbers, so "order by 排序" puts 10 after 9.
inline const QString CreateSettingsTable = QStringLiteral("create table 设置(标题, 皮肤, 高度, n1, n2, n3, n4, 菜单);");
inline const QString CreateCategoriesTable =
    QStringLiteral("create table 分类(编号 integer primary key, 名称, 排序 integer);");
inline const QString CreateEntriesTable =
    QStringLiteral("create table 软件(编号 integer primary key, 名称, 路径, 参数, 分类, 排序 integer);");
// ?1 = title, ?2 = skin name, ?3 = height; no saved position, both
// switches off, the context menu on.
inline const QString InsertSettings = QStringLiteral("insert into 设置 values(?1, ?2, ?3, '', '', '0', '0', '1');");
// ?1 = category name, ?2 = order
inline const QString InsertCategory = QStringLiteral("insert into 分类(名称, 排序) values(?1, ?2);");
// ?1 = entry name, ?2 = target, ?3 = category name, ?4 = order
inline const QString InsertEntry =
    QStringLiteral("insert into 软件(名称, 路径, 参数, 分类, 排序) values(?1, ?2, '', ?3, ?4);");
// Database::InTransaction's; immediate takes the write lock at once.
inline const QString BeginTransaction = QStringLiteral("begin;");
inline const QString BeginImmediateTransaction = QStringLiteral("begin immediate;");
inline const QString CommitTransaction = QStringLiteral("commit;");
inline const QString RollbackTransaction = QStringLiteral("rollback;");

} // namespace tavrin::sql
