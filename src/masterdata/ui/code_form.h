#pragma once

#include "masterdata/code_list.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// The frame of the seven code-table forms: the list with its two modes, the add strip, deletion, sorting and the
/// Esc rule. A form adds its columns, its search boxes and where it starts.
class CodeForm : public Form {
public:
    /// Shows the form until it closes; see `pick_code`.
    std::optional<Row> choose();

    /// The frame's keys, by the numbers under which the forms and their buttons know them.
    enum class FrameKey { Enter = 13, Ins = 22, Del = 7, F2 = -1, F3 = -2, F4 = -3 };
    void gkey_chk(FrameKey key);

protected:
    struct Look {
        QString name, window_title;
        QString title; ///< Before "선택" or "관리".
        QString code_caption;
        Mask code_mask;
        QString refused_add;
        QString name_wanted = {}; ///< Refuses an add without a name, where that is not allowed.
        QString marker_file = {};
        int width = 560;
    };
    CodeForm(Station& station, QWidget* opener, CodeTable table, const PickRequest& request, const Look& look);

    /// Code and name come first. `editable()` marks what manage mode may change; the header of each column in
    /// `sortable` orders the list.
    void lay_out(std::vector<GridColumn> columns, std::vector<int> sortable, const Item& search = Across{},
                 const QStringList& notes = {});
    /// The box "찾는번호?": leaving it calls `search` with the typed text, and Enter goes on to the list.
    TextBox* number_search(const Mask& mask, const std::function<void(const QString&)>& search);
    /// A double-click on the title shows or hides the station's deleted rows.
    void offer_deleted_rows();

    /// Puts the freshly read list on its first row to show. `before` was current when the form was called.
    virtual void find_start(const std::optional<Row>& before);
    virtual void list_key(KeyPress& press);
    virtual void sort_by(int column);
    virtual void check_code();
    virtual Row new_row() const;
    /// The list is on the new row and has the focus; both boxes are empty.
    virtual void added(const Row&) {}
    virtual void delete_pushed();

    void order_by_code();
    /// Goes to the first such row, or else to the first of all.
    void go_to(const Predicate& wanted);

    Station& m_station;
    const PickRequest m_request;
    CodeList m_list;
    View& m_view;
    bool isEditing;
    Grid* const m_grid = new Grid("grid1");
    TextBox* const m_code;
    TextBox* const m_name;
    TextBox* m_name_search = nullptr;

private:
    void _exe(const Button* button);
    void grid_color();
    void 신규입력();
    void delete_current();
    void store_code(CellEdit& edit);
    void pick();
    void escape();

    const Look m_look;
    Label* const m_title = Label::title("label1", {});
    Button* const m_pick = Button::with_icon("command1", "close", "고른 자료를 가지고 닫습니다.");
    Button* const m_add = new Button("_command1", "추가");
    Button* const m_delete = new Button("_command2", "삭제");
    Button* const m_mode = new Button("_command3", "수정");
    TextBox* m_number_search = nullptr;
    std::vector<GridColumn> m_columns;
    /// `INPUT_CHK`, tied to the code that was proposed or found free, so that no other can slip through.
    QString m_free_code;
    Key m_last_row; ///< What a pick takes while a search has left no row current.
    std::optional<Row> m_picked;
};

} // namespace remicon
