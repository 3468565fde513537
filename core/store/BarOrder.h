#pragma once
// The rows of the store in the order the bar shows them: categories by
// 排序, entries of one category (分类 = its name) by 排序, rows with the
// same 排序 in rowid order. Editing and inserting use these, so an index
// the window gives means the row the bar shows there.

#include "store/TableShape.h"

#include <QString>

#include <vector>

namespace tavrin {

class Database;
class Statement;

struct CategoryRow {
    qint64 rowid = 0;
    QString name; // column position 1, as the bar's caption reads it
};

// shape is ShapeOf(store, "分类").
std::vector<CategoryRow> CategoriesInBarOrder(Database &store, const TableShape &shape);

// The rowids of the category's entries; shape is ShapeOf(store, "软件").
std::vector<qint64> EntriesInBarOrder(Database &store, const TableShape &shape, const QString &category);

// Writes 1, 2, 3 … into 排序 of the rows, in the order given.
void Renumber(Database &store, const TableShape &shape, const std::vector<qint64> &rowids);

// One past the largest integer order number of the rows the statement
// gives in its first column (numbers written as text count); 1 when there
// is none. Steps the statement to its end.
qint64 NextOrder(Statement &orders);

} // namespace tavrin
