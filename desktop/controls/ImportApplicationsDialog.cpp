#include "controls/ImportApplicationsDialog.h"

#include "controls/CjkFont.h"
#include "icons/FileIcon.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace tavrin {

namespace {

// Applications the store has already are shown checked but disabled; a
// category of only such applications has no checkbox.
bool IsPickable(const QTreeWidgetItem *item)
{
    return item->flags().testFlag(Qt::ItemIsUserCheckable);
}

QTreeWidgetItem *ApplicationItem(const InstalledApplication &application, bool present)
{
    auto *item = new QTreeWidgetItem;
    item->setToolTip(0, application.desktopFile);
    if (const std::optional<QImage> picture = FileIcon(application.desktopFile))
        item->setIcon(0, QIcon(QPixmap::fromImage(*picture)));
    if (present) {
        item->setText(0, QCoreApplication::translate("ImportApplicationsDialog", "%1（已添加）").arg(application.name));
        item->setFlags(Qt::NoItemFlags);
        item->setCheckState(0, Qt::Checked);
    } else {
        item->setText(0, application.name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    return item;
}

} // namespace

ImportApplicationsDialog::ImportApplicationsDialog(std::vector<CategoryGroup> groups, const PresentCheck &isPresent,
                                                   QWidget *parent)
    : QDialog(parent), groups_(std::move(groups))
{
    setWindowTitle(QCoreApplication::translate("ImportApplicationsDialog", "导入应用程序"));
    setFont(CjkFont());

    // Made in tab order: search field, tree, buttons.
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QCoreApplication::translate("ImportApplicationsDialog", "搜索"));
    search_->setAccessibleName(QCoreApplication::translate("ImportApplicationsDialog", "搜索应用程序"));
    search_->setClearButtonEnabled(true);

    tree_ = new QTreeWidget(this);
    tree_->setAccessibleName(QCoreApplication::translate("ImportApplicationsDialog", "应用程序"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setIconSize(QSize(FileIconSize, FileIconSize));
    tree_->setUniformRowHeights(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    add_ = buttons->button(QDialogButtonBox::Ok);
    add_->setText(QCoreApplication::translate("ImportApplicationsDialog", "添加"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("ImportApplicationsDialog", "取消"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(tree_);
    layout->addWidget(buttons);
    setTabOrder(search_, tree_);

    Fill(isPresent);
    UpdateAddButton();

    connect(search_, &QLineEdit::textChanged, this, &ImportApplicationsDialog::Filter);
    connect(tree_, &QTreeWidget::itemChanged, this, &ImportApplicationsDialog::ItemChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    search_->setFocus();
    resize(420, 520);
}

void ImportApplicationsDialog::Fill(const PresentCheck &isPresent)
{
    for (const CategoryGroup &group : groups_) {
        CategoryRow row;
        row.item = new QTreeWidgetItem(tree_, QStringList{group.name});
        for (const InstalledApplication &application : group.applications) {
            QTreeWidgetItem *item = ApplicationItem(application, isPresent(application.desktopFile));
            row.item->addChild(item);
            row.applications.push_back(item);
        }
        const bool anyPickable =
            std::any_of(row.applications.begin(), row.applications.end(), [](auto *item) { return IsPickable(item); });
        if (anyPickable) {
            row.item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            row.item->setCheckState(0, Qt::Unchecked);
        } else {
            row.item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        row.item->setHidden(row.applications.empty());
        rows_.push_back(std::move(row));
    }
    tree_->expandAll();
    if (QTreeWidgetItem *first = tree_->topLevelItem(0))
        tree_->setCurrentItem(first);
}

std::vector<CategoryGroup> ImportApplicationsDialog::Chosen() const
{
    std::vector<CategoryGroup> chosen;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        CategoryGroup group{groups_[g].name, {}};
        for (std::size_t a = 0; a < groups_[g].applications.size(); ++a) {
            const QTreeWidgetItem *item = rows_[g].applications[a];
            if (IsPickable(item) && item->checkState(0) == Qt::Checked)
                group.applications.push_back(groups_[g].applications[a]);
        }
        if (!group.applications.empty())
            chosen.push_back(std::move(group));
    }
    return chosen;
}

// Matches applications by name, ignoring case, anywhere in the name or in
// the other words they are known by; a category without a matching
// application is hidden. The first match becomes the current item, so that
// Tab and Space pick it.
void ImportApplicationsDialog::Filter(const QString &text)
{
    const QString wanted = text.trimmed();
    const auto matches = [&wanted](const InstalledApplication &application) {
        return application.name.contains(wanted, Qt::CaseInsensitive)
               || std::any_of(application.otherNames.begin(), application.otherNames.end(),
                              [&wanted](const QString &other) { return other.contains(wanted, Qt::CaseInsensitive); });
    };
    QTreeWidgetItem *firstMatch = nullptr;
    updating_ = true;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        bool anyShown = false;
        for (std::size_t a = 0; a < groups_[g].applications.size(); ++a) {
            const bool shown = matches(groups_[g].applications[a]);
            rows_[g].applications[a]->setHidden(!shown);
            anyShown = anyShown || shown;
            if (shown && firstMatch == nullptr)
                firstMatch = rows_[g].applications[a];
        }
        rows_[g].item->setHidden(!anyShown);
        UpdateCategoryState(rows_[g]);
    }
    updating_ = false;
    if (!wanted.isEmpty() && firstMatch != nullptr)
        tree_->setCurrentItem(firstMatch);
    else if (wanted.isEmpty() && tree_->currentItem() == nullptr && tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

void ImportApplicationsDialog::ItemChanged(QTreeWidgetItem *item)
{
    if (updating_)
        return;
    updating_ = true;
    QTreeWidgetItem *category = item->parent() != nullptr ? item->parent() : item;
    const CategoryRow &row = rows_.at(static_cast<std::size_t>(tree_->indexOfTopLevelItem(category)));
    if (item == category && IsPickable(item) && item->checkState(0) != Qt::PartiallyChecked)
        CheckApplications(row, item->checkState(0));
    UpdateCategoryState(row);
    updating_ = false;
    UpdateAddButton();
}

// Only the applications the search shows: those hidden keep their state.
void ImportApplicationsDialog::CheckApplications(const CategoryRow &row, Qt::CheckState state)
{
    for (QTreeWidgetItem *application : row.applications) {
        if (IsPickable(application) && !application->isHidden())
            application->setCheckState(0, state);
    }
}

// Checked when every shown application that can be picked is checked,
// unchecked when none is, partly checked otherwise.
void ImportApplicationsDialog::UpdateCategoryState(const CategoryRow &row)
{
    if (!IsPickable(row.item))
        return;
    int shown = 0;
    int checked = 0;
    for (const QTreeWidgetItem *application : row.applications) {
        if (!IsPickable(application) || application->isHidden())
            continue;
        ++shown;
        if (application->checkState(0) == Qt::Checked)
            ++checked;
    }
    Qt::CheckState state = Qt::PartiallyChecked;
    if (checked == 0)
        state = Qt::Unchecked;
    else if (checked == shown)
        state = Qt::Checked;
    row.item->setCheckState(0, state);
}

void ImportApplicationsDialog::UpdateAddButton()
{
    bool any = false;
    for (const CategoryRow &row : rows_) {
        for (const QTreeWidgetItem *application : row.applications)
            any = any || (IsPickable(application) && application->checkState(0) == Qt::Checked);
    }
    add_->setEnabled(any);
}

} // namespace tavrin
