#pragma once

#include <QString>

namespace remicon {

/// A working folder. Stored paths use backslashes and any letter case; this is the one place that resolves them.
class Folder {
public:
    explicit Folder(const QString& root);

    const QString& root() const { return m_root; }
    /// The real path of a stored one, relative or absolute. What does not exist yet keeps its spelling.
    QString path(const QString& stored) const;
    bool exists(const QString& stored) const;

private:
    QString m_root;
};

} // namespace remicon
