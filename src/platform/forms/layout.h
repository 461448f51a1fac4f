#pragma once

#include <QBoxLayout>
#include <QWidget>

// Forms are nested initialisers that read like their picture. The tab order is the reading order.
//
//     Down{Across{title, stretch(), quit}, grow(grid), Across{labelled("찾는번호", number), stretch()}}.fill(this);
namespace remicon {

/// A widget, a nested layout or empty space.
class Item {
public:
    Item(QWidget* widget) : m_widget(widget) {}
    Item(QLayout* layout) : m_layout(layout) {}

    /// Becomes the layout of a form or panel.
    void fill(QWidget* parent, int margin = 10) const;
    /// As one widget, to be named, shown or hidden as a whole.
    QWidget* panel(const QString& name = {}) const;
    void add_to(QBoxLayout* line) const;
    QLayout* layout() const;

protected:
    Item() = default;

private:
    friend Item grow(Item item, int share);
    friend Item stretch();
    friend Item gap(int pixels);

    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    int m_share = 0;
    int m_gap = 0;
};

struct Across : Item {
    Across(std::initializer_list<Item> items, int spacing = 6);
};

struct Down : Item {
    Down(std::initializer_list<Item> items, int spacing = 6);
};

/// Lines of items in aligned columns; a text is a caption.
struct Columns : Item {
    struct Cell {
        Cell(const char* caption);
        Cell(const QString& caption);
        Cell(QWidget* widget) : item(widget) {}
        Cell(Item item) : item(item) {}
        Item item;
    };
    Columns(std::initializer_list<std::initializer_list<Cell>> lines, int spacing = 6);
};

/// Takes this share of the spare room.
Item grow(Item item, int share = 1);
Item stretch();
Item gap(int pixels);
/// The caption centred above the control.
Item captioned(const QString& caption, QWidget* control);
/// The caption left of the control.
Item labelled(const QString& caption, QWidget* control);
/// In a frame, under a small heading when one is given.
QWidget* framed(const QString& heading, const Item& content, int margin = 6);

} // namespace remicon
