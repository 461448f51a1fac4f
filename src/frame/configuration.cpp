/*
 * Cuts the fixed-width start-up record into settings by byte position, and reads a settings row
 * from a local table. Com_Ini runs is_one before parse, because parse itself rejects nothing.
 */
#include "frame/configuration.h"

#include "platform/table/local_table.h"
#include "platform/text/codepage.h"
#include "schema/local.h"

#include <cctype>

namespace remicon {

Configuration Configuration::parse(const QByteArray& bytes, Role role) {
    // Positions count from 1, and widths count bytes before decoding: at(32, 4) takes indexes 31
    // to 34. Past the end it gives an empty string.
    const auto at = [&](int first, int width = 1) { return from_codepage(bytes.mid(first - 1, width)); };
    // For line(9) the port is position 9, the speed 10 to 14, then 15, 16 and 17. The use flag
    // stays empty here.
    const auto line = [&](int first) {
        return LineSettings{{}, at(first), at(first + 1, 5), at(first + 6), at(first + 7), at(first + 8)};
    };

    Configuration config;
    config.lpt = leading_number(at(3));
    config.drv = at(4);
    config.bpan = at(5);
    config.com1 = line(9);
    config.com2 = line(21);
    config.ram_d = at(30);
    config.company = leading_number(at(31));
    config.ch_zepo = at(32, 4);
    config.as_re = at(36);
    if (const QString letter = at(37).trimmed(); !letter.isEmpty())
        config.sha_d = letter + u':';
    config.t_majin = leading_number(at(38, 2));
    if (const QString name = at(40, 20).trimmed(); !name.isEmpty())
        config.def_dir = name + u'\\';

    // Positions 1 and 2 are line flags only for the console. For the other role both lines keep an
    // empty flag, so is_used() is false.
    if (role == Role::Console) {
        config.com1.use = at(1);
        config.com2.use = at(2);
    } else {
        config.config_hok = at(1);
        config.config_com = leading_number(at(2));
        config.id_chk = at(60, 15).trimmed();
        config.pw_chk = at(76, 10).trimmed();
    }
    return config;
}

bool Configuration::is_one(const QByteArray& bytes) {
    const QByteArray mode = bytes.mid(31, 4);
    // The mode comparison must come first: a match proves at least 35 bytes, which bytes.at()
    // needs.
    return (mode == "CHUL" || mode == "ZEPO") &&
           std::ranges::all_of(std::array{0, 1, 4}, [&](int at) { return std::isdigit(uchar(bytes.at(at))) != 0; });
}

Settings Settings::from(const Row& record) {
    const auto or_else = [&](const Text& field, const char* fallback) {
        return record[field].trimmed().isEmpty() ? fallback : record[field].trimmed();
    };
    return {.nname_tel = record[etc::name_tel].trimmed(),
            .eedit1 = record[etc::edit1],
            .yyejung = record[etc::yejung],
            .ddong = record[etc::dong],
            .prt_use = record[etc::prt_ini],
            .ffdrv_name = record[etc::fdrv_name],
            .ssdrv_name = record[etc::sdrv_name],
            .ff_dir = record[etc::f_dir],
            .ss_dir = record[etc::s_dir],
            .ccom_name = or_else(etc::com_name, "출하"),
            .ssha_name = or_else(etc::sha_name, "C")};
}

Settings read_settings(const Folder& folder, FileLock::Patience patience) {
    LocalTable table;
    table.open(folder.path(etc::file().path), LocalTable::Exclusive, patience);
    // An empty table gives a blank row: the Y flags read as no, and the two names take their
    // fallbacks.
    return Settings::from(table.empty() ? table.blank_row() : table.first());
}

} // namespace remicon
