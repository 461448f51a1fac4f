#pragma once

#include "platform/forms/controls.h"
#include "tools/layout_draft.h"

namespace remicon {

/// The boxes for the selected object and for the page. Each changes the draft when it is left.
class LayoutProperties : public QWidget {
public:
    explicit LayoutProperties(LayoutDraft& draft);

    /// Takes what is being typed. False when the draft refused it; the operator has been told.
    bool commit();
    void edit_text();

private:
    class Box;
    using Length = std::function<double&(ReportLayout&)>;

    Box* text_box(const QString& name, QString LayoutObject::*member);
    Box* number_box(const QString& name, double LayoutObject::*member);
    Box* rect_box(const QString& name, qreal (QRectF::*get)() const, void (QRectF::*set)(qreal));
    Box* page_box(const QString& name, const Length& length);
    Box* add_number_box(const QString& name, std::function<double()> get, std::function<void(double)> set);
    LayoutObject object() const { return m_draft.object().value_or(LayoutObject()); }
    void show_draft();

    LayoutDraft& m_draft;
    std::vector<Box*> m_boxes;
    Box* m_text;
    QWidget* m_object_card;
    Combo* m_font;
    Combo* m_align = new Combo("align", {"자동", "왼쪽", "가운데", "오른쪽"});
    CheckBox* m_bold = new CheckBox("bold", "굵게");
};

} // namespace remicon
