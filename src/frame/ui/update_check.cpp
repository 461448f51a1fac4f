/*
 * Offers a newer release at start-up, fetches it and hands over to the update script. Only a
 * script that has started makes the result true; a refusal or a failure lets start-up go on, and
 * then the last update's note is shown.
 */
#include "frame/ui/update_check.h"

#include "frame/update.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"

#include <QProgressBar>

namespace remicon {
namespace {

class DownloadWindow : public Form {
public:
    explicit DownloadWindow(QWidget* opener) : Form(opener, "download", "업데이트") {
        auto* cancel = new Button("cancel", "취소");
        Down({new Label("advice", "다운 완료후 좌측상단에 나타나는 메세지박스의\n"
                                  "[Comfirm overwrites]체크상태를 클릭하여 체크표시를\n"
                                  "없앤다음 OK버튼을 클릭한후 프로그램을 시작하면 됩니다"),
              m_bar, Across{m_count, stretch(), cancel}},
             10)
            .fill(this, 14);
        show_progress(0, 0);
        // Cancelling only sets a flag. The download learns of it from the result of the next
        // `show_progress`, and the window stays until then.
        cancel->pushed.on(this, [this] { m_cancelled = true; });
        escaped.on(this, [this] { m_cancelled = true; });
    }

    /// False once the operator has cancelled.
    bool show_progress(qint64 received, qint64 total) {
        m_count->setText(Decimal(received).grouped(0) + " of " + Decimal(total).grouped(0) + " bytes");
        // 512 of 2048 bytes give 25. A total of 0, as in the constructor's call, must not reach
        // the division.
        m_bar->setValue(total > 0 ? static_cast<int>(100 * received / total) : 0);
        return !m_cancelled;
    }

private:
    QProgressBar* m_bar = new QProgressBar;
    Label* m_count = new Label("count", {});
    bool m_cancelled = false;
};

// The window is shown but not run as a dialog: the download itself goes on in this call, and the
// window closes when it returns.
std::optional<Error> download(Station& station, QWidget* opener, const Release& release) {
    DownloadWindow window(opener);
    window.show();
    window.activateWindow();
    return failure_of([&] {
        download_release(station, release,
                         [&](qint64 received, qint64 total) { return window.show_progress(received, total); });
    });
}

bool checkfornewversion(Station& station, QWidget* window) {
    const std::optional<Release> release = release_to_offer(station);
    if (!release)
        return false;
    if (!station.user.ask("업데이트 버젼이 있읍니다. 다운 받으시겠습니까?? (" + release->filesize.grouped(0) + "kb)",
                          (makers_text(station) + u' ' + station.ini().value("makers", "web")).trimmed())) {
        // A refused version is stored as well, so `release_to_offer` stays silent until the
        // manifest names a different one.
        remember_offer(station, *release);
        return false;
    }
    // Until the update script has it, the release is offered again at the next start.
    if (const std::optional<Error> error = download(station, window, *release)) {
        station.user.tell(error->message(), "Download Error", Icon::Warning);
        return false;
    }
    if (const std::optional<Error> error = failure_of([&] { start_update_script(station); })) {
        station.user.tell(error->message(), "업데이트", Icon::Warning);
        return false;
    }
    remember_offer(station, *release);
    return true;
}

} // namespace

bool sampleappmain(Station& station, QWidget* window) {
    // Set only by a check that runs to its end, so one that fails midway counts as not handed over
    // and the note still gets its turn.
    bool handed_over = false;
    station.user.attempt([&] { handed_over = checkfornewversion(station, window); });
    if (!handed_over)
        station.user.attempt([&] { show_update_note(station); });
    return handed_over;
}

} // namespace remicon
