#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/report/document.h"

namespace remicon {

/// Shows a document one sheet at a time. Page Up and Page Down turn the sheets, Ctrl+P prints, Esc closes.
class PreviewWindow : public Form {
public:
    /// Prints the document, throwing when it was not taken, and says where it went.
    using Print = std::function<Printed(const Document&)>;

    PreviewWindow(QWidget* opener, const Document& document, Print printing);

private:
    class Sheet;
    void turn_to(int sheet);
    void print();

    const Document& m_document;
    Print m_print;
    Sheet* m_sheet;
    Label* m_position = new Label("position", {});
    Label* m_printed = new Label("printed", {});
};

} // namespace remicon
