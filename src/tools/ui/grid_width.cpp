/*
 * Puts the column widths of a grid into two texts, one to show and one in the form of assignments,
 * and writes the file before it shows the message.
 */
#include "tools/ui/grid_width.h"

#include "platform/forms/messages.h"
#include "platform/system/files.h"
#include "platform/text/codepage.h"
#include "platform/text/decimal.h"

#include <QTableView>

namespace remicon {

void grid_width(int columns, const QString& grid_number, QTableView* grid, const Folder& folder) {
    QString message;
    QByteArray dump;
    for (int number = 1; number <= std::min(columns, grid->model()->columnCount()); ++number) {
        const QString width = in_places(grid->columnWidth(number - 1), 4);
        message += in_places(number, 2) + " : " + width + u'\r';
        // One-digit numbers give 32 bytes. A line over 37 bytes loses its end, the carriage return
        // included.
        dump +=
            to_codepage(QString(" this.grid%1.column%2.width=%3 \r").arg(grid_number).arg(number).arg(width)).left(37);
    }
    write_file(folder.path("REPORT1.DOC"), dump);
    tell(grid, message);
}

} // namespace remicon
