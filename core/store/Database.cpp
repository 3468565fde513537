#include "store/Database.h"

#include "store/Statements.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace tavrin {

namespace {

// Unpaired surrogates become U+FFFD on the way out.
QByteArray ToUtf8(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf8);
    return encoder.encode(text);
}

// Malformed sequences become U+FFFD on the way in.
QString FromUtf8(const char *bytes, int count)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    return decoder.decode(QByteArrayView(bytes, count));
}

QString ErrorMessage(sqlite3 *handle)
{
    const char *message = sqlite3_errmsg(handle);
    return QStringLiteral("SQLite3 error: %1").arg(FromUtf8(message, int(qstrlen(message))));
}

const QString NotConnected = QStringLiteral("SQLite3 error: database is not connected.");

} // namespace

StoreError::StoreError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}

// ---- statement -------------------------------------------------------------

Statement::Statement(Database &owner, sqlite3_stmt *handle) : owner_(owner), handle_(handle) {}

Statement::~Statement()
{
    if (handle_ != nullptr) {
        owner_.Forget(this);
        sqlite3_finalize(handle_);
    }
}

int Statement::Step()
{
    if (handle_ == nullptr)
        return SQLITE_MISUSE;
    return sqlite3_step(handle_);
}

bool Statement::Next()
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    const int result = sqlite3_step(handle_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    owner_.RaiseLastError();
}

QString Statement::ColumnText(int column) const
{
    if (handle_ == nullptr || column < 0 || column >= sqlite3_data_count(handle_))
        return {};
    // The text must be fetched before its byte count is valid for text form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(handle_, column));
    const int bytes = sqlite3_column_bytes(handle_, column);
    if (text == nullptr || bytes < 1)
        return {};
    return FromUtf8(text, bytes);
}

StoredValue Statement::ColumnValueAt(int column) const
{
    if (handle_ == nullptr || column < 0 || column >= sqlite3_data_count(handle_))
        return {};
    switch (sqlite3_column_type(handle_, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(handle_, column);
    case SQLITE_FLOAT: return sqlite3_column_double(handle_, column);
    case SQLITE_TEXT: return ColumnText(column);
    case SQLITE_BLOB: {
        // The bytes must be fetched before their count is valid.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(handle_, column));
        return QByteArray(bytes, sqlite3_column_bytes(handle_, column));
    }
    default: return {};
    }
}

qint64 Statement::ColumnInteger(int column) const
{
    if (handle_ == nullptr || column < 0 || column >= sqlite3_data_count(handle_))
        return 0;
    return sqlite3_column_int64(handle_, column);
}

int Statement::ColumnCount() const
{
    return handle_ == nullptr ? 0 : sqlite3_column_count(handle_);
}

QString Statement::ColumnName(int column) const
{
    if (handle_ == nullptr || column < 0 || column >= sqlite3_column_count(handle_))
        return {};
    const char *name = sqlite3_column_name(handle_, column);
    return name == nullptr ? QString() : FromUtf8(name, int(qstrlen(name)));
}

void Statement::BindText(int position, const QString &value)
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    const QByteArray utf8 = ToUtf8(value);
    if (sqlite3_bind_text(handle_, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        owner_.RaiseLastError();
}

void Statement::BindInteger(int position, qint64 value)
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    if (sqlite3_bind_int64(handle_, position, value) != SQLITE_OK)
        owner_.RaiseLastError();
}

void Statement::BindValue(int position, const StoredValue &value)
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    int result = SQLITE_OK;
    if (const auto *integer = std::get_if<qint64>(&value)) {
        result = sqlite3_bind_int64(handle_, position, *integer);
    } else if (const auto *real = std::get_if<double>(&value)) {
        result = sqlite3_bind_double(handle_, position, *real);
    } else if (const auto *text = std::get_if<QString>(&value)) {
        BindText(position, *text);
        return;
    } else if (const auto *blob = std::get_if<QByteArray>(&value)) {
        // A null pointer would bind NULL, so an empty BLOB is bound as one.
        result = blob->isEmpty()
                     ? sqlite3_bind_zeroblob(handle_, position, 0)
                     : sqlite3_bind_blob(handle_, position, blob->constData(), int(blob->size()), SQLITE_TRANSIENT);
    } else {
        result = sqlite3_bind_null(handle_, position);
    }
    if (result != SQLITE_OK)
        owner_.RaiseLastError();
}

void Statement::Reset()
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    // sqlite3_reset repeats the error of the last step, which that step
    // has reported already.
    sqlite3_reset(handle_);
    sqlite3_clear_bindings(handle_);
}

// ---- connection ------------------------------------------------------------

Database::~Database()
{
    Close();
}

void Database::Open(const QString &fileName)
{
    Close();
    const QByteArray name = ToUtf8(fileName);
    // Settings only possible before SQLite initialises, so made once, before
    // the first connection. SQLite's count of the memory it holds takes a
    // global mutex on every allocation and free; nothing here reads that
    // count. And a connection's page cache grows page by page as pages are
    // read, instead of starting with room for 20 pages (some 85 kB) that a
    // launcher's small file never fills.
    static const bool configured = [] {
        const int noMemoryCount = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        const int noFirstPages = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return noMemoryCount == SQLITE_OK && noFirstPages == SQLITE_OK;
    }();
    (void)configured;
    // A connection is only ever used by the thread that opened it, so
    // SQLite's per-connection locking is not needed (it costs a mutex pair
    // on every step and reset).
    const int result = sqlite3_open_v2(name.constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        if (handle_ == nullptr)
            throw StoreError(QStringLiteral("SQLite3 error: %1").arg(QString::fromUtf8(sqlite3_errstr(result))));
        RaiseLastError();
    }
}

StatementPtr Database::Prepare(const QString &sql)
{
    sqlite3 *handle = RequireHandle();
    const QByteArray text = ToUtf8(sql);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, text.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        RaiseLastError();
    }
    if (statement == nullptr) // an empty text compiles to nothing
        throw StoreError(QStringLiteral("SQLite3 error: not an SQL statement"));
    StatementPtr wrapped(new Statement(*this, statement));
    statements_.push_back(wrapped.get());
    return wrapped;
}

void Database::Execute(const QString &sql)
{
    sqlite3 *handle = RequireHandle();
    const QByteArray text = ToUtf8(sql);
    if (sqlite3_exec(handle, text.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        RaiseLastError();
}

void Database::Execute(const QString &sql, const std::vector<QString> &values)
{
    StatementPtr statement = Prepare(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        statement->BindText(int(i) + 1, values[i]);
    while (statement->Next()) {
    }
}

namespace {

// SQLite's busy handler for one write: sleeps and tries again while another
// connection holds the lock, up to the wait; reads keep failing at once.
class LockWait {
public:
    LockWait(sqlite3 *handle, std::chrono::milliseconds wait) : handle_(handle)
    {
        sqlite3_busy_timeout(handle_, int(wait.count()));
    }
    ~LockWait() { sqlite3_busy_timeout(handle_, 0); }
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

private:
    sqlite3 *handle_;
};

} // namespace

void Database::InTransaction(const std::function<void()> &work, TransactionStart start)
{
    std::optional<LockWait> wait;
    if (start == TransactionStart::Immediate)
        wait.emplace(RequireHandle(), writeWait_);
    Execute(start == TransactionStart::Immediate ? sql::BeginImmediateTransaction : sql::BeginTransaction);
    try {
        work();
        Execute(sql::CommitTransaction);
    } catch (...) {
        try {
            Execute(sql::RollbackTransaction);
        } catch (const StoreError &) {
            // SQLite has ended the transaction already.
        }
        throw;
    }
}

void Database::ExecuteWrite(const QString &sql, const std::vector<QString> &values)
{
    InTransaction([&] { Execute(sql, values); }, TransactionStart::Immediate);
}

void Database::Close()
{
    if (handle_ == nullptr)
        return;
    // Newest first; the statement objects stay with their owners, emptied.
    while (!statements_.empty()) {
        Statement *statement = statements_.back();
        statements_.pop_back();
        sqlite3_finalize(statement->handle_);
        statement->handle_ = nullptr;
    }
    sqlite3_close(handle_);
    handle_ = nullptr;
}

void Database::RaiseLastError() const
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    throw StoreError(ErrorMessage(handle_));
}

sqlite3 *Database::RequireHandle() const
{
    if (handle_ == nullptr)
        throw StoreError(NotConnected);
    return handle_;
}

void Database::Forget(Statement *statement)
{
    statements_.erase(std::remove(statements_.begin(), statements_.end(), statement), statements_.end());
}

} // namespace tavrin
