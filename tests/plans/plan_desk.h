/*
 * Gives plan and order tests a small main form, two seeded databases and short ways to read boxes
 * and stored plans. A test builds a PlanDesk, which fills the tables, and then starts the program
 * on them with start() or running.emplace(). Until then form(), station() and panel() have nothing
 * to refer to. Expected dialogs are queued in dialogs before the key or click that opens them.
 */
#pragma once

#include "plans/ui/plan_work.h"
#include "platform/forms/layout.h"
#include "schema/sales.h"
#include "support/desk.h"
#include "support/plant.h"

namespace remicon {

using L = QStringList;

/// The least that a main form needs for plan work.
class PlanForm : public BareMainForm, public PlanHost {
public:
    // Members are initialised in the order of their declaration, so work is built before grid has
    // a value. PlanWork's constructor must therefore not call focus_plans() on its host.
    explicit PlanForm(Station& station) : BareMainForm(station), work(new PlanWork(station, *this)) {
        Down{work, grow(grid)}.fill(this);
        grid->bind(station.chul_yejung, {{"No", yejung::CODE}, {"거래처", yejung::SAHO}});
        work->float_panel(this, grid);
        work->float_order_panel(this, grid);
    }
    void focus_plans() override { focus(grid); }
    void plan_work_switched(bool on) override { calls << (on ? "on" : "off"); }
    void plan_saved() override { calls << "saved"; }
    void show_plan_message(const QString& text) override { show_message(text); }

    PlanWork* work;
    Grid* grid = new Grid("grid3");
    // What PlanWork told its host, in order, so that a test can compare the whole sequence.
    QStringList calls;
};

/// Plan work on 2026.03.05, a day without plans. Government order 2260101001 is for 100 m³, 2260101002 for 500.
class PlanDesk {
public:
    // Some rows are there for an edge: site 0004 has no owner, 2260101003 ran out the day before,
    // and two K17A rows share the number 1260101001. Changing a row here changes what many
    // expectations count.
    explicit PlanDesk(Backend backend = Backend::SQLite) : plant(backend) {
        for (
            const char* sql :
            {"INSERT INTO vrel110 (D11_CODE, D11_CNAME) VALUES ('100001', '한울건설'), ('100002', '가람토건'), "
             "('200001', '새솔시청')",
             "INSERT INTO vrel165 (D16_CODE, D16_CNAME, D16_TELE, D11_CODE) VALUES ('0001', '솔빛마을', '555-1', '100001'), "
             "('0002', '새솔로', '555-2', '200001'), ('0003', '물류센터', '555-3', '100002'), ('0004', '빈터', '', '')",
             "INSERT INTO vrel140 (D14_CODE, D14_NAME, HONHWA) VALUES ('1001', '25-024-15', 'AE제'), "
             "('2001', '25-021-12', '감수제')",
             "INSERT INTO K18A (D18_ORDER, D11_CODE, D11_CNAME, D16_CODE, D16_CNAME, D14_CODE, D14_NAME, D18_QTY, YE_DATE) "
             "VALUES ('2260101001', '200001', '새솔시청', '0002', '새솔로', '2001', '25-021-12', 100, '2026-03-05'), "
             "('2260101002', '200001', '새솔시청', '0002', '새솔로', '1001', '25-024-15', 500, '2026-12-31'), "
             "('2260101003', '200001', '새솔시청', '0002', '기한 지남', '1001', '25-024-15', 9, '2026-03-04')",
             "INSERT INTO K17A (D17_ORDER, D11_CODE, D11_CNAME, D16_CODE, D16_CNAME, D14_CODE, D14_NAME, YE_DATE) "
             "VALUES ('1260101001', '100001', '한울건설', '0001', '솔빛마을', '1001', '25-024-15', '2026-12-31'), "
             "('1260101001', '100001', '한울건설', '0004', '빈터', '2001', '25-021-12', '2026-12-31'), "
             "('1260101002', '100002', '가람토건', '0003', '물류센터', '1001', '25-024-15', '2026-12-31')"})
            plant.sales.execute(sql);
        plant.shipping.execute("INSERT INTO goljae (GNO, GOL) VALUES ('01', '부순골재')");
        plant.shipping.execute("INSERT INTO siment (SNO, SIMENT, FLY, SLAG) VALUES ('02', '고로슬래그', 10, 30)");
    }

    // The source is chosen before Check4 switches plan work on. A second call would end the
    // running program and start a new one on the same data.
    void start(int source = 3) {
        running.emplace(plant);
        click(find(form(), "Option" + QString::number(source)));
        click(find(form(), "Check4"));
    }
    PlanForm* form() const { return running->form(); }
    Station& station() { return running->station(); }
    QWidget* panel() const { return find(form(), "yej_input1"); }
    QString boxes(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names)
            texts << shown(panel(), name);
        return texts.join(u'|');
    }
    // Only clicks, so the answers to the questions that follow must already be queued.
    void save() const { click(find(panel(), "command2")); }
    // Reads the table and not the form, and shows the plans of 2026-03-05 alone, one line each in
    // order of CODE.
    QStringList plans(const Fields& fields) {
        return lines_of(plant.shipping.fetch(yejung::table(), "DATE = '2026-03-05' ORDER BY CODE"), fields);
    }

    Dialogs dialogs;
    Plant plant;
    // Declared last so that it is destroyed first, while the plant it runs on still exists.
    std::optional<Running<PlanForm>> running;
};

} // namespace remicon
