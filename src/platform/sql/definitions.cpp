/*
 * Turns field descriptions into DDL and runs it for what the database lacks. Tables are looked up
 * in one list of names, and a missing one is built with its indexes in its own transaction, so a
 * later failure leaves the earlier ones standing. Procedures are looked up one at a time in
 * PostgreSQL's catalog.
 */
#include "platform/sql/definitions.h"

#include "platform/sql/transaction.h"

namespace remicon {
namespace {

QString type_of(const Field& field) {
    switch (field.type()) {
    case Type::Text:
        return QString("VARCHAR(%1)").arg(field.width());
    case Type::Number:
        // Nine digits fit a 32-bit integer, since 999,999,999 is below 2,147,483,647, but ten may
        // not. Width 12 with 2 decimals gives NUMERIC(12, 2).
        if (field.decimals() == 0 && field.width() <= 9)
            return "INTEGER";
        return QString("NUMERIC(%1, %2)").arg(field.width()).arg(field.decimals());
    case Type::Date:
        return "DATE";
    case Type::DateTime:
        return "TIMESTAMP";
    case Type::Logical:
        return "SMALLINT";
    default:
        return "TEXT";
    }
}

QString default_of(const Field& field) {
    // An empty date has no value of its own in SQL, so it is stored as NULL, which from_driver
    // reads back as the field's blank.
    if (field.type() == Type::Date || field.type() == Type::DateTime)
        return "NULL";
    return field.type() == Type::Text || field.type() == Type::Memo ? "''" : "0";
}

void create(Database& database, const ServerTable& table) {
    QStringList columns;
    for (const Field& field : table.structure.fields())
        columns << field.name() + " " + type_of(field) + " DEFAULT " + default_of(field);
    const auto index = [&](const char* kind, const QString& suffix, const Fields& fields) {
        database.execute(QString("CREATE %1 %2_%3 ON %2 (%4)").arg(kind, table.name, suffix, column_list(fields)));
    };

    Transaction tx(database);
    tx->execute("CREATE TABLE " + table.name + " (" + columns.join(", ") + ")");
    index(table.unique_key ? "UNIQUE INDEX" : "INDEX", "key", table.key);
    // The index is named after its first field, so a list must not be empty, and two lists
    // starting with the same field would clash and undo the whole table.
    for (const Fields& fields : table.indexes)
        index("INDEX", "by_" + fields.front().name(), fields);
    for (const Field& field : table.unique_if_ours)
        index("UNIQUE INDEX", "one_" + field.name(), {field});
    tx.commit();
}

} // namespace

void create_missing(Database& database, const std::vector<const ServerTable*>& tables, QStringList* made) {
    const QStringList present = database.table_names();
    for (const ServerTable* table : tables) {
        // The list holds lower-case names, so the table's own spelling must be lowered before it
        // is compared.
        if (present.contains(table->name.toLower()))
            continue;
        create(database, *table);
        if (made)
            *made << table->name;
    }
}

void create_missing(Database& database, const std::vector<const Procedure*>& procedures, QStringList* made) {
    if (database.dialect() != Database::PostgreSQL)
        return;
    for (const Procedure* procedure : procedures) {
        // The name must be in lower case: PostgreSQL folds the unquoted name in CREATE PROCEDURE,
        // while proname is compared as it stands.
        if (database.scalar(Number{"count", 9},
                            "SELECT COUNT(*) FROM pg_proc WHERE proname = ? AND pg_function_is_visible(oid)",
                            {procedure->name}) > 0)
            continue;
        QStringList types;
        for (const Field& parameter : procedure->parameters)
            types << type_of(parameter);
        // The body becomes a quoted literal, so its own quotes are doubled: 'x' is sent as ''x''.
        database.execute("CREATE PROCEDURE " + procedure->name + "(" + types.join(", ") + ") LANGUAGE SQL AS '" +
                         QString(procedure->body).replace("'", "''") + "'");
        if (made)
            *made << procedure->name;
    }
}

} // namespace remicon
