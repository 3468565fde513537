#include "bar/PopulateBar.h"

#include "bar/EntryHint.h"
#include "store/IndexedEntryCopy.h"
#include "store/IntegerText.h"
#include "store/Statements.h"

#include <optional>

namespace tavrin {

namespace {

int CountCategories(Database &database)
{
    const StatementPtr scan = database.Prepare(sql::ScanCategories);
    int count = 0;
    while (scan->Next())
        ++count;
    return count;
}

// The two questions asked of every category, compiled once.
struct EntryQuestions {
    explicit EntryQuestions(Database &database)
        : count(database.Prepare(sql::CountEntriesOfCategory)), entries(database.Prepare(sql::SelectEntriesOfCategory))
    {
    }
    StatementPtr count;
    StatementPtr entries;
};

int CountEntries(Statement &count, const QString &category)
{
    count.Reset();
    count.BindText(1, category);
    if (!count.Next())
        return 0;
    return StrToInt(count.ColumnText(0));
}

// Adds the buttons of one header and returns the advanced picture counter.
int AddEntries(EntryQuestions &questions, BarBuilder &bar, int header, const QString &category, int imageIndex)
{
    const int entryCount = CountEntries(*questions.count, category);
    Statement &entries = *questions.entries;
    entries.Reset();
    entries.BindText(1, category);
    for (int j = 0; j < entryCount; ++j) {
        if (!entries.Next())
            break;
        const QString hint = ComposeEntryHint(entries.ColumnText(2), entries.ColumnText(3));
        const int button = bar.AddButton(header, QStringLiteral(" ") + entries.ColumnText(1), hint);
        const bool pictureAdded = bar.AddEntryIcon(EntryTarget(hint));
        bar.UseSmallImages(header);
        if (pictureAdded) {
            bar.SetButtonImageIndex(header, button, imageIndex);
            ++imageIndex;
        }
    }
    return imageIndex;
}

// Makes the indexed copy when `questions` questions would read many rows in
// all.
void CopyIfItPaysOff(Database &database, std::int64_t questions, std::optional<IndexedEntryCopy> &copy)
{
    if (IndexedEntryCopy::PaysOff(database, questions))
        copy.emplace(database);
}

void FinishHeaders(BarBuilder &bar)
{
    bar.SetActiveHeader(bar.HeaderCount() > 0 ? 0 : -1);
    for (int header = 0; header < bar.HeaderCount(); ++header)
        bar.SetHeaderTransparent(header);
}

} // namespace

PendingEntries PopulateBarOpenCategory(Database &database, BarBuilder &bar)
{
    PendingEntries pending;
    const int categoryCount = CountCategories(database);
    {
        const StatementPtr categories = database.Prepare(sql::SelectCategoriesOrdered);
        for (int i = 0; i < categoryCount; ++i) {
            if (!categories->Next())
                break;
            const QString caption = categories->ColumnText(1);
            pending.categories.push_back({bar.AddHeader(caption), caption});
        }
    }
    if (!pending.categories.empty()) {
        // Two questions now, asked of the store itself: the copy reads every
        // row once and then indexes them, more than two questions read. The
        // copy, where it pays off, comes with the rest.
        EntryQuestions questions(database);
        const PendingEntries::Category first = pending.categories.front();
        pending.categories.erase(pending.categories.begin());
        pending.imageIndex = AddEntries(questions, bar, first.header, first.caption, 0);
    }
    FinishHeaders(bar);
    return pending;
}

void PopulateRemainingEntries(Database &database, BarBuilder &bar, const PendingEntries &pending)
{
    if (pending.categories.empty())
        return;
    std::optional<IndexedEntryCopy> entriesByCategory;
    CopyIfItPaysOff(database, 2 * std::int64_t(pending.categories.size()), entriesByCategory);
    EntryQuestions questions(database);
    int imageIndex = pending.imageIndex;
    for (const PendingEntries::Category &category : pending.categories)
        imageIndex = AddEntries(questions, bar, category.header, category.caption, imageIndex);
}

void PopulateBar(Database &database, BarBuilder &bar)
{
    // Every category asks the entries table twice; where that reads many
    // rows in all, the indexed copy answers those questions without reading
    // the whole table each time. It is made before the questions are
    // compiled.
    const int categoryCount = CountCategories(database);
    std::optional<IndexedEntryCopy> entriesByCategory;
    CopyIfItPaysOff(database, 2 * std::int64_t(categoryCount), entriesByCategory);
    {
        const StatementPtr categories = database.Prepare(sql::SelectCategoriesOrdered);
        std::optional<EntryQuestions> questions;
        int imageIndex = 0;
        for (int i = 0; i < categoryCount; ++i) {
            if (!categories->Next())
                break;
            const QString caption = categories->ColumnText(1);
            const int header = bar.AddHeader(caption);
            // Compiled at the first category, when the entries are first
            // asked for: a store without categories never needs them.
            if (!questions)
                questions.emplace(database);
            imageIndex = AddEntries(*questions, bar, header, caption, imageIndex);
        }
    }
    FinishHeaders(bar);
}

} // namespace tavrin
