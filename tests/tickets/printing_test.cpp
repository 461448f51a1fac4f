/*
 * Prints one fixed ticket as text, through the six layouts and along the three print routes.
 * fill_buffer puts the ticket into the station's print tables, and text_ticket or print_ticket
 * works from there, so it has to be called first. The text form is compared line by line, the
 * layouts by the words on the page, and the routes by where the output ends up.
 */
#include "platform/text/codepage.h"
#include "support/desk.h"
#include "support/panel.h"
#include "tickets/printing.h"
#include "tickets/text_ticket.h"

namespace remicon {
namespace {

using namespace print_buffer;

class Printing : public testing::Test {
protected:
    // The values are chosen to strain the columns: names that are too long, a quantity with two
    // decimals and a total above a thousand.
    Row ticket() {
        Row row(songjang::table().structure);
        row.set(CODE, 3).set(NUGE1, 12).set(CONO, 57).set(DATE, {2026, 3, 5}).set(TIME, "0945").set(BNO, "1");
        row.set(SAHO, "(주)한울종합건설").set(HYUN, "솔빛마을").set(S_HYUN, "103동").set(S_TEL, "031-555-0101");
        row.set(CNO, "8422").set(NAME, "이만복").set(LUBE, 5.75_m3).set(NUGE2, 1234.5_m3).set(BHAP, "25-024-12");
        row.set(MOLLUBE, 0.5_m3).set(M_BHAP, "  -1:3 몰탈").set(HONHWA, "고성능AE감수제");
        return row.set(GOL, "부순 굵은골재").set(SIMEN, "보통포틀랜드 1종 시멘트");
    }
    // Turns the two escape sequences into < and >, so the expected lines show where the wide print
    // is switched on and off.
    QStringList text_lines(const Row& row) {
        fill_buffer(station, 1, row, "1201");
        return from_codepage(text_ticket(station.song_prt.first(), station.hoching.first()))
            .replace("\x1BW1", "<")
            .replace("\x1BW0", ">")
            .split(u'\n');
    }

    // The order counts: console needs plant, and station refers into console. They are destroyed
    // in reverse.
    Dialogs dialogs;
    Plant plant{Backend::SQLite, Plant::Sample};
    Running<> console{plant};
    Station& station = console.station();
};

TEST_F(Printing, TheTextTicketIsExactToTheByte) {
    const auto _ = [](int count) { return QString(count, u' '); };
    // Lines that are not set below must be empty, and there must be 48 in all.
    QStringList expected(48);
    expected[0] = "><    >";
    expected[1] = "><    >" + _(38) + "< 3- 12>";
    expected[3] = ">" + _(39) + "<2026>  < 3>  < 5>";
    expected[5] = "><(주)한울종합건설" + _(14) + ">";
    expected[7] = ">" + _(27) + "<솔빛마을-103동" + _(17) + ">";
    expected[9] = ">" + _(30) + "<8422>      <이만복  >";
    expected[11] = ">" + _(35) + "<09>" + _(11) + "<45>";
    // The text ticket has one decimal, so 5.75 becomes 5.8. The layouts show 5.75.
    expected[14] = ">" + _(20) + "<    5.8>" + _(12) + "<1,234.5>";
    // The mix 25-024-12 is taken apart into 25㎜, 024MPa and 12㎝. 부순 굵은골재 needs 13 bytes in a
    // column of 12: the last character is dropped whole and a blank fills the gap, since half a
    // character would garble the line.
    expected[18] = ">     부순 굵은골 >  024MPa>   12㎝>      25㎜>       보통포틀랜드";
    expected[19] = ">" + _(51) + "  시멘트  ";
    expected[22] = ">     시멘트: 한울시멘트" + _(10) + "   굵은골재: 가람석산" + _(12);
    expected[23] = ">     잔골재: 누리골재" + _(12) + "   혼 화 제: 다온화학" + _(12);
    expected[24] = ">     기  타: >";
    expected[27] = ">" + _(47) + "<김출하  >";
    expected[35] = ">   (A밧차1201호 다음)   031-555-0101" + _(8);
    EXPECT_EQ(text_lines(ticket()), expected);

    // Against 25-024-12, a lower middle or last part is enough to have the name replaced, as is a
    // mortar mix.
    for (const char* weak : {"25-015-12", "25-024-10", "  -1:3"})
        EXPECT_THAT(text_lines(ticket().set(BHAP, weak)).mid(0, 2).join(""), Says("><XXXXXX>><비매품>")) << weak;
    EXPECT_THAT(text_lines(ticket().set(BHAP, "  -1:3"))[18], Says(">        몰  탈   >"));
    // An escape or line break inside a name becomes a blank, so a name cannot switch the print
    // mode or shift the lines. The result is still padded to 30 columns: 6 characters and 24
    // blanks.
    EXPECT_EQ(text_lines(ticket().set(SAHO, "a\x1BW1\nb"))[5], "><a W1 b" + _(24) + ">");
}

TEST_F(Printing, EachOfTheSixLayoutsShowsTheTicket) {
    for (const int digit : {1, 2, 3}) {
        for (const int layout : {0, 1}) {
            // The first digit picks the print table and the second is the ticket's PRT, which
            // gives song10 to song31.
            const QString name = QString("song%1%2").arg(digit).arg(layout);
            fill_buffer(station, digit, ticket().set(PRT, layout), "1201");
            print_ticket(station, digit, PrintRoute::Reprint);
            EXPECT_EQ(printed(plant).last(), name);
            const QString text = last_printed_text(plant, name);
            for (const char* part : {"No.57", "2026년3월5일", "(주)한울종합건설", "8422(지원)", "5.75", "1,234.50",
                                     "24MPa", "4.5±1.5", "김출하"})
                EXPECT_THAT(text, Says(part));
            // Layouts ending in 1 leave this name off.
            EXPECT_EQ(text.contains("새솔레미콘"), layout == 0);
        }
    }
}

TEST_F(Printing, EachRouteFollowsThePrintSwitchAndThePrinterMode) {
    using enum PrintRoute;
    // With printing switched off, an automatic ticket yields a preview only if config.etc exists,
    // and a reprint yields nothing. A manual ticket ignores the switch in text mode, and otherwise
    // it is previewed.
    const struct {
        PrintRoute route;
        bool printing, text_mode, config_etc;
        QString result;
    } cases[] = {{Automatic, true, true, false, "text"},    {Automatic, true, false, false, "layout"},
                 {Automatic, false, true, true, "preview"}, {Automatic, false, false, false, ""},
                 {Reprint, false, true, true, ""},          {Manual, false, true, false, "text"},
                 {Manual, false, false, false, "preview"}};
    fill_buffer(station, 3, ticket(), {});
    for (const auto& each : cases) {
        const Folder& folder = station.folder;
        // Removed so that the text of an earlier case does not count for this one.
        QFile::remove(folder.path("lpt1.txt"));
        each.config_etc ? write_file(folder.path("config.etc"), {}) : void(QFile::remove(folder.path("config.etc")));
        station.송장인쇄 = each.printing;
        // The blanks after DOS are deliberate: the setting must be recognised with its padding.
        station.settings.prt_use = each.text_mode ? "DOS  " : "WIN";
        const qsizetype before = printed(plant).size();
        // The preview holds up print_ticket until it is closed, so its answer has to be queued
        // first.
        if (each.result == "preview")
            dialogs.form("preview", [](QWidget& form) {
                save_picture(&form, "preview");
                press(Qt::Key_Escape);
            });
        print_ticket(station, 3, each.route);
        // printed() grows over the cases, so only the difference belongs to this one.
        EXPECT_EQ(printed(plant).size() - before, each.result == "layout");
        ASSERT_EQ(folder.exists("lpt1.txt"), each.result == "text");
        if (each.result == "text") {
            EXPECT_EQ(read_file(folder.path("lpt1.txt")), read_file(folder.path("REPORT.txt")));
        }
    }
}

} // namespace
} // namespace remicon
