#pragma once

#include <QStringList>

namespace remicon {

/// A settings file of sections and keys, in UTF-8. A value is the rest of its line, as it stands: QSettings would
/// take a connection string apart at its semicolons and a path at its backslashes.
class IniFile {
public:
    /// A missing file is an empty one.
    explicit IniFile(QString path);

    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Saves at once, and keeps every other line. A file with a `password` is saved for its owner's eyes alone.
    void set_value(const QString& section, const QString& key, const QString& value);
    /// Whether any section has a key `password` with a value.
    bool holds_password() const;

private:
    struct Place {
        qsizetype key_line = -1;
        qsizetype section_end = -1;
    };
    Place find(const QString& section, const QString& key) const;

    QString m_path;
    QStringList m_lines;
};

} // namespace remicon
