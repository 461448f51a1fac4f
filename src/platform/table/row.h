#pragma once

#include "platform/table/field.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace remicon {

using Fields = std::vector<Field>;
Fields operator+(Fields first, const Fields& second);

/// The fields of a table, in order. Cheap to copy.
class Structure {
public:
    Structure(Fields fields = {});
    Structure(std::initializer_list<Field> fields) : Structure(Fields(fields)) {}

    const Fields& fields() const { return m_shared->fields; }
    int size() const { return static_cast<int>(fields().size()); }
    bool has(const Field& field) const { return m_shared->positions.contains(field.id()); }
    /// Throws Error::NoSuchField.
    int position(const Field& field) const;
    std::optional<Field> find(const QString& name) const;

private:
    struct Shared {
        Fields fields;
        std::unordered_map<quint64, int> positions;
    };
    std::shared_ptr<const Shared> m_shared;
};

/// One record, as a value: changing it changes no table until it is handed to one.
class Row {
public:
    /// Every field blank.
    explicit Row(Structure structure = {});
    /// Values as a source delivered them, in field order; they are not cut to size.
    Row(Structure structure, std::vector<Value> values);

    template <TypedField F>
    typename F::value_type operator[](const F& field) const {
        if constexpr (std::is_same_v<typename F::value_type, int>)
            return static_cast<int>(as<Decimal>(field).whole());
        else
            return as<typename F::value_type>(field);
    }

    /// Cuts a text to the field, and throws Error::BadValue for a number that is too wide.
    template <TypedField F>
    Row& set(const F& field, const typename F::value_type& value) {
        if constexpr (std::is_same_v<typename F::value_type, int>)
            return set_value(field, Decimal(value));
        else
            return set_value(field, value);
    }

    const Value& value(const Field& field) const { return m_values[m_structure.position(field)]; }
    Row& set_value(const Field& field, const Value& value);
    /// Takes these fields from another row.
    Row& copy(const Row& source, const Fields& fields);
    /// Takes every field that both rows have under the same name and type.
    Row& copy_shared(const Row& source);

    const Structure& structure() const { return m_structure; }
    const std::vector<Value>& values() const { return m_values; }
    /// The fields whose values differ in `other`.
    Fields differences(const Row& other) const;

    int recno = 0;        ///< The record number in a local or computed table, from 1.
    bool deleted = false; ///< The deletion mark of a local table.

private:
    template <typename T>
    const T& as(const Field& field) const {
        const T* held = std::get_if<T>(&value(field));
        if (!held)
            throw_wrong_type(field);
        return *held;
    }
    [[noreturn]] static void throw_wrong_type(const Field& field);

    Structure m_structure;
    std::vector<Value> m_values;
};

using Rows = std::vector<Row>;

} // namespace remicon
