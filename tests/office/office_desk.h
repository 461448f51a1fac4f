#pragma once

#include "status/ui/status_form.h"
#include "support/desk.h"
#include "support/plant.h"

namespace remicon {

using L = QStringList;

/// An office station over a day small enough to work out by hand:
///   plan 1  30 m³  tickets 1 (6 m³, unit 1), 2 (5, unit 2, earlier), 3 (deleted), 4 (탕수, unit 2)
///   plan 2  10 m³  ticket 5 (1.5, mortar of unit 1)          plan 7  20 m³, nothing shipped, remark "완료"
///   the day before: plan 1, 8 m³, ticket 1 (9 m³, no unit)
class OfficeDesk {
public:
    explicit OfficeDesk(Backend backend = Backend::SQLite) : plant(backend) {
        plant.shipping.execute(
            "INSERT INTO yejung (DATE, CODE, SCODE, SAHO, HCODE, HYUN, BCODE, BHAP, YE, CH, JAN, H_TEL, REMK) VALUES "
            "('2026-03-05', 1, '100001', '한울건설', '0001', '아파트', '1001', '25-024-15', 30, 11, 19, '555-1', '완료'), "
            "('2026-03-05', 2, '100002', '가람토건', '0002', '창고', '1001', '25-024-15', 10, 1.5, 8.5, '555-2', ''), "
            "('2026-03-05', 7, '100002', '가람토건', '0003', '교량', '1001', '25-024-15', 20, 0, 20, '', '완료'), "
            "('2026-03-04', 1, '100001', '한울건설', '0001', '아파트', '1001', '25-024-15', 8, 9, -1, '', '')");
        plant.shipping.execute(
            "INSERT INTO songjang (DATE, CONO, CODE, SAHO, TIME, CNO, NAME, LUBE, BNO, CHEK, CHEK_CONT) VALUES "
            "('2026-03-05', 1, 1, '한울건설', '0830', '1234', '김기사', 6, '1', 0, ''), "
            "('2026-03-05', 2, 1, '한울건설', '0810', '5678', '박기사', 5, '2', 3, '수정'), "
            "('2026-03-05', 3, 1, '한울건설', '0840', '1234', '김기사', 6, '1', 1, '삭제'), "
            "('2026-03-05', 4, 1, '한울건설', '0850', '1234', '김기사', 6, '4', 5, '탕수'), "
            "('2026-03-05', 5, 2, '가람토건', '0900', '5678', '박기사', 1.5, '3', 0, ''), "
            "('2026-03-04', 1, 1, '한울건설', '1000', '1234', '김기사', 9, '', 0, '')");
        plant.shipping.execute(
            "INSERT INTO car (CNO, NAME) VALUES ('1234', '김기사'), ('5678', '박기사'), ('9012', '최기사')");
        plant.shipping.execute("INSERT INTO goljae (GNO, GOL) VALUES ('01', '부순골재')");
        plant.sales.execute("INSERT INTO vrel140 (D14_CODE, D14_NAME) VALUES ('1001', '25-024-15')");
    }

    void start() { office.emplace(plant, Role::Status); }
    StatusForm* form() const { return office->form(); }
    Station& station() { return office->station(); }
    Grid* grid(const QString& name) const { return find<Grid>(form(), name); }
    static L boxes(QObject* within, const L& names) {
        L texts;
        for (const QString& name : names)
            texts << shown(within, name);
        return texts;
    }
    /// Planned, shipped, remaining, rate and trips.
    QString totals() const {
        return boxes(form()->findChild<QWidget*>("figures"), {"text3", "text4", "text6", "text7", "text1"}).join(u'|');
    }
    /// As when the timer's interval has passed.
    void tick(const QString& timer = "TmrYejung") const { find<Timer>(form(), timer)->ticked.raise(); }
    void choose(const QString& item) const {
        auto* menu = find<Combo>(form(), "Combo1");
        ASSERT_GE(menu->findText(item), 0);
        menu->setCurrentText(item);
        emit menu->activated(menu->currentIndex());
    }

    Dialogs dialogs;
    Plant plant;
    std::optional<Running<StatusForm>> office;
};

} // namespace remicon
