#pragma once

// The dialog in which the user picks installed applications to add to the
// bar: a tree of the launcher's categories with their applications, each
// with a checkbox, and a search field above it. Applications the store has
// already are shown checked but greyed, with "（已添加）", and are never
// chosen. A category's checkbox checks or clears the applications of it
// the search shows. The dialog only chooses; the caller imports what
// Chosen() returns (ImportApplications).

#include "apps/MenuCategories.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavrin {

class ImportApplicationsDialog : public QDialog {
    Q_OBJECT

public:
    // Whether an application's desktop file is in the store already.
    using PresentCheck = std::function<bool(const QString &desktopFile)>;

    // Shows the groups in their order, the applications of each in theirs.
    // Nothing is checked at first.
    ImportApplicationsDialog(std::vector<CategoryGroup> groups, const PresentCheck &isPresent,
                             QWidget *parent = nullptr);

    // The checked applications grouped as given, only groups with at least
    // one of them. Applications hidden by the search stay chosen.
    std::vector<CategoryGroup> Chosen() const;

    QLineEdit *SearchField() const { return search_; }
    QTreeWidget *Tree() const { return tree_; }
    QPushButton *AddButton() const { return add_; }

private:
    struct CategoryRow {
        QTreeWidgetItem *item = nullptr;
        std::vector<QTreeWidgetItem *> applications; // one per application of the group
    };

    void Fill(const PresentCheck &isPresent);
    void Filter(const QString &text);
    void ItemChanged(QTreeWidgetItem *item);
    void CheckApplications(const CategoryRow &row, Qt::CheckState state);
    void UpdateCategoryState(const CategoryRow &row);
    void UpdateAddButton();

    std::vector<CategoryGroup> groups_;
    std::vector<CategoryRow> rows_;
    QLineEdit *search_ = nullptr;
    QTreeWidget *tree_ = nullptr;
    QPushButton *add_ = nullptr;
    bool updating_ = false; // check states being set by the dialog itself
};

} // namespace tavrin
