/*
 * Holds a record as a list of values parallel to the fields of its structure. Fields are looked up
 * by id, which comes from the name, so rows of different tables can exchange values whatever their
 * field order. Copying goes through `set_value`, which fits the value to the receiving field.
 */
#include "platform/table/row.h"

#include "platform/base/error.h"

namespace remicon {

Fields operator+(Fields first, const Fields& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Structure::Structure(Fields fields) {
    auto shared = std::make_shared<Shared>();
    // Runs before the fields are moved away. `emplace` keeps the first entry, so a repeated name
    // leads to the first of its fields.
    for (int position = 0; const Field& field : fields)
        shared->positions.emplace(field.id(), position++);
    shared->fields = std::move(fields);
    m_shared = std::move(shared);
}

int Structure::position(const Field& field) const {
    const auto found = m_shared->positions.find(field.id());
    if (found == m_shared->positions.end())
        throw Error(Error::NoSuchField, "자료에 없는 항목입니다: " + field.name(), "항목 찾기");
    return found->second;
}

std::optional<Field> Structure::find(const QString& name) const {
    const Field wanted = Field::named(name);
    // Returns the structure's own field, with its real type and width; `wanted` carries just the
    // name.
    return has(wanted) ? std::optional(fields()[position(wanted)]) : std::nullopt;
}

Row::Row(Structure structure) : m_structure(std::move(structure)) {
    m_values.reserve(m_structure.size());
    for (const Field& field : m_structure.fields())
        m_values.push_back(field.blank());
}

Row::Row(Structure structure, std::vector<Value> values)
    : m_structure(std::move(structure)), m_values(std::move(values)) {
    // Checked in debug builds only; the caller must deliver one value per field.
    Q_ASSERT(std::ssize(m_values) == m_structure.size());
}

Row& Row::set_value(const Field& field, const Value& value) {
    const int position = m_structure.position(field);
    // Fits to the row's own field, not the caller's, whose width may differ. If `fit` throws, the
    // old value stays.
    m_values[position] = m_structure.fields()[position].fit(value);
    return *this;
}

Row& Row::copy(const Row& source, const Fields& fields) {
    // Not all or nothing: when a field is missing or does not fit, those before it have already
    // been copied.
    for (const Field& field : fields)
        set_value(field, source.value(field));
    return *this;
}

Row& Row::copy_shared(const Row& source) {
    // Compares the kinds of value, not the field types, so a memo can go into a text field and is
    // cut there. A number too wide for this row still throws.
    for (const Field& field : m_structure.fields())
        if (source.structure().has(field) && source.value(field).index() == value(field).index())
            set_value(field, source.value(field));
    return *this;
}

Fields Row::differences(const Row& other) const {
    Fields changed;
    // A field that `other` lacks is not reported. One that holds another type there counts as
    // different.
    for (const Field& field : m_structure.fields())
        if (other.structure().has(field) && other.value(field) != value(field))
            changed.push_back(field);
    return changed;
}

void Row::throw_wrong_type(const Field& field) {
    throw Error(Error::BadValue, "자료의 종류가 맞지 않습니다: " + field.name(), "값 읽기");
}

} // namespace remicon
