#pragma once

#include "platform/sql/database.h"

namespace remicon {

/// Rolls back unless committed. No dialog, pause or print belongs inside one, and no write through a View, whose
/// rows would not roll back: write with `tx->update(...)`, and re-read the views after the commit.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Throws when one of its statements has failed, even if that failure was caught.
    void commit();
    Database* operator->() { return &m_database; }

    /// The server's present rows, which nobody else can change until the transaction ends.
    Rows lock(const ServerTable& table, const Sql& condition, const Parameters& parameters);

private:
    Database& m_database;
};

/// Runs `work` in a transaction and commits. After a collision on a unique key or a deadlock it runs again, so the
/// next number of a day is simply taken inside it.
template <typename Work>
auto transact(Database& database, const Work& work) {
    constexpr int attempts = 20;
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(database);
            if constexpr (std::is_void_v<decltype(work(tx))>) {
                work(tx);
                tx.commit();
                return;
            } else {
                auto result = work(tx);
                tx.commit();
                return result;
            }
        } catch (const Error& error) {
            if (attempt == attempts || (error.code() != Error::DuplicateKey && error.code() != Error::Deadlock))
                throw;
        }
    }
}

} // namespace remicon
