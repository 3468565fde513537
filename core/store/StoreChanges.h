#pragma once
// Whether another connection has committed a change to the store since the
// last look: SQLite's "pragma data_version", which changes for a connection
// only when some other connection (another program, another copy) commits.
// The connection's own writes do not count.

namespace tavrin {

class Database;

class StoreChanges {
public:
    explicit StoreChanges(Database &store) : store_(store) {}

    // Takes the current state as seen; later changes are news. Throws
    // StoreError.
    void MarkSeen();
    // Whether the state differs from the one last marked seen. Throws
    // StoreError.
    bool ChangedSinceSeen() const;

private:
    long long Version() const;

    Database &store_;
    long long seen_ = -1;
};

} // namespace tavrin
