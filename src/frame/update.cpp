#include "frame/update.h"

#include "platform/system/archive.h"
#include "platform/system/files.h"
#include "platform/system/programs.h"
#include "platform/system/signature.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace remicon {
namespace {

/// A release is stored under this name whatever the manifest calls it: the file that was checked is the one that runs.
constexpr char installer[] = "VAVERE.EXE";
/// With what it takes to set the request up, start-up waits less than three seconds.
constexpr std::chrono::milliseconds manifest_limit{2500};

/// Far more than any release of the program: a manifest that states more would have the station fill its disk, and
/// then its memory, where the signature is checked.
constexpr qint64 release_limit = qint64(1) << 30;

/// More than a script has to say. The rest of a longer note is left unread.
constexpr qint64 note_limit = 4096;

/// A text cut after `note_limit` bytes, without the start of a UTF-8 character that the cut split. In the code page
/// such a character shows as one sign.
QByteArray without_cut_character(const QByteArray& bytes) {
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.chopped(back) : bytes;
    }
    return bytes;
}

QString utf8_or_codepage(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? from_codepage(bytes) : text;
}

int with_zip_password(const Station& station, decltype(pack_folder) work, const QString& archive,
                      const QString& folder) {
    int files = -1;
    failure_of([&] {
        files = work(station.folder.path(archive), station.folder.path(folder), station.ini().value("zip", "password"));
    });
    return files;
}

} // namespace

Release Release::parse(const QByteArray& xml) {
    const QString text = utf8_or_codepage(xml).trimmed();
    if (!text.startsWith("<?xml"))
        return {};
    Release release;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"version")
            release.version = Decimal::leading(reader.readElementText().trimmed()).rounded(2); // As it is stored.
        else if (reader.name() == u"fileurl")
            release.fileurl = reader.readElementText().trimmed();
        else if (reader.name() == u"filesize")
            release.filesize = Decimal::parse(reader.readElementText().trimmed()).value_or(0);
    }
    return reader.hasError() ? Release() : release;
}

QByteArray Release::signed_text(const QByteArray& file) const {
    return "ZEZUV " + version.text(2).toLatin1() + '\n' + file;
}

std::optional<Release> release_to_offer(Station& station) {
    IniFile settings(station.folder.path("SampleApp.ini"));
    settings.set_value("Main", "LastVersionCheck", date_text(station.clock.today()));
    const QUrl address(settings.value("Main", "VersionUpdateUrl"));
    Release release;
    failure_of([&] { release = Release::parse(http_get(address, {.time_limit = manifest_limit})); });
    if (release.version.is_zero() || release.version == Decimal::leading(settings.value("Main", "Version")))
        return std::nullopt;
    release.fileurl = address.resolved(release.fileurl);
    return release;
}

void remember_offer(Station& station, const Release& release) {
    IniFile(station.folder.path("SampleApp.ini")).set_value("Main", "Version", release.version.text(2));
}

void download_release(Station& station, const Release& release, const decltype(Fetching::progress)& progress) {
    const QByteArray key = station.ini().value("update", "public_key").toLatin1();
    if (key.isEmpty())
        throw Error(Error::BadValue, "서명을 확인할 공개 키가 station.ini에 없습니다.", "업데이트");
    // The manifest states the size in kilobytes of 1024 bytes; a server that sends more is stopped there.
    const qint64 most_bytes =
        static_cast<qint64>(std::ceil(std::clamp(release.filesize.to_double(), 0.0, 1e12) * 1024));
    if (most_bytes == 0)
        throw Error(Error::BadValue, "업데이트 파일의 크기(filesize)가 버전 정보에 없습니다.", "업데이트");
    if (most_bytes > release_limit)
        throw Error(Error::BadValue, "파일이 너무 큽니다.", "업데이트");
    const QString path = station.folder.path(installer);
    FileReplacement file(path);
    http_get(release.fileurl, {.most_bytes = most_bytes, .progress = progress, .receive = [&](const QByteArray& part) {
                                   file.write(part);
                               }});
    const QString signature_address = release.fileurl.toString(QUrl::FullyEncoded) + ".sig";
    QByteArray signature;
    try {
        signature = http_get(signature_address,
                             {.progress = [&](qint64, qint64) { return progress(file.written(), file.written()); }});
    } catch (const Error& error) {
        if (error.code() != Error::FileMissing)
            throw;
        throw Error(Error::FileDamaged,
                    "서명되지 않은 판입니다: 서버에 서명 파일이 없습니다.\r" +
                        QUrl(signature_address).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                    "업데이트");
    }
    // The signature covers the version too, so that an old release cannot be passed off as a newer one.
    if (!signature_holds(release.signed_text(read_file(file.pending_path())), signature, key))
        throw Error(Error::FileDamaged, "내려받은 파일의 서명이 맞지 않습니다.", "업데이트");
    file.commit();
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

void start_update_script(Station& station) {
    const Folder& folder = station.folder;
    const QString host = station.ini().value("update", "scripting_host", "WSCRIPT");
    if (failure_of([&] {
            start_detached(host,
                           {"CodeUpdate.vbs", "ZEZUV.EXE", folder.path(installer) + " /auto " + folder.root(), "ZEZUV"},
                           folder.root());
        })) {
        QFile::remove(folder.path(installer)); // Nothing took it over.
        throw Error(Error::FileMissing,
                    "업데이트를 실행하지 못했습니다: 업데이트 스크립트를 실행할 프로그램 " + host +
                        " 을(를) 시작할 수 없습니다.\rstation.ini 의 [update] scripting_host 에 그 프로그램을 "
                        "지정하세요.",
                    "업데이트");
    }
}

void show_update_note(Station& station) {
    const QString path = station.folder.path("update.dat");
    // Erased once read, whatever it is and whatever happens next: the note is shown at most once, also when the
    // station is ended while it shows, and the next start is not held up by it.
    bool cut = false;
    std::optional<QByteArray> bytes;
    const std::optional<Error> unread = failure_of([&] { bytes = read_start_of_file(path, note_limit, cut); });
    QFile::remove(path);
    if (unread)
        throw *unread;
    if (!bytes)
        return;
    const QString note = utf8_or_codepage(cut ? without_cut_character(*bytes) : *bytes);
    if (note.trimmed().isEmpty())
        return;
    station.user.tell(note + (cut ? " …\r\r(내용이 길어 앞부분만 보입니다.)\r" : "\r"), makers_name, Icon::Information,
                      note);
}

QString makers_text(const Station& station) {
    return (makers_name + (u' ' + station.ini().value("makers", "telephone"))).trimmed();
}

int zipfiles(const Station& station, const QString& archive, const QString& source_folder) {
    return with_zip_password(station, pack_folder, archive, source_folder);
}

int unzipfiles(const Station& station, const QString& archive, const QString& target_folder) {
    return with_zip_password(station, unpack_archive, archive, target_folder);
}

} // namespace remicon
