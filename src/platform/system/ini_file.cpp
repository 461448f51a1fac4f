/*
 * Holds a settings file as a list of lines and edits it in place. find() locates a key's line and
 * the end of its section; value() reads the first, while set_value() replaces it, inserts at the
 * second or appends a new section, and then rewrites the whole file.
 */
#include "platform/system/ini_file.h"

#include "platform/system/files.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace remicon {

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    if (!QFile::exists(m_path))
        return;
    const QString text = QStringDecoder(QStringDecoder::Utf8)(read_file(m_path));
    m_lines = text.split(u'\n');
    // The newline that ends the file leaves an empty last piece; kept, it would add a blank line
    // at each save.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
}

IniFile::Place IniFile::find(const QString& section, const QString& key) const {
    Place place;
    bool inside = false;
    for (qsizetype number = 0; number < m_lines.size(); ++number) {
        const QString line = m_lines[number].trimmed();
        if (line.startsWith(u'['))
            inside = line.compare(u'[' + section + u']', Qt::CaseInsensitive) == 0;
        if (!inside || line.isEmpty())
            continue;
        // One past the section's last line that is not blank, so a new key lands before the gap:
        // with [a] at 0, x=1 at 1 and a blank at 2, this is 2.
        place.section_end = number + 1;
        // The search goes on after a match, so the last of several equal keys counts, in reading
        // and writing alike.
        if (line.contains(u'=') && line.section(u'=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            place.key_line = number;
    }
    return place;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const qsizetype line = find(section, key).key_line;
    if (line < 0)
        return fallback;
    const QString text = m_lines[line].section(u'=', 1).trimmed();
    // The quotes go only when the second one ends the text: "a b" loses them, "a";"b" keeps them.
    const bool quoted = text.startsWith(u'"') && text.indexOf(u'"', 1) == text.size() - 1;
    return quoted ? text.sliced(1).chopped(1) : text;
}

void IniFile::set_value(const QString& section, const QString& key, const QString& value) {
    const QString line = key + u'=' + QString(value).replace(u'\n', u' ');
    const Place place = find(section, key);
    if (place.key_line >= 0)
        m_lines[place.key_line] = line;
    else if (place.section_end >= 0)
        m_lines.insert(place.section_end, line);
    else
        m_lines << u'[' + section + u']' << line;
    // Asked after the edit, so the save that first stores a password already narrows the readers.
    write_file(m_path, (m_lines.join(u'\n') + u'\n').toUtf8(), holds_password() ? Readers::Owner : Readers::AsBefore);
}

bool IniFile::holds_password() const {
    return std::ranges::any_of(m_lines, [](const QString& line) {
        return line.section(u'=', 0, 0).trimmed().compare("password", Qt::CaseInsensitive) == 0 &&
               !line.section(u'=', 1).trimmed().isEmpty();
    });
}

} // namespace remicon
