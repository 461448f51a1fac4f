#pragma once

#include <QString>

// Zip archives. Both functions return the number of files, and throw when they fail.
namespace remicon {

/// Replaces the archive with one of the folder's files, encrypted with AES-256.
int pack_folder(const QString& archive, const QString& folder, const QString& password);
/// Keeps the entries' folders. An archive with an entry that leads out of `folder` is refused as a whole.
int unpack_archive(const QString& archive, const QString& folder, const QString& password);

} // namespace remicon
