/*
 * Gives the tool tests a running station with a small table on disk, and a way to answer file
 * dialogs. The table has a text, a number, a date and a memo, one record marked deleted and
 * several empty values.
 */
#pragma once

#include "platform/system/files.h"
#include "support/desk.h"
#include "support/plant.h"

#include <QFileDialog>

namespace remicon {

using L = QStringList;

namespace stock {
inline constexpr Text ITEM{"ITEM", 8};
inline constexpr Amount QTY{"QTY", 6, 2};
inline constexpr Date DAY{"DAY"};
inline constexpr Memo NOTE{"NOTE"};
inline Fields fields() {
    return {ITEM, QTY, DAY, NOTE};
}
} // namespace stock

/// A running station whose folder holds stock.dbf: 자갈 2.50, 모래 -1.00, a deleted 물 9.00, and 모래 2.25.
class ToolDesk : public testing::Test {
protected:
    ToolDesk() {
        using namespace stock;
        const Row blank(fields());
        Rows rows{Row(blank).set(ITEM, "자갈").set(QTY, 2.5_m3).set(DAY, QDate(2026, 3, 1)).set(NOTE, "첫째"),
                  Row(blank).set(ITEM, "모래").set(QTY, -1), Row(blank).set(ITEM, "물").set(QTY, 9).set(NOTE, "비밀"),
                  Row(blank).set(ITEM, "모래").set(QTY, 2.25_m3).set(NOTE, "넷째")};
        rows[2].deleted = true;
        LocalTable::create(path("stock.dbf"), fields(), rows);
    }

    Station& station() { return running.station(); }
    QString path(const QString& name) { return running->folder.path(name); }
    /// The next file dialog is answered with this file, or cancelled.
    Dialogs& choose(const QString& name) {
        return dialogs.form("file_dialog", [=, this](QWidget& dialog) {
            name.isEmpty() ? press(Qt::Key_Escape) : type_into(&dialog, "fileNameEdit", path(name));
            // The list of completions is a popup and would take the next input, so it is hidden
            // before the dialog is accepted.
            if (QWidget* completions = QApplication::activePopupWidget())
                completions->hide();
            if (!name.isEmpty())
                static_cast<QDialog&>(dialog).accept();
        });
    }

    Dialogs dialogs;
    Plant plant;
    // Declared after the plant it runs on, so it is built later and destroyed first.
    Running<> running{plant};
};

} // namespace remicon
