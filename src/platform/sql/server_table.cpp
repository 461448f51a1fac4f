#include "platform/sql/server_table.h"

namespace remicon {

QString column_list(const Fields& fields) {
    QStringList names;
    for (const Field& field : fields)
        names << field.name();
    return names.join(", ");
}

} // namespace remicon
