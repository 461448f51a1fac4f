#include "code_desk.h"
#include "platform/system/files.h"

#include <QElapsedTimer>

#include <thread>

namespace remicon {
namespace {

using enum CodeTable;

class CodeForms : public testing::Test, public CodeDesk {};

class StoredCodes : public OnBothDatabases, public CodeDesk {
protected:
    StoredCodes() : CodeDesk(GetParam()) {}
};
ON_BOTH_DATABASES(StoredCodes);

TEST_F(CodeForms, EachOpensOnItsCodeAndReturnsTheRowBelow) {
    const struct {
        CodeTable table;
        PickRequest request;
        QString title, marker, picked;
    } cases[] = {{Mixes, {.LOOK_CODE = "2"}, "배합 선택", "BAEHAP.$$$", "2002"},
                 {Mixes, {.LOOK_CODE = "1:3", .parameter = "1:3"}, "배합 선택", "BAEHAP.$$$", "9003"},
                 {Aggregates, {.LOOK_CODE = "강자갈"}, "골재 선택", "", "02"},
                 {Cements, {.LOOK_CODE = "2"}, "시멘트 선택", "", "03"},
                 {Admixtures, {}, "혼화제 선택", "", "02"},
                 {Customers, {.LOOK_CODE = "0004"}, "거래처 선택", "GER.$$$", "100005"},
                 {Sites, {.LOOK_CODE = "0011", .parameter = "100001"}, "현장 선택", "HYUN.$$$", "0008"},
                 {Sites, {}, "현장 선택", "HYUN.$$$", "0009"},
                 {Vehicles, {.car_recno = 3}, "차량선택", "CAR.$$$", "2538"}};
    const auto markers = [&] { return QDir(station->folder.root()).entryList({"*.$$$"}); };
    const L before = markers();
    for (const auto& each : cases) {
        const std::optional<Row> pick = open(each.table, each.request, [&] {
            EXPECT_EQ(box("label1"), each.title);
            EXPECT_EQ(station.form()->isEnabled(), each.table == Cements);
            EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), each.table != Vehicles);
            EXPECT_EQ(markers().size(), before.size() + !each.marker.isEmpty());
            if (!each.marker.isEmpty()) {
                EXPECT_EQ(read_file(station->folder.path(each.marker)), "Ye_R");
            }
            if (each.table == Customers || each.table == Sites)
                press(Qt::Key_Tab);
            save_picture(form, form->objectName());
            press(Qt::Key_Down);
            press(Qt::Key_Right);
            type("7\n"); // Select mode takes no typing.
        });
        const CodeList list(station.station(), each.table);
        EXPECT_EQ(pick.value()[list.code], each.picked);
        EXPECT_EQ(list.view.current().value()[list.code], each.picked);
        EXPECT_TRUE(station.form()->isEnabled());
        EXPECT_EQ(markers(), before);
    }
    EXPECT_EQ(station->carriers.ssno, "") << "a plain picker carries nothing";
    open(Cements, {Head::PlanPanel, "02"}, [] { type("\n"); });
    EXPECT_EQ(station->carriers.ssno, "02");
    EXPECT_EQ(station->carriers.sslag, 35);
}

TEST_F(CodeForms, EscClosesOnlyWhenTheCodeIsListed) {
    EXPECT_FALSE(open(Mixes, {.LOOK_CODE = "90"}, [] { press(Qt::Key_Escape); }));
    EXPECT_TRUE(open(Sites, {Head::Caller, "0002", true, "100001"}, [&] {
        focus(grid);
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        EXPECT_EQ((L{current(), box("label1"), box("_command3")}), (L{"0008", "현장 선택", "수정"}));
        type("\n");
    }));
    plant.shipping.execute("DELETE FROM goljae");
    EXPECT_EQ(open(Aggregates, {}, [] { type("\n"); }).value()[goljae::GNO], "");
}

TEST_F(CodeForms, TheFrameKeysSwitchModesAndMoveTheFocus) {
    manage(Customers, [&] {
        auto& frame = static_cast<CodeForm&>(*form);
        L reached;
        using enum CodeForm::FrameKey;
        for (const auto key : {F3, F4, Ins, Enter}) {
            frame.gkey_chk(key);
            reached << focused();
        }
        EXPECT_EQ(reached, (L{"text1", "거래처명1", "grid1", "grid1"}));
        save_picture(form, "ger_manage");
        push("_command2"); // This form's button deletes nothing.
        focus(grid);
        press(Qt::Key_F2);
        EXPECT_EQ((L{box("label1"), box("_command3")}), (L{"거래처 선택", "수정"}));
        push("_command3");
        EXPECT_EQ((L{box("label1"), box("_command3")}), (L{"거래처 관리", "선택"}));
        for (const bool on : {true, false}) {
            click(find(form, "label1"), Click::Double);
            EXPECT_EQ(station->shows_deleted(), on);
        }
    });
}

TEST_F(CodeForms, CodesAreProposedByEachTablesRuleAndNeverWrap) {
    const struct {
        CodeTable table;
        L codes;
        QString typed, shown, refusal = {};
    } cases[] = {{Mixes, {"2001", "2010", "3050"}, "2xx", "2011"},
                 {Mixes, {"2001"}, "0", "0001"},
                 {Mixes, {"2999"}, "2", "2", codes_are_used_up},
                 {Aggregates, {}, "", "01"},
                 {Aggregates, {"09"}, "", "10"},
                 {Aggregates, {"9", "10"}, "", "11"},
                 {Aggregates, {"99"}, "", "", codes_are_used_up},
                 {Aggregates, {"10"}, "1", "1", code_is_taken},
                 {Cements, {"05"}, "5", "5", code_is_taken},
                 {Customers, {"10999", "200001"}, "1", "11000"},
                 {Customers, {"100001"}, "2", "200001"},
                 {Customers, {"199999"}, "1", "1", codes_are_used_up},
                 {Customers, {}, "", "", class_digit_wanted},
                 {Sites, {}, "", "0001"},
                 {Sites, {"0123"}, "", "0124"},
                 {Sites, {"9999"}, "", "", codes_are_used_up},
                 {Vehicles, {"1234"}, "12", "12", code_is_taken},
                 {Vehicles, {"1234"}, "34", "34"}};
    for (const auto& each : cases) {
        CodeList list(station.station(), each.table);
        list.view.database().execute("DELETE FROM " + list.view.table().name);
        for (const QString& code : each.codes)
            ASSERT_TRUE(list.add(list.new_row(code, "x")));
        const CodeTest test = list.test_code(each.typed);
        EXPECT_EQ((L{test.code, test.refusal}), (L{each.shown, each.refusal})) << each.codes.join(u',').toStdString();
    }
}

TEST_P(StoredCodes, EachFormAddsARow) {
    const struct {
        CodeTable table;
        QString typed, name, stored, next;
    } cases[] = {{Mixes, "9", "  -1:4", "9004|  -1:4", ""},
                 {Aggregates, "", " 똠'100%", "04|똠'100%", "05"},
                 {Cements, "7", "가나다라마바사아자차카타파", "07|가나다라마바사아자차카타", "08"},
                 {Admixtures, "7", "유동화제", "7|유동화제", ""},
                 {Customers, "2", "O'Neil 건설", "200004|O'Neil 건설", "2"},
                 {Sites, "", "새 현장", "0013|새 현장", "0014"},
                 {Vehicles, "7777", "홍길동", "7777|홍길동", ""}};
    for (const auto& each : cases) {
        const CodeList list(station.station(), each.table);
        manage(each.table, [&] {
            type_into(form, "text3", each.typed + "\n" + each.name + "\n\n");
            EXPECT_EQ((L{current(), box("text3"), box("text4")}), (L{each.stored.section(u'|', 0, 0), each.next, ""}));
        });
        EXPECT_THAT(lines_of(list.view.database().fetch(list.view.table()), {list.code, list.name}),
                    testing::Contains(each.stored));
    }
    EXPECT_EQ(station->carriers.ggno, "");
}

TEST_P(StoredCodes, ATakenCodeIsNeverStored) {
    manage(Aggregates, [&] {
        dialogs.ok(code_is_taken).ok("추가할 골재 입력해주세요!!!");
        type_into(form, "text3", "02\n\n\n");
        EXPECT_EQ(focused(), "text3");

        type_into(form, "text3", "\n늦은 골재\n");
        plant.shipping.execute("INSERT INTO goljae (GNO, GOL) VALUES ('04', '다른 곳')");
        dialogs.ok(code_is_taken);
        type("\n");
        type_into(form, "text3", "\n");
        EXPECT_EQ((L{box("text3"), box("text4")}), (L{"05", "늦은 골재"}));

        click_cell(grid, 0, 0);
        dialogs.ok(code_is_taken);
        type("03\n");
        click_cell(grid, 0, 0);
        type("08\n고친 골재\n");
        EXPECT_EQ(current(), "08");
    });
    EXPECT_EQ(lines_of(plant.shipping.fetch(goljae::table(), "1 = 1 ORDER BY GNO"), {goljae::GNO, goljae::GOL}),
              (L{"02|강자갈", "03|순환골재", "04|다른 곳", "08|고친 골재"}));

    manage(Customers, [&] {
        dialogs.ok("거래처 명을 입력 하십시요!!");
        type_into(form, "text3", "1\n\n\n");
        type("첫째\n\n");
        dialogs.ok("추가할 거래처 입력해주세요!!!"); // The bare class digit is no code.
        type_into(form, "text4", "둘째\n\n");
    });

    manage(Cements, [&] { // A code typed in place is stored as an add would store it.
        click_cell(grid, 0, 0);
        dialogs.ok(code_is_taken);
        type("2\n");
        click_cell(grid, 0, 0);
        type("7\n");
        EXPECT_EQ(current(), "07");
    });
    EXPECT_EQ(lines_of(plant.shipping.fetch(siment::table(), "1 = 1 ORDER BY SNO"), {siment::SNO}),
              (L{"02", "03", "07"}));
}

TEST(CodeRace, TwoStationsCannotBothAddEvenWithoutAUniqueKey) {
    CodeDesk desk(Backend::PostgreSQL);
    desk.plant.shipping.execute("DROP TABLE goljae");
    desk.plant.shipping.execute("CREATE TABLE goljae (GNO varchar(2), GOL varchar(25))");
    const auto add = [](Station& station) {
        CodeList list(station, Aggregates);
        return list.add(list.new_row("01", "골재"));
    };
    // The second station starts between the first one's test and its insert.
    std::thread other;
    std::atomic<bool> other_asks = false, other_added = false;
    desk.station->nhnd.about_to_run.on(desk.station.form(), [&](const QString& sql) {
        if (!sql.startsWith("INSERT"))
            return;
        other = std::thread([&] {
            Station office(Role::Status, desk.station->folder.root(), desk.plant.clock, desk.station->user,
                           desk.station->printer);
            office.nhnd.connect(office.source("shipping"));
            other_asks = true;
            other_added = add(office);
        });
        while (!other_asks)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    EXPECT_TRUE(add(desk.station.station()));
    other.join();
    EXPECT_FALSE(other_added);
}

TEST_P(StoredCodes, DeletingAsksAndWhatTheServerRefusesIsReported) {
    open(Vehicles, {.car_recno = 3}, [&] {
        push("_command2"); // Not in select mode.
        push("_command3");
        dialogs.no("자료를 지움니까?").yes("자료를 지움니까?");
        push("_command2");
        push("_command2");
        EXPECT_EQ(current(), "1315");

        plant.shipping.execute("DELETE FROM car WHERE CNO > '3000'");
        const FailingStatement no_delete(station->nhnd, 1, "DELETE"), no_insert(station->nhnd, 1, "INSERT");
        dialogs.yes("자료를 지움니까?").error("").error("");
        push("_command2");
        EXPECT_EQ(shown_rows(grid, {0}), (L{"1201", "1315", "2538"}));
        type_into(form, "text3", "7777\n홍길동\n\n");
        EXPECT_EQ(shown_rows(grid, {0}).size(), 3);
        EXPECT_EQ(box("text4"), "홍길동");
        press(Qt::Key_Escape);
    });
}

TEST_F(CodeForms, AfterARefusedAddDeleteActsInSelectModeAndTheFirstRowGivesWay) {
    open(Vehicles, {.car_recno = 1}, [&] {
        dialogs.ok("추가할 차량번호 입력해주세요!!!").yes("자료를 지움니까?");
        push("_command1");
        push("_command2");
        EXPECT_EQ((L{current(), box("label1"), box("_command3")}), (L{"1315", "차량선택", "선택"}));
        press(Qt::Key_Escape);
    });
    EXPECT_FALSE(plant.shipping.fetch(car::table(), "CNO = '1315'").empty());
    EXPECT_TRUE(plant.shipping.fetch(car::table(), "CNO = '1201'").empty());
}

TEST_F(CodeForms, VehiclesAreFoundByTheEndOfTheNumberOrTheStartOfTheName) {
    const std::optional<Row> pick = open(Vehicles, {}, [&] {
        type_into(form, "text1", "22\n");
        EXPECT_EQ((L{current(), focused()}), (L{"8422", "grid1"}));
        type_into(form, "text2", "박\n");
        EXPECT_EQ(current(), "5084");
        type_into(form, "text1", "0000\n");
        EXPECT_EQ(current(), "");
        type("\n");
    });
    EXPECT_EQ(pick.value()[car::NAME], "박정우");
}

TEST_F(CodeForms, TheSiteLimitHoldsUntilASortAndAgainAfterAnAdd) {
    open(Sites, {.parameter = "100002"}, [&] {
        EXPECT_EQ(shown_rows(grid, {0, 3}), (L{"0002|가람토건(주)", "0011|가람토건(주)"}));
        dialogs.ok(code_is_taken); // Another customer's site has it.
        type_into(form, "text3", "0001\n");
        click_header(grid, 3);
        EXPECT_EQ((L{shown_rows(grid, {3}).first(), current()}), (L{"(주)미르이앤씨", "0002"}));
        type_into(form, "text3", "\n새 현장\n\n");
        EXPECT_EQ(shown_rows(grid, {0}), (L{"0002", "0011", "0013"}));
        EXPECT_EQ(focused(), "text4");
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(station->im_hyun.size(), 13);
}

TEST_F(CodeForms, ASitesCustomerAndStaffComeFromLookUps) {
    const auto stored = [&] {
        return line_of(plant.sales.fetch(vrel165::table(), "D16_CODE = '0001'").front(),
                       {vrel165::D11_CODE, vrel165::D15_CODE, vrel165::D16_15NAME});
    };
    const auto take_second = [](QWidget& list) {
        save_picture(&list, list.objectName());
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
    };
    manage(Sites, [&] {
        click_cell(grid, 0, 2);
        type("100004\n\n03\n");
        EXPECT_EQ(stored(), "100004|03|최관급");
        click_cell(grid, 0, 2);
        dialogs.form("Ger_Search", take_second);
        type("새솔\n");
        EXPECT_EQ(shown_rows(grid, {2, 3}).first(), "200001|새솔시청 도로과");
        click_cell(grid, 0, 2);
        dialogs.form("Ger_Search", [](QWidget&) { press(Qt::Key_Escape); });
        type("없음\n\n01");
        dialogs.form("staff", take_second);
        press(Qt::Key_F5);
        EXPECT_EQ(stored(), "200001|02|이수금");
    });

    // A list that is closed untouched takes the row on which it opened: the site's own customer or member, else the
    // first by name.
    for (const auto& [held, taken] : {std::pair{"200001|02|이수금", "200001|02|이수금"},
                                      {"199999|77|퇴사자", "100005|01|박영업"},
                                      {"||", "100005|01|박영업"}}) {
        const QStringList values = QString(held).split(u'|');
        plant.sales.execute("UPDATE vrel165 SET D11_CODE = ?, D15_CODE = ?, D16_15NAME = ? WHERE D16_CODE = '0001'",
                            {values[0], values[1], values[2]});
        manage(Sites, [&] {
            for (const auto& [column, list] : {std::pair{4, "staff"}, {2, "Ger_Search"}}) {
                click_cell(grid, 0, column);
                dialogs.form(list, [](QWidget&) { press(Qt::Key_Escape); });
                press(Qt::Key_F5);
            }
            grid->set_current_column(0);
        });
        EXPECT_EQ(stored(), taken) << held;
    }
}

class OfficeCodeForms : public testing::Test, public CodeDesk {
protected:
    OfficeCodeForms() : CodeDesk(Backend::SQLite, Role::Status) {}
};

TEST_F(OfficeCodeForms, F2AndEnterInASitesCustomerCellTakeTheFirstCustomer) {
    plant.sales.execute("UPDATE vrel165 SET D11_CODE = '' WHERE D16_CODE = '0001'");
    manage(Sites, [&] {
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), "grid1");
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        dialogs.form("Ger_Search", [](QWidget&) { press(Qt::Key_Return); });
        press(Qt::Key_F2);
        EXPECT_EQ(shown_rows(grid, {0, 2, 3}).first(), "0001|100005|(주)미르이앤씨");
    });
    EXPECT_EQ(plant.sales.fetch(vrel165::table(), "D16_CODE = '0001'").front()[vrel165::D11_CODE], "100005");
}

TEST_F(CodeForms, APickIsWrittenBackByHeadStationAndIssueMode) {
    using namespace yejung;
    Running<> office(plant, Role::Status);
    const struct {
        CodeTable table;
        QString code;
        Fields fields;
        QString written;
    } picks[] = {{Customers, "200003", {SCODE, SAHO, S_TEL, S_GER}, "200003|온누리수도사업소|031-555-0203|조달"},
                 {Sites, "0012", {HCODE, HYUN, H_TEL}, "0012|느티교 재가설|010-5550-1012"},
                 {Aggregates, "03", {GNO, GOL}, "03|순환골재"},
                 {Cements, "02", {SNO, SIMEN, FLY, SLAG}, "02|고로슬래그 2종|0|35"}};
    for (Station* at : {&station.station(), &office.station()})
        for (const Head head : {Head::PlanRow, Head::Caller, Head::PlanPanel, Head::Nowhere})
            for (const bool issuing : {false, true})
                for (const auto& each : picks) {
                    const Row plan = at->chul_yejung.at(0), ticket = at->song3_prt.first();
                    const Key key = at->chul_yejung.key_of(plan);
                    const bool console = at->config.is_console();
                    at->modes.임의발행 = issuing;
                    write_back(*at, each.table, {.HEAD = head, .recpos = key},
                               CodeList(*at, each.table).view.find_key({each.code}).value());

                    const bool to_plan = !issuing && console && head == Head::PlanRow;
                    const bool to_ticket = issuing && head != Head::Nowhere;
                    const QString in_ticket = QString(each.written).remove(console ? "" : "010-5550-1012");
                    EXPECT_EQ(line_of(*plant.shipping.refetch(table(), plan), each.fields),
                              to_plan ? each.written : line_of(plan, each.fields));
                    EXPECT_EQ(line_of(at->song3_prt.first(), each.fields),
                              to_ticket ? in_ticket : line_of(ticket, each.fields));
                    at->chul_yejung.update(*at->chul_yejung.find_key(key), plan);
                    at->song3_prt.update(at->song3_prt.first(), ticket);
                }
}

// The times are printed and not judged: they depend on the machine's load and on the kind of build.
TEST(LongCodeLists, TenThousandRowsOpenAndScroll) {
    CodeDesk desk(Backend::PostgreSQL);
    for (const char* sql : {"DELETE FROM vrel110", "DELETE FROM vrel165", "DELETE FROM vrel140",
                            "INSERT INTO vrel110 (D11_CODE, D11_CNAME) SELECT 100000 + n, '거래처 ' || n "
                            "FROM generate_series(0, 9999) n",
                            "INSERT INTO vrel165 (D16_CODE, D16_CNAME, D11_CODE) SELECT lpad(n::text, 4, '0'), "
                            "'현장 ' || n, 100000 + n FROM generate_series(0, 9999) n",
                            "INSERT INTO vrel140 (D14_CODE, D14_NAME) SELECT lpad(n::text, 4, '0'), '25-024-15' "
                            "FROM generate_series(0, 9999) n"})
        desk.plant.sales.execute(sql);
    for (const CodeTable table : {Mixes, Customers, Sites, Mixes, Customers, Sites}) {
        QElapsedTimer clock;
        clock.start();
        const std::clock_t processor = std::clock();
        const std::optional<Row> last = desk.open(table, {}, [&] {
            const qint64 opening = clock.restart();
            const std::clock_t used = (std::clock() - processor) * 1000 / CLOCKS_PER_SEC;
            focus(desk.grid);
            for (int page = 0; page < 20; ++page)
                press(Qt::Key_PageDown);
            std::cout << desk.form->objectName().toStdString() << " opens in " << opening << " ms (" << used
                      << " ms of processor time); a page takes " << clock.elapsed() / 20 << " ms\n";
            press(Qt::Key_End, Qt::ControlModifier);
            type("\n");
        });
        EXPECT_TRUE(last.value()[CodeList(desk.station.station(), table).code].endsWith("9999"));
    }
}

} // namespace
} // namespace remicon
