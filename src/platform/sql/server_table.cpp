/*
 * Builds the pieces of SQL that name a table's columns and find a row by its key.
 */
#include "platform/sql/server_table.h"

namespace remicon {

QString column_list(const Fields& fields) {
    QStringList names;
    for (const Field& field : fields)
        names << field.name();
    return names.join(", ");
}

QString placeholders(std::size_t count) {
    return QStringList(static_cast<qsizetype>(count), "?").join(", ");
}

QString key_condition(const ServerTable& table, const Row& row, std::vector<Value>& parameters) {
    QStringList terms;
    for (const Field& field : table.key) {
        const Value& value = row.value(field);
        const QString name = field.name();
        const QString term = field.type() == Type::Text ? "RTRIM(" + name + ") = ?" : name + " = ?";
        // A blank key value also matches NULL. Either form holds one "?", so one value is appended
        // per field, and this condition must follow any placeholders whose values are already in
        // the list.
        terms << (value == field.blank() ? "(" + term + " OR " + name + " IS NULL)" : term);
        parameters.push_back(value);
    }
    return terms.join(" AND ");
}

} // namespace remicon
