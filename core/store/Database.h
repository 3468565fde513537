#pragma once

// Thin access layer over SQLite's C API: one connection, the statements
// prepared on it, and the one error type the layer raises. A connection
// and its statements belong to the thread that opened it (SQLite's own
// locking of the connection is off).

#include "store/StoredValue.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrin {

// Every failure of the store layer. The message is complete and ready
// for the error box ("SQLite3 error: ...").
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString &message);
    QString Message() const { return message_; }

private:
    QString message_;
};

class Database;

// One compiled statement. Values are bound by position (1-based, as SQLite
// counts) before the first Step. Destroying it leaves the connection's list
// and finalizes the handle.
class Statement {
public:
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // The raw result of sqlite3_step; never raises.
    int Step();

    // Steps once and reports whether a row came back. SQLITE_DONE gives
    // false; any other result raises StoreError with SQLite's message.
    bool Next();

    // Column text of the current row: NULL, empty, out-of-range and
    // not-on-a-row all read as the empty text. Malformed UTF-8 becomes U+FFFD.
    QString ColumnText(int column) const;
    // The column as stored, with its storage class; out-of-range and
    // not-on-a-row read as NULL. TEXT comes back as ColumnText does.
    StoredValue ColumnValueAt(int column) const;
    // The integer value of the column (SQLite's conversion for other
    // classes; 0 for NULL, out-of-range and not-on-a-row).
    qint64 ColumnInteger(int column) const;
    // The result's columns: how many and their names (empty out of range).
    int ColumnCount() const;
    QString ColumnName(int column) const;

    void BindText(int position, const QString &value);
    void BindInteger(int position, qint64 value);
    // Binds the value with its storage class (an empty BLOB stays a BLOB).
    void BindValue(int position, const StoredValue &value);
    // Back to before the first Step, bindings cleared: the statement can
    // run again as if just prepared.
    void Reset();

    sqlite3_stmt *Handle() const { return handle_; }

private:
    friend class Database;
    Statement(Database &owner, sqlite3_stmt *handle);

    Database &owner_;
    sqlite3_stmt *handle_;
};

using StatementPtr = std::unique_ptr<Statement>;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void Open(const QString &fileName);
    StatementPtr Prepare(const QString &sql);
    void Execute(const QString &sql);
    // Runs one statement with bound text values (positions 1..n).
    void Execute(const QString &sql, const std::vector<QString> &values);
    // Runs work inside one transaction: committed when work returns, rolled
    // back when it throws (the exception goes on). Immediate takes the write
    // lock at once, so a locked store fails before anything is done. It is
    // the way to write: while another connection holds the write lock (a
    // second copy importing, a user's sqlite3 session), taking it and
    // committing wait up to WriteWait() for it before failing with
    // "database is locked". Deferred transactions and statements outside a
    // transaction never wait: a read that meets a lock fails at once.
    enum class TransactionStart { Deferred, Immediate };
    void InTransaction(const std::function<void()> &work, TransactionStart start = TransactionStart::Deferred);
    // Runs one statement with bound text values (positions 1..n) as an
    // immediate transaction of its own.
    void ExecuteWrite(const QString &sql, const std::vector<QString> &values = {});

    // How long a write waits for another connection's lock.
    static constexpr std::chrono::milliseconds DefaultWriteWait{5000};
    std::chrono::milliseconds WriteWait() const { return writeWait_; }
    void SetWriteWait(std::chrono::milliseconds wait) { writeWait_ = wait; }
    void Close();

    bool Connected() const { return handle_ != nullptr; }
    // Statements prepared and not yet destroyed, oldest first.
    const std::vector<Statement *> &Statements() const { return statements_; }

    [[noreturn]] void RaiseLastError() const;

private:
    friend class Statement;
    void Forget(Statement *statement);
    sqlite3 *RequireHandle() const;

    sqlite3 *handle_ = nullptr;
    std::vector<Statement *> statements_;
    std::chrono::milliseconds writeWait_ = DefaultWriteWait;
};

} // namespace tavrin
