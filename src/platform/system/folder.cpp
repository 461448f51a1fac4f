/*
 * Resolves stored paths against a root and repairs letter case one component at a time: path()
 * climbs until it meets an ancestor that exists, then matches each name on the way back down.
 */
#include "platform/system/folder.h"

#include <QDir>

namespace remicon {
namespace {

QString spelling_on_disk(const QDir& parent, const QString& name) {
    if (parent.exists(name))
        return name;
    // Sorted by name, so that when several entries differ only in case, the choice does not depend
    // on directory order.
    for (const QString& entry : parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

Folder::Folder(const QString& root) : m_root(QDir(root).absolutePath()) {}

QString Folder::path(const QString& stored) const {
    const QString whole = QDir::cleanPath(QDir(m_root).absoluteFilePath(QString(stored).replace(u'\\', u'/')));
    if (QFileInfo::exists(whole))
        return whole;
    const QFileInfo file(whole);
    // Ends the recursion at the top, where a path is its own parent.
    if (file.isRoot() || file.path() == whole)
        return whole;
    const QDir parent(path(file.path()));
    return parent.filePath(spelling_on_disk(parent, file.fileName()));
}

bool Folder::exists(const QString& stored) const {
    return QFileInfo::exists(path(stored));
}

} // namespace remicon
