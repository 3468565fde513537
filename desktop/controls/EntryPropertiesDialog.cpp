#include "controls/EntryPropertiesDialog.h"

#include "controls/CjkFont.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrin {

namespace {

QString ChooseWithFileDialog(QWidget *parent, const QString &start)
{
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("EntryPropertiesDialog", "选择目标"),
                                        start);
}

} // namespace

EntryPropertiesDialog::EntryPropertiesDialog(const EntryProperties &properties, const QStringList &categories,
                                             QWidget *parent)
    : QDialog(parent), ChooseFile(ChooseWithFileDialog), name_(new QLineEdit(properties.name, this)),
      target_(new QLineEdit(properties.target, this)), parameters_(new QLineEdit(properties.parameters, this)),
      category_(new QComboBox(this)),
      browse_(new QPushButton(QCoreApplication::translate("EntryPropertiesDialog", "浏览…"), this))
{
    setWindowTitle(QCoreApplication::translate("EntryPropertiesDialog", "属性"));
    setFont(CjkFont());
    setMinimumWidth(380);
    category_->addItems(categories);
    category_->setCurrentIndex(std::max(0, static_cast<int>(categories.indexOf(properties.category))));
    name_->setAccessibleName(QCoreApplication::translate("EntryPropertiesDialog", "名称"));
    target_->setAccessibleName(QCoreApplication::translate("EntryPropertiesDialog", "目标"));
    parameters_->setAccessibleName(QCoreApplication::translate("EntryPropertiesDialog", "参数"));
    category_->setAccessibleName(QCoreApplication::translate("EntryPropertiesDialog", "分类"));
    browse_->setAccessibleName(QCoreApplication::translate("EntryPropertiesDialog", "浏览目标"));

    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(target_, 1);
    targetRow->addWidget(browse_);
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("EntryPropertiesDialog", "名称(&N)："), name_);
    auto *targetLabel = new QLabel(QCoreApplication::translate("EntryPropertiesDialog", "目标(&T)："), this);
    targetLabel->setBuddy(target_); // a row of two widgets has no buddy of its own
    form->addRow(targetLabel, targetRow);
    form->addRow(QCoreApplication::translate("EntryPropertiesDialog", "参数(&P)："), parameters_);
    form->addRow(QCoreApplication::translate("EntryPropertiesDialog", "分类(&C)："), category_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("EntryPropertiesDialog", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("EntryPropertiesDialog", "取消"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    // The keyboard follows the rows: name, target and its chooser,
    // parameters, category, the buttons.
    setTabOrder(name_, target_);
    setTabOrder(target_, browse_);
    setTabOrder(browse_, parameters_);
    setTabOrder(parameters_, category_);
    setTabOrder(category_, buttons);
    name_->setFocus();
    name_->selectAll();
}

EntryProperties EntryPropertiesDialog::Properties() const
{
    return EntryProperties{name_->text(), target_->text(), parameters_->text(), category_->currentText()};
}

void EntryPropertiesDialog::Browse()
{
    // The chooser starts where the current target is.
    const QFileInfo current(target_->text());
    const QString start = current.isAbsolute() ? current.absolutePath() : QString();
    const QString chosen = ChooseFile ? ChooseFile(this, start) : QString();
    if (!chosen.isEmpty())
        target_->setText(chosen);
}

} // namespace tavrin
