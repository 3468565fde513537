// Adding installed applications to an existing store: written where the
// bar reads, after what is there, once, in one transaction.

#include "store/ApplicationImport.h"
#include "store/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

// A store whose tables have other column names, extra columns with
// defaults, and order numbers of mixed kinds.
const char *const UnusualStore =
    "create table 分类(key integer primary key, 标题 text, 排序, 备注 default 'n');"
    "insert into 分类(标题, 排序) values('工具', 2), ('其他', 'x');"
    "create table 软件(key integer primary key, 标题, 命令, \"参 数\", 来源 default 'manual', 分类, 排序);"
    "insert into 软件(标题, 命令, \"参 数\", 分类, 排序) values"
    "('Gedit', '/usr/share/applications/gedit.desktop', '', '工具', 7),"
    "('Notes', '/opt/notes', '--x', '工具', 'late');";

InstalledApplication App(const char *name, const char *file)
{
    return {QString::fromUtf8(name), QString::fromUtf8(file), {}};
}

std::vector<CategoryGroup> Groups()
{
    return {
        {QStringLiteral("工具"),
         {App("Calculator", "/usr/share/applications/calc.desktop"),
          // The user's own copy of an entry that is there already.
          App("Gedit mine", "/home/u/.local/share/applications/gedit.desktop")}},
        {QStringLiteral("开发"), {App("Code 'x' \"y\"\n\u202Eevil|z\u0301", "/usr/share/applications/code.desktop")}},
    };
}

QString Rows(Database &db, const QString &sql)
{
    const StatementPtr select = db.Prepare(sql);
    QStringList rows;
    while (select->Next()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i)
            cells << select->ColumnText(i);
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

class ApplicationImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        db_.Open(Path());
        db_.Execute(QString::fromUtf8(UnusualStore));
    }
    QString Path() const { return dir_.filePath(QStringLiteral("data.db")); }

    QTemporaryDir dir_;
    Database db_;
};

} // namespace

TEST_F(ApplicationImportTest, AddsWhatIsMissingWhereTheBarReadsIt)
{
    const ImportCount count = ImportApplications(db_, Groups());
    EXPECT_EQ(count.entries, 2);
    EXPECT_EQ(count.categories, 1);

    // Categories: 开发 after the largest number in use; the extra column
    // keeps its default.
    EXPECT_EQ(Rows(db_, QStringLiteral("select key, 标题, 排序, typeof(排序), 备注, '', '' from 分类 order by key;")),
              QStringLiteral("1|工具|2|integer|n||\n"
                             "2|其他|x|text|n||\n"
                             "3|开发|3|integer|n||"));
    // Entries: name, target, empty parameters in positions 1 to 3; the
    // calculator after the largest number of 工具; the user's copy of gedit
    // counts as present.
    EXPECT_EQ(
        Rows(db_, QStringLiteral("select key, 标题, 命令, \"参 数\", 来源, 分类, 排序 from 软件 where key > 2 "
                                 "order by key;")),
        QStringLiteral("3|Calculator|/usr/share/applications/calc.desktop||manual|工具|8\n"
                       "4|Code 'x' \"y\"\n\u202Eevil|z\u0301|/usr/share/applications/code.desktop||manual|开发|1"));

    const ImportCount again = ImportApplications(db_, Groups());
    EXPECT_EQ(again.entries, 0);
    EXPECT_EQ(again.categories, 0);
}

TEST_F(ApplicationImportTest, AFailingWriteAddsNothing)
{
    const QString before =
        Rows(db_, QStringLiteral("select * from 软件;")) + Rows(db_, QStringLiteral("select * from 分类;"));
    {
        Database other;
        other.Open(Path());
        other.Execute(QStringLiteral("begin exclusive;"));
        db_.SetWriteWait(std::chrono::milliseconds(100));
        try {
            ImportApplications(db_, Groups());
            ADD_FAILURE() << "the import went through a locked store";
        } catch (const StoreError &error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("locked"))) << error.Message().toStdString();
        }
        other.Execute(QStringLiteral("rollback;"));
    }

    // A failure halfway: the entries table loses its 排序 column's meaning
    // for inserts (a trigger refuses the second entry).
    db_.Execute(QStringLiteral("create trigger refuse before insert on 软件 when new.标题 like 'Code%' "
                               "begin select raise(abort, 'refused'); end;"));
    try {
        ImportApplications(db_, Groups());
        ADD_FAILURE() << "the refused insert went through";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("refused"))) << error.Message().toStdString();
    }
    EXPECT_EQ(Rows(db_, QStringLiteral("select * from 软件;")) + Rows(db_, QStringLiteral("select * from 分类;")),
              before)
        << "the category and the first entry were kept";
}

TEST_F(ApplicationImportTest, ATableTheBarCannotReadIsReported)
{
    db_.Execute(QStringLiteral("drop table 软件; create table 软件(a, 分类, 排序);"));
    try {
        ImportApplications(db_, Groups());
        ADD_FAILURE() << "imported into a table of three columns";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("软件"))) << error.Message().toStdString();
    }
}

// What the dialog greys out and the import skips: the targets of the
// fixture's entries, read at column position 2 whatever it is called.
TEST_F(ApplicationImportTest, PresentApplicationsAreTheEntriesTargetsByFileOrDesktopFileId)
{
    PresentApplications present(db_);
    const struct {
        const char *file;
        bool present;
    } cases[] = {
        {"/usr/share/applications/gedit.desktop", true},            // the same file
        {"/home/u/.local/share/applications/gedit.desktop", true},  // the same ID in another folder
        {"/usr/share/applications/org.gnome.gedit.desktop", false}, // an ID that merely ends alike
        {"/usr/share/applications/Gedit.desktop", false},           // IDs are case-sensitive
        {"/usr/share/applications/calc.desktop", false},            // absent
        {"/opt/notes", true},                                       // a target that is no desktop file
        {"/usr/share/applications/notes", false},                   // only desktop files share an ID
        {"/usr/share/applications/Notes.desktop", false},           // the entry's name does not count
    };
    for (const auto &c : cases)
        EXPECT_EQ(present.Contains(QString::fromUtf8(c.file)), c.present) << c.file;

    present.Add(QStringLiteral("/usr/share/applications/calc.desktop"));
    EXPECT_TRUE(present.Contains(QStringLiteral("/home/u/.local/share/applications/calc.desktop")));

    db_.Execute(QStringLiteral("drop table 软件;"));
    EXPECT_THROW(PresentApplications{db_}, StoreError);
}
