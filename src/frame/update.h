#pragma once

#include "frame/station.h"
#include "platform/system/http.h"

// Updating the office station's program. docs/releases.md tells the publisher's side.
namespace remicon {

/// The version manifest.
struct Release {
    /// Version 0 when the text is no manifest.
    static Release parse(const QByteArray& xml);
    /// What the publisher signs: the version, as the station stores it, and then the file.
    QByteArray signed_text(const QByteArray& file) const;

    Decimal version;
    QUrl fileurl;
    Decimal filesize; ///< In kilobytes.
};

/// The published release, unless it is the one offered last or the server does not answer.
std::optional<Release> release_to_offer(Station& station);
/// The release is not offered again: the operator has declined it, or the update script has it.
void remember_offer(Station& station, const Release& release);
/// Stores the release where the update script expects it, but only if its signature holds and it is no larger than
/// the manifest says. Throws otherwise, and leaves nothing.
void download_release(Station& station, const Release& release, const decltype(Fetching::progress)& progress);
/// The program must end after this. Throws, and takes the release away again, when the scripting host cannot start.
void start_update_script(Station& station);
/// Shows and erases the note that the last update has left.
void show_update_note(Station& station);

/// The makers' name, and that with their telephone number.
inline constexpr char makers_name[] = "가온빛";
QString makers_text(const Station& station);

// With the password of station.ini. Each returns the number of files, or -1 when it fails.
int zipfiles(const Station& station, const QString& archive, const QString& source_folder);
int unzipfiles(const Station& station, const QString& archive, const QString& target_folder);

} // namespace remicon
