#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/report/document.h"

namespace remicon {

/// Shows a document one sheet at a time. Page Up and Page Down turn the sheets, Esc closes.
class PreviewWindow : public Form {
public:
    PreviewWindow(QWidget* opener, const Document& document);

private:
    class Sheet;
    void turn_to(int sheet);

    const Document& m_document;
    Sheet* m_sheet;
    Label* m_position = new Label("position", {});
};

} // namespace remicon
