#pragma once

// The properties of one entry: its name, its target (typed, or chosen with
// a file chooser), its parameters and its category. The dialog only edits
// the values; the owner stores them.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavrin {

struct EntryProperties {
    QString name;
    QString target;
    QString parameters;
    QString category;
};

class EntryPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    // `categories`: the bar's categories in its order; the entry's own is
    // chosen.
    EntryPropertiesDialog(const EntryProperties &properties, const QStringList &categories, QWidget *parent = nullptr);

    EntryProperties Properties() const;

    // The file chooser's answer; tests give their own.
    std::function<QString(QWidget *parent, const QString &start)> ChooseFile;

    QLineEdit *NameField() const { return name_; }
    QLineEdit *TargetField() const { return target_; }
    QLineEdit *ParametersField() const { return parameters_; }
    QComboBox *CategoryField() const { return category_; }
    QPushButton *BrowseButton() const { return browse_; }

private:
    void Browse();

    QLineEdit *name_;
    QLineEdit *target_;
    QLineEdit *parameters_;
    QComboBox *category_;
    QPushButton *browse_;
};

} // namespace tavrin
