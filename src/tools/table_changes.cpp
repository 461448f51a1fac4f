/*
 * Carries rows from one table structure to another, for changing a table's fields, taking in rows
 * from elsewhere and copying to a new file, and also clears out deleted or all rows. converted()
 * is the shared step between field types, but its failures are treated differently: a change of
 * structure blanks the value and counts it for a warning, while an append throws. The new
 * structure, rows and warnings are returned together, so the caller can show the losses before
 * anything is replaced.
 */
#include "tools/table_changes.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/table/dbf_file.h"
#include "tools/names.h"

namespace remicon {
namespace {

// A DBF field descriptor has 11 bytes for the name, the last of them a zero.
constexpr int longest_field_name = 10;

/// In the type of `to`, but not yet cut to its size. Nothing when the value stands for none of that type.
std::optional<Value> converted(const Value& value, const Field& from, const Field& to) {
    if (value.index() == to.blank().index())
        return value;
    // Blank goes to blank directly, so an empty value is not taken for one that cannot be
    // converted.
    if (value == from.blank())
        return to.blank();
    if (from.type() == Type::Date && to.type() == Type::DateTime)
        return std::get<QDate>(value).startOfDay();
    if (from.type() == Type::DateTime && to.type() == Type::Date)
        return std::get<QDateTime>(value).date();
    // Other pairs go by way of the shown text: "12" in a text field becomes the number 12.
    return to.parse(from.show(value));
}

int count_filled(const Rows& rows, const Field& field) {
    return int(std::ranges::count_if(rows, [&](const Row& row) { return row.value(field) != field.blank(); }));
}

// Places before the point are compared apart from decimals. Going from width 6 with 2 decimals to
// width 6 with 3 is narrower, as 4 places before the point become 3.
bool is_narrower(const Field& to, const Field& from) {
    return to.decimals() < from.decimals() || to.width() - to.decimals() < from.width() - from.decimals();
}

/// Returns how many values did not come through whole.
int carry_over(const Rows& before, const Field& from, Rows& after, const Field& to) {
    int spoilt = 0;
    for (std::size_t index = 0; index < before.size(); ++index) {
        const Value& value = before[index].value(from);
        after[index].set_value(to, converted(value, from, to).value_or(to.blank()));
        // The stored value is converted back and compared with the original, which catches cut
        // texts as well as failed conversions. A time of 14:20 put into a date field comes back as
        // the start of the day and is counted; one that was already the start of the day is not.
        spoilt += converted(after[index].value(to), to, from) != value;
    }
    return spoilt;
}

} // namespace

Restructured Restructured::from(const LocalTable& table, const std::vector<NewField>& fields) {
    Fields wanted;
    for (const NewField& each : fields) {
        if (!each.from || each.from->name() != each.field.name()) // Another program may have allowed more.
            require_plain_name(each.field.name(), longest_field_name);
        wanted.push_back(each.field);
    }
    Restructured result{DbfFile(table.path(), wanted).structure()};

    const Rows& before = table.all_rows();
    // One new row for each old one, deleted ones included, so that carry_over() can pair them by
    // index.
    for (const Row& row : before)
        result.rows.emplace_back(result.structure).deleted = row.deleted;
    for (const Field& old : table.structure().fields()) {
        // The old field is recognised by its id, not its name, so a renamed field keeps its data.
        const auto heir = std::ranges::find_if(
            fields, [&](const NewField& each) { return each.from && each.from->id() == old.id(); });
        const int filled = count_filled(before, old);
        // An empty field has nothing to lose, so dropping or narrowing it gives no warning.
        if (filled == 0)
            continue;
        if (heir == fields.end()) {
            result.warnings << old.name() + QString(": 필드를 지웁니다. 자료 %1건이 없어집니다.").arg(filled);
            continue;
        }
        // The new structure was made from `fields` in order, so the position found there holds
        // here too.
        const Field& field = result.structure.fields()[heir - fields.begin()];
        const int spoilt = carry_over(before, old, result.rows, field);
        // Actual losses come first; the milder note is given only when all values fit and the type
        // is the same.
        if (spoilt > 0)
            result.warnings << old.name() + QString(": 자료 %1건이 잘리거나 바뀝니다.").arg(spoilt);
        else if (field.type() == old.type() && is_narrower(field, old))
            result.warnings << old.name() + ": 길이를 줄입니다. 지금 자료는 모두 들어갑니다.";
    }
    return result;
}

void append_matching(LocalTable& table, const Rows& rows) {
    // Rows are gathered here and appended together at the end, so a value that does not convert
    // throws before the table has changed.
    Rows matched;
    for (const Row& source : rows) {
        Row& row = matched.emplace_back(table.structure());
        row.deleted = source.deleted;
        for (const Field& from : source.structure().fields()) {
            const std::optional<Field> to = table.structure().find(from.name());
            // Fields without a namesake are passed over, and target fields that no source field
            // fills stay blank.
            if (!to)
                continue;
            const std::optional<Value> value = converted(source.value(from), from, *to);
            if (!value)
                throw Error(Error::BadValue,
                            "자료의 종류가 맞지 않습니다: " + from.name() + " = " + from.show(source.value(from)),
                            "옮겨오기");
            row.set_value(*to, *value);
        }
    }
    table.append_all(matched);
}

bool copy_table(const LocalTable& table, const Rows& rows, const QString& path,
                const std::function<bool()>& may_replace) {
    const auto refuse = [&](const QString& why) { throw Error(Error::BadValue, why + "\r" + path, "복사"); };
    const auto is_table_name = [](const QString& name) { return QFileInfo(name).suffix().toUpper() == "DBF"; };
    // A link to a file that is not there yet leads to the new file, which must be named as a table too.
    const QString target = real_path(path);
    if (!is_table_name(path) || (!QFileInfo::exists(target) && !is_table_name(target)))
        refuse("복사는 확장자가 DBF 인 새 테이블 파일로만 합니다.");
    // Both paths are resolved first, so a link to the open table is recognised as that table.
    if (target == real_path(table.path()))
        refuse("지금 열려 있는 테이블에는 복사할 수 없습니다. 다른 이름을 주십시오.");
    const QFileInfo existing(target);
    // The name alone is not enough for an existing file: it must also open as a table before it
    // may be replaced.
    if (existing.exists() && (!existing.isFile() || failure_of([&] { (void)DbfFile(target); })))
        refuse("테이블 파일이 아니므로 바꾸지 않습니다. 다른 이름을 주십시오.");
    if (existing.exists()) {
        // A table that a station or another tool has open keeps its lock, and the copy is refused as in use.
        (void)FileLock(target, FileLock::Exclusive, FileLock::AtOnce);
        // Asked only after all refusals, so the operator is not asked about a copy that is already
        // ruled out. False means just that the operator declined; other failures are thrown.
        if (!may_replace())
            return false;
    }
    LocalTable::create(target, table.structure(), rows, readers_of(table.path())); // A secret stays its owner's.
    return true;
}

// Packing comes first, so that the memo texts of the deleted rows are no longer in use when the
// memo file is compacted.
void purge(LocalTable& table) {
    table.pack();
    DbfFile(table.path()).compact_memos();
}

void zap(LocalTable& table) {
    // Rewriting with no rows empties the table but keeps its fields; after that no memo text is in
    // use.
    table.rewrite({});
    DbfFile(table.path()).compact_memos();
}

} // namespace remicon
