#pragma once

#include <QFile>

namespace remicon {

/// A lock on a file, by its real path, between processes and between holders in one process; it dies with its process.
/// Files are replaced, not rewritten, so the lock cannot sit on the file: it is one byte of the folder's ".locks".
class FileLock {
public:
    enum Kind {
        Shared,    ///< Beside other Shared locks.
        Exclusive, ///< Beside no other Shared or Exclusive lock.
        Writing,   ///< Beside no other Writing lock; held for one change.
    };

    enum Patience { Retry, AtOnce };

    /// Tries 1000 times, or once, then throws Error::FileInUse.
    FileLock(const QString& path, Kind kind, Patience patience = Retry);

private:
    QFile m_locks;
};

} // namespace remicon
