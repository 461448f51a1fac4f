/*
 * Turns a table's structure into insert statements and small programs, which go to the generator
 * table or to a file, and for two of the tools also runs the insert on the shipping database. One
 * routine builds both kinds of insert: a Spelling callback writes each value as ":NAME" for
 * program text or as "?" for execution. Table and column names cannot be bound as values, so they
 * are checked and quoted on the way in. Filling a record's empty fields is a separate path, which
 * changes the record and writes the matching assignments.
 */
#include "tools/generators.h"

#include "platform/sql/transaction.h"
#include "platform/system/files.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"
#include "tools/names.h"

#include <QFileInfo>

namespace remicon {
namespace {

/// In lower case, which is how PostgreSQL holds the names that other programs use unquoted.
QString quoted(const QString& name) {
    // The check comes first because a double quote within the name would end the quoted identifier
    // early. SONGJANG comes out as "songjang" in its quotes.
    require_plain_name(name, make_sql::file_name.width());
    return u'"' + name.toLower() + u'"';
}

using Spelling = std::function<QString(const Field&)>;

// `count` is the number of fields already written, so the separator goes before a field and none
// is left at the end. Five fields at three to a line give "a,b,c,", a CR, then "d,e".
QString listed(const Structure& structure, int per_line, const Spelling& spelling) {
    QString text;
    for (int count = 0; const Field& field : structure.fields()) {
        if (count > 0)
            text += count % per_line == 0 ? ",\r" : ",";
        text += spelling(field);
        ++count;
    }
    return text;
}

// Both lists walk the same fields in the same order, which is what pairs each value with its
// column. The target is trimmed because a name with trailing blanks would fail the check.
QString insert_statement(const Structure& structure, const QString& target, int per_line, const Spelling& parameter) {
    return "insert into " + quoted(target.trimmed()) + " (" +
           listed(structure, per_line, [](const Field& field) { return quoted(field.name()); }) + ") values(" +
           listed(structure, per_line, parameter) + ")";
}

QString program_text(const Structure& structure, const QString& target, int per_line, const QString& connection) {
    // The connection stands unquoted in the program lines, so it is checked here; the target and
    // the columns are checked in quoted().
    require_plain_name(connection, make_sql::file_name.width());
    return insert_statement(structure, target, per_line, [](const Field& field) { return u':' + field.name(); }) +
           "\r\rexecute on " + connection + "\rcommit on " + connection + u'\r';
}

void insert_record(Database& database, const Row& record, const QString& target) {
    // With the number of fields as the line length, no line break falls inside the statement.
    const QString statement =
        insert_statement(record.structure(), target, record.structure().size(), [](const Field&) { return "?"; });
    // The question marks are filled by position, so the values must stay in the order of the
    // structure's fields.
    Parameters values = record.values();
    // The time of day is dropped: 14:20 on 3 May is sent as 3 May. The date is taken out before
    // the assignment replaces the value that `moment` points into.
    for (Value& value : values)
        if (const auto* moment = std::get_if<QDateTime>(&value))
            value = moment->date();
    // A refused statement throws out of execute(), and commit() is then not reached.
    Transaction tx(database);
    tx->execute(statement, values);
    tx.commit();
}

void store(Station& station, const QString& target, const QString& text, const std::optional<QString>& alias) {
    using namespace make_sql;
    // The table is held exclusively from the search to the write, so that two runs for one target
    // cannot both find nothing and both append.
    LocalTable generated(station.path_of(file()), LocalTable::Exclusive);
    // Case and padding are ignored, as "Songjang" and "SONGJANG" become the same server name in
    // quoted().
    const std::optional<Row> old = generated.find(
        [&](const Row& row) { return row[file_name].trimmed().compare(target.trimmed(), Qt::CaseInsensitive) == 0; });
    const QDateTime now = station.clock.now();
    // Starting from the old row keeps what is not set below, such as the alias when none is given.
    Row row = old.value_or(generated.blank_row());
    row.set(file_name, target.trimmed()).set(SQL문, text);
    row.set(make_sql::time, now.toString(u"HH:mm:ss")).set(make_sql::date, now.date());
    if (alias)
        row.set(view_name, *alias);
    old ? generated.update(*old, row) : void(generated.append(row));
}

} // namespace

// The alias is the table's file name without its folder and last suffix, so SONG.DBF gives SONG.
void make_sql_for_shipping(Station& station, const LocalTable& table, const QString& target) {
    store(station, target, program_text(table.structure(), target, 3, "nhnd"),
          QFileInfo(table.path()).completeBaseName());
}

void make_sql1(Station& station, const LocalTable& table, const QString& target, const QString& connection) {
    // Without an alias, a row stored earlier keeps the one it has, and a new row keeps a blank
    // one.
    store(station, target, program_text(table.structure(), target, 3, connection), std::nullopt);
}

void make2_sql(Station& station, const Row& record, const QString& target) {
    // The names are checked while the text is being built, before the file is touched. The file is
    // written ahead of the insert, so it is there even when the server refuses the record.
    write_file(station.folder.path("REPORT2.PRG"), to_codepage(program_text(record.structure(), target, 4, "nhnd")));
    insert_record(station.nhnd, record, target);
}

void inp_chogi(Station& station, LocalTable& table, int recno, const QString& D_fiLENAME) {
    require_plain_name(D_fiLENAME, make_sql::file_name.width()); // A name, not a path that leads out of the folder.
    const Row before = record_at(table, recno);
    const QDate today = station.clock.today();
    Row after = before;
    QString program;
    for (const Field& field : table.structure().fields()) {
        // One step sets the value and writes its line, so that the record and the program cover
        // the same fields.
        const auto assign = [&](const Value& value, const QString& written) {
            after.set_value(field, value);
            program += field.name() + " = " + written + u'\r';
        };
        // Only fields that still hold their type's blank value get a default; filled ones appear
        // nowhere in the program.
        if (before.value(field) != field.blank())
            continue;
        // An empty text field NAME gives the line NAME = ' ', and an empty number CODE gives CODE
        // = 0. A field of a type not named here is left as it is and gets no line.
        if (field.type() == Type::Text)
            assign(QString(" "), "' '");
        else if (field.type() == Type::Number)
            assign(Decimal(), "0");
        else if (field.type() == Type::Date)
            assign(today, date_text(today));
        else if (field.type() == Type::DateTime)
            assign(today.startOfDay(), date_text(today));
    }
    // The file comes first: if writing it throws, the record has not been changed.
    write_file(station.folder.path(D_fiLENAME + "_T1.PRG"), to_codepage(program + "\r\r\r"));
    table.update(before, after);
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// order here is also the column order of the insert in report2().
const Structure& older_ticket_columns() {
    const auto text = [](std::string_view name) { return Text(name, 254); }; // Passed on as the record has it.
    static const Structure columns{Date("YDATE"),
                                   Number("CODE", 2),
                                   Number("CONO", 4),
                                   Number("SONO", 4),
                                   text("SCODE"),
                                   text("SAHO"),
                                   text("HCODE"),
                                   text("HYUN"),
                                   text("HTEL"),
                                   text("BCODE"),
                                   text("BHAP"),
                                   text("BNO"),
                                   text("HONHWA"),
                                   text("KS"),
                                   Number("HON", 1),
                                   Date("SODATE"),
                                   text("SOTIME"),
                                   text("CNO"),
                                   text("NAME"),
                                   text("CELLPHONE"),
                                   text("F_CARNO"),
                                   Amount("LUBE", 5, 2),
                                   Amount("YE", 6, 2),
                                   Number("NUGE1", 4),
                                   Amount("NUGE2", 7, 2),
                                   Number("CHEK", 1),
                                   text("CHEK_CONT"),
                                   text("DANGA"),
                                   text("MG"),
                                   text("MOLTAL"),
                                   text("M_BCODE"),
                                   text("M_BHAP"),
                                   Amount("M_LUBE", 4, 2),
                                   Amount("MOLLUBE", 5, 2),
                                   text("GNO"),
                                   text("GOL"),
                                   text("SNO"),
                                   text("SIMEN"),
                                   Number("FLY", 3),
                                   Number("SLAG", 3),
                                   Number("SC", 3),
                                   Number("SILC", 3),
                                   Number("PRT", 1),
                                   text("S_GER"),
                                   text("S_HYUN"),
                                   text("S_TEL"),
                                   text("TASUL_CD"),
                                   text("TASUL_NM"),
                                   text("I_SCODE"),
                                   Date("I_DATE"),
                                   Number("I_SEQ", 3),
                                   text("JAGUP"),
                                   text("CHKMAN"),
                                   text("H_TEL"),
                                   text("TIME")};
    return columns;
}

void report2(Station& station, const Row& record) {
    const Structure& columns = older_ticket_columns();
    // Copying into a row of these columns leaves out whatever else the record has, so the
    // statement names these columns and no others.
    insert_record(station.nhnd, Row(columns).copy(record, columns.fields()), "SONGJANG");
}

Row record_at(const LocalTable& table, int recno) {
    if (const std::optional<Row> record = table.find_key({Decimal(recno)}))
        return *record;
    // The path is appended after arg() has done its work, so a percent sign in it is not taken for
    // a place marker.
    throw Error(Error::RowGone, QString("%1번 레코드가 없습니다: ").arg(recno) + table.path(), "레코드 찾기");
}

} // namespace remicon
