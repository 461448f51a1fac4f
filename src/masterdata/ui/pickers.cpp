/*
 * Opens the form that belongs to a code table, waits until it closes and hands back the picked
 * row. The forms defined here are thin: their constructors pass titles, masks and messages to
 * `CodeForm`, then call `lay_out` with columns, sortable columns and search boxes. Later behaviour
 * goes through virtual hooks: `find_start` chooses the first current row, `check_code` tests the
 * code box and `added` follows a new row.
 */
#include "masterdata/ui/pickers.h"

#include "frame/ui/search_boxes.h"
#include "masterdata/ui/site_form.h"
#include "schema/sales.h"

namespace remicon {
namespace {

class MixForm : public CodeForm {
public:
    MixForm(Station& station, QWidget* opener, const PickRequest& request)
        : CodeForm(station, opener, CodeTable::Mixes, request,
                   {"bhap", "배합관리", "배합 ", "배합코드", {}, "추가할 배합코드 입력해주세요!!!", {}, "BAEHAP.$$$"}) {
        using namespace vrel140;
        // Code order is set before the jump, so that codes with the same beginning stand together
        // around the found row.
        TextBox* number = number_search("XXXXX", [this](const QString& typed) {
            order_by_code();
            m_view.locate(begins_with(D14_CODE, typed));
            focus(m_grid);
        });
        m_name_search = (new TextBox("text2", 9, "99-XX-XXX"))->wide(100);
        lay_out({GridColumn{"코드", D14_CODE}.wide(64).editable(),
                 GridColumn{"규격명", D14_NAME}.stretching().editable(),
                 GridColumn{"혼화제", HONHWA}.stretching().editable()},
                {0, 1, 2},
                Across{labelled("찾는번호?", number), new Label("f3", "(F3)"), gap(12),
                       labelled("찾는규격?", m_name_search), new Label("f4", "(F4)"), stretch()});
        m_code->set_string("0");
    }

private:
    void find_start(const std::optional<Row>&) override {
        // A name fragment in `parameter` outranks `LOOK_CODE`, and the row that was current before
        // the call plays no part. If nothing matches, `go_to` falls back to the first mix.
        go_to(m_request.parameter.isEmpty() ? begins_with(m_list.code, m_request.LOOK_CODE.trimmed())
                                            : contains(m_list.name, m_request.parameter));
    }

    void check_code() override {
        // With a blank code box the check is skipped and the list keeps its row.
        if (m_code->string().trimmed().isEmpty())
            return;
        CodeForm::check_code();
        // Puts the list on its first row after a check, wherever the base check left it.
        m_view.go_first();
    }
};

/// Aggregates, cements and admixtures.
class MaterialForm : public CodeForm {
public:
    MaterialForm(Station& station, QWidget* opener, CodeTable table, const PickRequest& request)
        : CodeForm(station, opener, table, request, look_of(table)) {
        const QString kind = table == CodeTable::Aggregates ? "골 재 종 류"
                             : table == CodeTable::Cements  ? "시멘트종류"
                                                            : "혼화제종류";
        // `m_list` supplies the code and name fields of the table at hand, so these two columns
        // serve all three tables. Extra columns go behind them, which keeps 0 and 1 right as the
        // sortable columns below.
        std::vector columns{GridColumn{"코드", m_list.code, "99"}.wide(50).editable(),
                            GridColumn{kind, m_list.name}.stretching().editable()};
        if (table == CodeTable::Cements)
            for (const GridColumn& share : {GridColumn{"fly(%)", siment::FLY},
                                            {"slag(%)", siment::SLAG},
                                            {"S/C(%)", siment::SC},
                                            {"실리카흄(%)", siment::SILC}})
                columns.push_back(share.editable());
        if (table == CodeTable::Admixtures)
            columns.push_back(GridColumn{"비고", honhwa::REMK}.stretching().editable());
        lay_out(columns, {0, 1});
    }

private:
    // Static, because the constructor calls it for an argument of the base class, before this
    // object's own part exists. A table that is neither aggregates nor cements gets the look of
    // admixtures.
    static Look look_of(CodeTable table) {
        if (table == CodeTable::Aggregates)
            return {"gol", "골재관리", "골재 ", "골재코드", "99", "추가할 골재 입력해주세요!!!"};
        if (table == CodeTable::Cements)
            return {"siment", "시멘트관리", "시멘트 ", "시멘트코드", "99", "추가할 시멘트 입력해주세요!!!"};
        return {"honhwa", "혼화제 관리", "혼화제 ", "혼화제코드", "99", "추가할 혼화제를 입력해주세요!!!"};
    }

    void added(const Row&) override {
        if (m_list.table != CodeTable::Admixtures)
            check_code();
    }
};

class CustomerForm : public CodeForm {
public:
    CustomerForm(Station& station, QWidget* opener, const PickRequest& request)
        : CodeForm(station, opener, CodeTable::Customers, request,
                   {"ger", "거래처 관리", "거래처 ", "거래처코드", "999999", "추가할 거래처 입력해주세요!!!",
                    "거래처 명을 입력 하십시요!!", "GER.$$$", 700}) {
        using namespace vrel110;
        // The stored code is trimmed before the comparison, so blanks in front of it do not hide a
        // match: " 10012" is found by "100".
        TextBox* number = number_search("9999999", [this](const QString& typed) {
            order_by_code();
            m_view.locate([&](const Row& row) { return row[D11_CODE].trimmed().startsWith(typed); });
        });
        m_name_search = new 거래처명("거래처명1", m_grid);
        lay_out({GridColumn{"코드", D11_CODE, "999999"}.wide(66).editable(),
                 GridColumn{"거 래 처 명", D11_CNAME}.wide(220).stretching().editable(),
                 GridColumn{"전화번호", D11_TEL}.wide(120).editable(),
                 GridColumn{"비    고", D11_REMK}.stretching().editable()},
                {0, 1},
                Across{labelled("찾는번호?", number), gap(12), labelled("찾는업체?", m_name_search), stretch()});
        allow_close_box();
        offer_deleted_rows();
        start_in(m_name_search);
    }

private:
    // Leaves the first digit of the new code in the box, so the next add starts in the same class:
    // after "200013" it holds "2". That digit matters elsewhere, as `order_kind_of` tells private
    // from government customers by it.
    void added(const Row& customer) override { m_code->set_string(customer[m_list.code].left(1)); }
    /// Invoices hang on a customer, so this button never removes one.
    void delete_pushed() override {}
};

} // namespace

// The form is a temporary: its destructor has run by the time the caller gets the row, so whatever
// the form undoes on closing, such as the site filter, is already undone.
std::optional<Row> pick_code(Station& station, QWidget* opener, CodeTable table, const PickRequest& request) {
    switch (table) {
    case CodeTable::Mixes:
        return MixForm(station, opener, request).choose();
    case CodeTable::Customers:
        return CustomerForm(station, opener, request).choose();
    case CodeTable::Sites:
        return SiteForm(station, opener, request).choose();
    case CodeTable::Vehicles:
        throw Error(Error::Unexpected, "차량은 차량관리 화면에서 고릅니다.", "pick_code");
    default:
        return MaterialForm(station, opener, table, request).choose();
    }
}

} // namespace remicon
