#include "platform/table/dbf_file.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

#include <QtEndian>

namespace remicon {
namespace {

// The header and each field description take 32 bytes; numbers in them are little-endian.
constexpr int entry_size = 32;
constexpr int longest_name = 10;
constexpr char plain_version = 0x03;
constexpr char extended_version = 0x30; // Needed for memo and date-time fields.
constexpr int extended_header_tail = 263;
constexpr char codepage_949 = 0x79;
constexpr char end_of_header = 0x0D;
constexpr char end_of_file = 0x1A;

struct Kind {
    char letter;
    Type type;
    int fixed_size; ///< 0 where the field chooses.
};
// The first of each type is the one that we write.
constexpr Kind kinds[] = {{'C', Type::Text, 0},    {'N', Type::Number, 0}, {'D', Type::Date, 8},
                          {'L', Type::Logical, 1}, {'M', Type::Memo, 4},   {'T', Type::DateTime, 8},
                          {'F', Type::Number, 0},  {'I', Type::Number, 4}};

QByteArray little_endian(quint32 number) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// A memo field holds its text's block number: in four bytes, or as ten digits.
QByteArray memo_pointer(quint32 block, int size) {
    return size == 4 ? little_endian(block) : (block ? QByteArray::number(block) : QByteArray()).rightJustified(size);
}

quint32 memo_block(QByteArrayView pointer) {
    if (pointer.size() != 4)
        return pointer.toByteArray().replace('\0', ' ').trimmed().toUInt();
    return pointer.startsWith("    ") ? 0 : qFromLittleEndian<quint32>(pointer.data());
}

QByteArray description_of(const Field& field, int offset) {
    const Kind& kind = *std::ranges::find(kinds, field.type(), &Kind::type);
    const int size = kind.fixed_size ? kind.fixed_size : field.width();
    const QByteArray name = to_codepage(field.name().toUpper());
    const bool bad_decimals = field.decimals() < 0 || (field.decimals() > 0 && field.decimals() > size - 2);
    if (name.isEmpty() || name.size() > longest_name || !encodable(field.name()) || size < 1 ||
        size > (field.type() == Type::Number ? 20 : 254) || bad_decimals)
        throw Error(Error::BadValue, "항목의 이름이나 길이가 올바르지 않습니다: " + field.name(), "테이블 만들기");
    return (name.leftJustified(11, '\0') + kind.letter + little_endian(offset) + char(size) + char(field.decimals()))
        .leftJustified(entry_size, '\0');
}

} // namespace

DbfFile::DbfFile(const QString& path) : m_path(path), m_bytes(read_file(path)), m_memos(path) {
    read_header();
}

DbfFile::DbfFile(const QString& path, const Structure& structure)
    : m_path(path), m_bytes(entry_size, '\0'), m_memos(path) {
    bool has_memo = false, extended = false;
    int record_size = 1;
    for (int position = 0; const Field& field : structure.fields()) {
        if (structure.position(field) != position++)
            throw Error(Error::BadValue, "같은 이름의 항목이 둘 있습니다: " + field.name(), "테이블 만들기");
        const QByteArray description = description_of(field, record_size);
        m_bytes += description;
        record_size += quint8(description[16]);
        has_memo = has_memo || field.type() == Type::Memo;
        extended = extended || has_memo || field.type() == Type::DateTime;
    }
    if (structure.size() < 1 || structure.size() > 255)
        throw Error(Error::BadValue, "테이블의 항목은 1개에서 255개까지입니다.", "테이블 만들기");
    m_bytes += end_of_header + QByteArray(extended ? extended_header_tail : 0, '\0');
    m_bytes[0] = extended ? extended_version : plain_version;
    qToLittleEndian(static_cast<quint16>(m_bytes.size()), m_bytes.data() + 8);
    qToLittleEndian(static_cast<quint16>(record_size), m_bytes.data() + 10);
    m_bytes[28] = has_memo ? 0x02 : 0x00;
    m_bytes[29] = codepage_949;
    read_header();
    if (has_memo)
        m_memos.add({}); // Other readers want the memo file even while it is empty.
}

void DbfFile::read_header() {
    if (m_bytes.size() < entry_size || !QByteArray("\x03\x30\x31\xF5").contains(m_bytes[0]))
        damaged("DBF 형식이 아닙니다");
    const qint64 count = qFromLittleEndian<quint32>(m_bytes.constData() + 4);
    m_header_size = qFromLittleEndian<quint16>(m_bytes.constData() + 8);
    m_record_size = qFromLittleEndian<quint16>(m_bytes.constData() + 10);
    if (m_header_size + count * m_record_size > m_bytes.size())
        damaged("파일의 끝이 잘렸습니다");

    Fields fields;
    int offset = 1;
    for (int at = entry_size; at + entry_size < m_header_size && m_bytes[at] != end_of_header; at += entry_size) {
        const QString name = from_codepage(m_bytes.mid(at, longest_name).split('\0').first()).trimmed();
        const int size = quint8(m_bytes[at + 16]), decimals = quint8(m_bytes[at + 17]);
        const Kind* kind = std::ranges::find(kinds, m_bytes.at(at + 11), &Kind::letter);
        if (kind == std::end(kinds) || name.isEmpty() || size == 0 ||
            (kind->fixed_size && size != kind->fixed_size && !(kind->type == Type::Memo && size == 10)))
            damaged("알 수 없는 항목이 있습니다");
        fields.push_back(Field::named(name, kind->type, kind->letter == 'I' ? 9 : size,
                                      kind->type == Type::Number && decimals < size ? decimals : 0));
        m_columns.push_back({kind->letter, offset, size});
        offset += size;
    }
    if (fields.empty() || offset != m_record_size)
        damaged("머리 부분이 손상되었습니다");
    m_structure = Structure(std::move(fields));
    m_count = static_cast<int>(count);
    m_bytes.truncate(m_header_size + count * m_record_size);
}

char* DbfFile::record(int recno) {
    if (recno < 1 || recno > m_count)
        throw Error(Error::RowGone, "없는 레코드입니다: " + m_path, "자료 고치기");
    return m_bytes.data() + m_header_size + qint64(recno - 1) * m_record_size;
}

Rows DbfFile::rows() {
    Rows rows;
    for (int recno = 1; recno <= m_count; ++recno) {
        const char* bytes = record(recno);
        std::vector<Value> values;
        for (int position = 0; const Column& column : m_columns)
            values.push_back(decode(m_structure.fields()[position++], column, {bytes + column.offset, column.size}));
        Row& row = rows.emplace_back(m_structure, std::move(values));
        row.recno = recno;
        row.deleted = bytes[0] == '*';
    }
    return rows;
}

Value DbfFile::decode(const Field& field, const Column& column, QByteArrayView bytes) {
    const auto ascii = [&] { return QString::fromLatin1(bytes).replace(u'\0', u' ').trimmed(); };
    switch (column.letter) {
    case 'C': // Other programs cut texts in the middle of a character.
        return trim_right(from_codepage(bytes).replace(u'\0', u' ').replace(QChar::ReplacementCharacter, u' '));
    case 'I':
        return Decimal(qFromLittleEndian<qint32>(bytes.data()));
    case 'D':
        return parse_date(ascii());
    case 'L':
        return QByteArray("TtYy").contains(bytes[0]);
    case 'M':
        return m_memos.text(memo_block(bytes));
    case 'T': {
        const auto day = qFromLittleEndian<qint32>(bytes.data()), time = qFromLittleEndian<qint32>(bytes.data() + 4);
        const QDate date = QDate::fromJulianDay(day);
        const bool real = date.year() >= 1 && date.year() <= 9999;
        return real ? QDateTime(date, QTime::fromMSecsSinceStartOfDay(time)) : QDateTime();
    }
    default:
        if (const std::optional<Value> number = field.parse(ascii().remove(u'*')))
            return *number;
        damaged("숫자 항목 " + field.name() + "의 값을 읽을 수 없습니다");
    }
}

QByteArray DbfFile::encode(const Field& field, const Column& column, const Value& value) {
    if (const auto* text = std::get_if<QString>(&value); text && !encodable(*text))
        throw Error(Error::BadValue, "저장할 수 없는 문자가 있습니다: " + *text, field.name() + " 저장");
    switch (column.letter) {
    case 'C':
        return to_codepage(pad_right(std::get<QString>(value), column.size));
    case 'I':
        return little_endian(static_cast<quint32>(std::get<Decimal>(value).whole()));
    case 'D':
        return std::get<QDate>(value).toString(u"yyyyMMdd").toLatin1().leftJustified(column.size, ' ', true);
    case 'L':
        return std::get<bool>(value) ? "T" : "F";
    case 'M':
        return memo_pointer(m_memos.add(std::get<QString>(value)), column.size);
    case 'T': {
        const auto& moment = std::get<QDateTime>(value);
        if (!moment.isValid())
            return QByteArray(column.size, '\0');
        return little_endian(static_cast<quint32>(moment.date().toJulianDay())) +
               little_endian(moment.time().msecsSinceStartOfDay());
    }
    default:
        return std::get<Decimal>(value).text(field.decimals()).toLatin1().rightJustified(column.size);
    }
}

void DbfFile::put(int recno, const Field& field, const Value& value) {
    const int position = m_structure.position(field);
    const Field& stored = m_structure.fields()[position];
    const Column& column = m_columns[position];
    std::ranges::copy(encode(stored, column, stored.fit(value)), record(recno) + column.offset);
}

void DbfFile::set_deleted(int recno, bool deleted) {
    *record(recno) = deleted ? '*' : ' ';
}

int DbfFile::append(const Row& row) {
    const Row whole = Row(m_structure).copy_shared(row);
    m_bytes.append(m_record_size, ' ');
    ++m_count;
    for (const Field& field : m_structure.fields())
        put(m_count, field, whole.value(field));
    set_deleted(m_count, row.deleted);
    return m_count;
}

void DbfFile::pack() {
    QByteArray kept = m_bytes.first(m_header_size);
    for (int recno = 1; recno <= m_count; ++recno)
        if (*record(recno) != '*')
            kept.append(record(recno), m_record_size);
    m_bytes = kept;
    m_count = static_cast<int>((m_bytes.size() - m_header_size) / m_record_size);
}

void DbfFile::clear() {
    m_bytes.truncate(m_header_size);
    m_count = 0;
}

void DbfFile::save(bool room_kept, std::source_location where) {
    const QDate today = QDate::currentDate();
    m_bytes[1] = char(today.year() - 1900);
    m_bytes[2] = char(today.month());
    m_bytes[3] = char(today.day());
    qToLittleEndian(static_cast<quint32>(m_count), m_bytes.data() + 4);
    m_memos.save(where);
    room_kept ? write_room_kept(m_path, m_bytes + end_of_file, where)
              : write_file(m_path, m_bytes + end_of_file, m_readers, where);
}

// Two files cannot be replaced at once. So the texts are copied to the end, then from there to the front, and then the
// end is cut off: after each write, the table on disk points at texts that are there.
void DbfFile::compact_memos() {
    if (std::ranges::find(m_columns, 'M', &Column::letter) == m_columns.end())
        return;
    const auto repoint = [this](const std::function<quint32(quint32)>& moved) {
        for (int recno = 1; recno <= m_count; ++recno) {
            for (const Column& column : m_columns) {
                char* pointer = record(recno) + column.offset;
                if (const quint32 block = column.letter == 'M' ? memo_block({pointer, column.size}) : 0)
                    std::ranges::copy(memo_pointer(moved(block), column.size), pointer);
            }
        }
        save();
    };
    const quint32 copies = m_memos.end();
    repoint([this](quint32 block) { return m_memos.add(m_memos.text(block)); });
    const quint32 shift = m_memos.copy_to_front(copies);
    repoint([shift](quint32 block) { return block - shift; });
    m_memos.cut_at(m_memos.end() - shift);
    m_memos.save();
}

void DbfFile::damaged(const QString& why) const {
    throw Error(Error::FileDamaged, "테이블을 읽을 수 없습니다: " + m_path + " (" + why + ")", "테이블 열기");
}

} // namespace remicon
