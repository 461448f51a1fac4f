#include "frame/update.h"

#include "platform/system/archive.h"
#include "platform/system/files.h"
#include "platform/system/programs.h"
#include "platform/system/signature.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace remicon {
namespace {

/// A release is stored under this name whatever the manifest calls it: the file that was checked is the one that runs.
constexpr char installer[] = "VAVERE.EXE";
/// With what it takes to set the request up, start-up waits less than three seconds.
constexpr std::chrono::milliseconds manifest_limit{2500};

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

std::optional<Release> release_to_offer(Station& station) {
    IniFile settings(station.folder.path("SampleApp.ini"));
    settings.set_value("Main", "LastVersionCheck", date_text(station.clock.today()));
    const QUrl address(settings.value("Main", "VersionUpdateUrl"));
    Release release;
    failure_of([&] { release = Release::parse(http_get(address, {.time_limit = manifest_limit})); });
    if (release.version.is_zero() || release.version == Decimal::leading(settings.value("Main", "Version")))
        return std::nullopt;
    settings.set_value("Main", "Version", release.version.text(2));
    release.fileurl = address.resolved(release.fileurl);
    return release;
}

void download_release(Station& station, const Release& release, const decltype(Fetching::progress)& progress) {
    const QByteArray key = station.ini().value("update", "public_key").toLatin1();
    if (key.isEmpty())
        throw Error(Error::BadValue, "서명을 확인할 공개 키가 station.ini에 없습니다.", "업데이트");
    const QByteArray content = http_get(release.fileurl, {.most_bytes = 1 << 30, .progress = progress});
    const QByteArray signature =
        http_get(release.fileurl.toString(QUrl::FullyEncoded) + ".sig",
                 {.progress = [&](qint64, qint64) { return progress(content.size(), content.size()); }});
    if (!signature_holds(content, signature, key))
        throw Error(Error::FileDamaged, "내려받은 파일의 서명이 맞지 않습니다.", "업데이트");
    const QString path = station.folder.path(installer);
    write_file(path, content);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

void start_update_script(Station& station) {
    const Folder& folder = station.folder;
    start_detached(station.ini().value("update", "scripting_host", "WSCRIPT"),
                   {"CodeUpdate.vbs", "ZEZUV.EXE", folder.path(installer) + " /auto " + folder.root(), "ZEZUV"},
                   folder.root());
}

void show_update_note(Station& station) {
    const QString path = station.folder.path("update.dat");
    if (!QFile::exists(path))
        return;
    if (const QString note = utf8_or_codepage(read_file(path)); !note.trimmed().isEmpty())
        station.user.tell(note + u'\r', makers_name, Icon::Information);
    QFile::remove(path);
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
