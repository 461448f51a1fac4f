/*
 * Packs the files of a folder into an encrypted zip archive, and unpacks one again, through
 * libzip. Failures go through `require`, which throws, so smart pointers hold the handles and
 * release them on the way out. Unpacking works out every place first, then makes the folders, then
 * writes the files one by one.
 */
#include "platform/system/archive.h"

#include "platform/base/error.h"
#include "platform/system/files.h"

#include <QDir>

#include <zip.h>

namespace remicon {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool holds, const QString& problem, std::source_location where = std::source_location::current()) {
    if (!holds)
        throw Error(Error::FileDamaged, problem, "압축 파일", where);
}

// With `zip_discard` as the deleter, a throw while packing drops the pending changes and leaves an
// archive already at that path as it was.
Archive open_archive(const QString& path, int flags) {
    Archive archive(zip_open(QFile::encodeName(path).constData(), flags, nullptr), zip_discard);
    require(archive != nullptr, "압축 파일을 열 수 없습니다: " + path);
    return archive;
}

/// Where an entry goes. Neither its name nor a link that is there already may lead out of the folder.
QString place_of(QString name, const QDir& folder) {
    // Backslashes count as separators too: "a\..\b" becomes a, .., b and is refused. A leading
    // slash shows as an empty first part, and a colon could name a drive.
    const QStringList parts = name.replace(u'\\', u'/').split(u'/');
    bool inside = !parts.first().isEmpty() && !name.contains(u':') && !parts.contains("..");
    QString place = folder.path();
    for (const QString& part : parts) {
        place = QDir(place).filePath(part);
        inside = inside && !QFileInfo(place).isSymLink();
    }
    require(inside, "압축 파일의 항목이 폴더를 벗어납니다: " + name);
    return place;
}

void extract(zip_t* archive, zip_uint64_t index, const QString& path, const QString& password) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index_encrypted(archive, index, 0, password.toUtf8().constData()), zip_fclose);
    const QString problem = "압축을 풀 수 없습니다: " + path;
    require(entry && QDir().mkpath(QFileInfo(path).path()), problem);
    FileReplacement file(path);
    char block[16384];
    // Zero ends the entry and a negative size is an error. A throw here destroys `file` before its
    // commit, which removes the partial file and keeps the old one.
    while (const zip_int64_t size = zip_fread(entry.get(), block, sizeof block)) {
        require(size > 0, problem);
        file.write(block, size);
    }
    file.commit();
}

} // namespace

int pack_folder(const QString& path, const QString& folder, const QString& password) {
    require(!password.isEmpty(), "압축 암호가 없습니다.");
    require(QFileInfo(folder).isDir(), "폴더가 없습니다: " + folder);
    Archive archive = open_archive(path, ZIP_CREATE | ZIP_TRUNCATE);
    int count = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (file == QFileInfo(path))
            continue;
        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(file.filePath()).constData(), 0, 0);
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // `zip_file_add` takes over the source only when it succeeds; after a failure it is still
        // ours to free.
        if (index < 0)
            zip_source_free(source);
        require(index >= 0 &&
                    zip_file_set_encryption(archive.get(), index, ZIP_EM_AES_256, password.toUtf8().constData()) == 0,
                "압축할 수 없습니다: " + file.filePath());
        ++count;
    }
    // libzip reads the source files and writes the archive only now, so they must stay in place
    // until here. If closing fails, the handle still exists and the deleter discards it.
    require(zip_close(archive.get()) == 0, "압축 파일을 쓸 수 없습니다: " + path);
    static_cast<void>(archive.release()); // Closing has freed it.
    return count;
}

int unpack_archive(const QString& path, const QString& folder, const QString& password) {
    const Archive archive = open_archive(path, ZIP_RDONLY);
    std::map<zip_int64_t, QString> files;
    QStringList folders;
    // Nothing is written in this loop, so one bad name refuses the archive before the folder has
    // changed.
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, 0));
        const QString place = place_of(name, folder);
        if (name.endsWith(u'/') || name.endsWith(u'\\'))
            folders << place;
        else
            files[index] = place;
    }
    for (const QString& place : folders)
        require(QDir().mkpath(place), "폴더를 만들 수 없습니다: " + place);
    for (const auto& [index, place] : files)
        extract(archive.get(), index, place, password);
    return static_cast<int>(files.size());
}

} // namespace remicon
