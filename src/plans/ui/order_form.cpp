/*
 * Shows the order documents of the station's current customer and returns the row that the user
 * picks. `choose` filters the station's view, re-reads it and runs the form, while `pick` or
 * `escape` ends the run. The grid edits the orders directly, and a double-click replaces a
 * customer, site or mix from its code table. Since the view is shared, the filter set on opening
 * must be lifted on closing, which the destructor does.
 */
#include "plans/ui/order_form.h"

#include "masterdata/ui/pickers.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "schema/sales.h"

namespace remicon {
namespace {

using k17a::D11_CODE, k17a::D11_CNAME, k17a::D16_CODE, k17a::D16_CNAME, k17a::D14_CODE, k17a::D14_NAME, k17a::D15_NAME;

// These numbers must match the order of the first six entries in `order_columns`. The last two
// columns need no name, as no handler asks for them.
enum Column { CustomerCode, Customer, SiteCode, Site, MixCode, Mix };

// The number field is a parameter because it differs between the two kinds. Its column shows the
// number trimmed and is not editable.
std::vector<GridColumn> order_columns(const Text& number) {
    return {GridColumn{"코 드", D11_CODE}.wide(62).skipped().tip("추가 하려면 오른쪽 마우스를 클릭하세요"),
            GridColumn{"거 래 처 명", D11_CNAME}.wide(150).stretching().editable(),
            GridColumn{"코드", D16_CODE}.wide(48).editable(),
            GridColumn{"현 장 명", D16_CNAME}.wide(180).stretching().editable(),
            GridColumn{"코드", D14_CODE}.wide(54).editable(),
            GridColumn{"규 격 명", D14_NAME}.wide(100).editable(),
            GridColumn{"담당자", D15_NAME}.wide(72).editable(),
            GridColumn{"주문번호", number, {}, [number](const Row& row) { return row[number].trimmed(); }}.wide(96)};
}

class OrderForm : public Form {
public:
    OrderForm(Station& station, QWidget* opener, const OrderKind& kind, const QString& look_code)
        : Form(opener, kind.name, "거래처관리"), m_station(station), m_kind(kind), m_orders(station.*kind.list),
          LOOK_CODE(look_code.trimmed()) {
        lay_out();
        m_grid->key_pressed.on(this, [this](KeyPress& press) {
            const int column = m_grid->current_column();
            // Enter picks only if the cell's edit could be committed. After a failed commit the
            // key is already used up and the form stays open.
            if ((column == Customer || column == Site) && press.take(Qt::Key_Return) && m_grid->commit())
                pick();
        });
        m_grid->double_clicked.on(this, [this](int column) { correct(column); });
        m_grid->header_clicked.on(this, [this](int column) { m_orders.set_order({m_grid->column(column).field}); });
        m_grid->right_clicked.on(this, [this](int column) {
            if (column == CustomerCode)
                add_order();
        });
        escaped.on(this, [this] { escape(); });
        start_in(m_grid);
    }

    ~OrderForm() override {
        // The grid lets go of the view before the filter is lifted, so it does not react to the
        // wider list while closing.
        m_grid->unbind();
        m_orders.set_filter({});
    }

    std::optional<Row> choose() {
        // With no current customer the blank row's code serves as the filter. It is set before
        // `reread`, so that the starting row is sought among the rows left.
        const Row customer = m_station.im_ger.current().value_or(m_station.im_ger.blank_row());
        m_orders.set_filter(equals(D11_CODE, customer[D11_CODE]));
        reread();
        // The lock lasts until this method returns, and so covers the whole run of the form.
        const MainFormLock lock(m_station, !m_station.modes.any());
        run();
        return m_picked;
    }

private:
    void lay_out() {
        auto* pick_button = Button::with_icon("Command1", "close", "거래처 관리 나가기");
        auto* remove = new Button("Command2", "데이타 삭제");
        auto* add = new Button("Command3", "신규 데이타 입력");
        pick_button->pushed.on(this, [this] { pick(); });
        remove->pushed.on(this, [this] { delete_current(); });
        add->pushed.on(this, [this] { add_order(); });

        TextBox* number = (new TextBox("Text1", 6, "999999"))->tip("찾는번호의 일부 또는 전부를 입력 하십시오!!!");
        TextBox* name = (new TextBox("Text2", 30))->tip("찾는거래처명의 일부 또는 전부를 입력 하십시오!!!");
        // The number search runs when its box is left, the name search on Enter. The name field
        // comes from the kind: one searches customer names, the other site names.
        number->left.on(this, [=, this] { search(begins_with(D11_CODE, number->string().trimmed())); });
        name->key_pressed.on(this, [=, this](KeyPress& press) {
            if (press.take(Qt::Key_Return))
                search(contains(m_kind.searched_name, name->string().trimmed()));
        });

        m_grid->bind(m_orders, order_columns(m_kind.number));
        m_grid->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
        m_grid->show_record_marker();
        m_grid->set_row_colour([](const Row&, bool current) { return current ? colours::gold : colours::blue; });
        m_grid->set_current_column(Customer);
        // The number box sends the focus to the list, so it is the last stop: else Tab would never pass it.
        Down{Across{Label::title("Label1", m_kind.name + " 현황"), stretch(), pick_button}, grow(m_grid),
             new Label("note", "※ 주문서에 등록되어 있으나, 표시되지 않는 경우에는     \"단가 사용기한\" 일자를 확인 "
                               "하시기 바랍니다."),
             Across{add, remove, stretch(), labelled("찾는현장?", name), gap(12), labelled("찾는번호?", number)}}
            .fill(this);
        resize(860, 480);
    }

    void reread() {
        m_orders.set_order({D16_CNAME, D14_NAME});
        // The requery comes before the search for a row, which would otherwise look through the
        // old rows.
        m_orders.requery();
        // It opens on a row, so that Enter takes one at once; a search that finds nothing leaves none.
        if (!m_orders.locate(contains(D11_CODE, LOOK_CODE)))
            m_orders.go_first();
    }

    void go_to(const Predicate& wanted) {
        if (!m_orders.locate(wanted))
            m_orders.go(-1);
    }

    void search(const Predicate& wanted) {
        go_to(wanted);
        focus(m_grid);
    }

    void pick() {
        // Without a current row the form tells the user and still closes. The caller then gets
        // nothing, just as after Esc.
        m_picked = m_orders.current();
        if (!m_picked)
            tell(this, "데이타가 없습니다!!!");
        accept();
    }

    void escape() {
        // Esc closes the form only while the list holds an order whose customer code begins with
        // `LOOK_CODE`. Otherwise it stays open and, if no row is current, goes to the last one, so
        // that a pick has something to take.
        if (m_orders.find(begins_with(D11_CODE, LOOK_CODE)))
            reject();
        else if (!m_orders.current())
            m_orders.go_last();
    }

    // The customer's code column has no branch, so a double-click there changes nothing; a right
    // click on it adds an order.
    void correct(int column) {
        if (column == Customer)
            correct_from(CodeTable::Customers, m_station.im_ger, D11_CODE, D11_CNAME);
        else if (column == SiteCode || column == Site)
            correct_from(CodeTable::Sites, m_station.im_hyun, D16_CODE, D16_CNAME);
        else if (column == MixCode || column == Mix)
            correct_from(CodeTable::Mixes, m_station.im_baehap, D14_CODE, D14_NAME);
    }

    void correct_from(CodeTable table, const Cursor& codes, const Text& code, const Text& name) {
        // Committing first stores a half-finished edit, so the row read next includes it. If the
        // commit fails, no picker opens.
        const std::optional<Row> order = m_grid->commit() ? m_orders.current() : std::nullopt;
        if (!order)
            return;
        // Esc closes a picker only when it has a row for the code that it was given.
        const QString known = codes.find(begins_with(code, (*order)[code])) ? (*order)[code] : QString();
        const std::optional<Row> picked = pick_code(m_station, this, table, {.LOOK_CODE = known});
        // A pick made on an empty code table returns a blank row, which must not wipe the order's
        // code and name. Both fields are copied together so that they stay a pair.
        if (picked && !(*picked)[code].isEmpty())
            m_orders.update(*order, Row(*order).copy(*picked, {code, name}));
    }

    void delete_current() {
        const std::optional<Row> order = m_orders.current();
        // The position is noted before the removal. Deleting at position 4 leads to 3, and
        // deleting at 0 stays at 0.
        const int above = std::max(m_orders.position() - 1, 0);
        if (!ask(this, "자료를 지움니까?", "삭제", Icon::Stop) || !order)
            return;
        m_orders.remove(*order);
        m_orders.go(above);
    }

    void add_order() {
        // Nothing comes back only when the day's serials are used up. Otherwise the list is read
        // again, which also returns it to its opening sort order.
        if (!add_empty_order(m_station, m_kind))
            return tell(this, "주문서는 하루에 999건까지만 등록할 수 있습니다.", "확인", Icon::Warning);
        reread();
        focus(m_grid);
    }

    Station& m_station;
    // May be a reference, because the two kinds live until the program ends.
    const OrderKind& m_kind;
    View& m_orders;
    const QString LOOK_CODE;
    Grid* m_grid = new Grid("Grid1");
    std::optional<Row> m_picked;
};

} // namespace

std::optional<Row> pick_order(Station& station, QWidget* opener, const OrderKind& kind, const QString& LOOK_CODE) {
    // The temporary form is destroyed before the caller continues, so the orders view is
    // unfiltered again by then.
    return OrderForm(station, opener, kind, LOOK_CODE).choose();
}

} // namespace remicon
