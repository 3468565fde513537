#pragma once
// One value as SQLite stores it, with its storage class: NULL, INTEGER,
// REAL, TEXT or BLOB, in that order of alternatives. Read with
// Statement::ColumnValueAt and bound back with Statement::BindValue, a
// value keeps its storage class.

#include <QByteArray>
#include <QString>

#include <variant>

namespace tavrin {

using StoredValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;

} // namespace tavrin
