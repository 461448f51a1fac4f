#pragma once

#include <QString>

namespace remicon {

/// A small tmpfs mounted over a folder for as long as it lives, holding what the folder held. Mounting needs root;
/// where it fails, `why_not` says why, and the test should skip.
class SmallDisk {
public:
    /// Room for the folder's files and `spare_kilobytes` more.
    SmallDisk(const QString& folder, int spare_kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool is_mounted() const { return m_mounted; }
    const QString& why_not() const { return m_why_not; }

    /// Takes every free byte, as a runaway log would.
    void fill();
    /// Gives back what `fill` took.
    void free();

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why_not;
};

} // namespace remicon
