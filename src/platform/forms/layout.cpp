/*
 * Turns nested initialisers of widgets, layouts and empty space into Qt layouts. Across, Down and
 * Columns build theirs from the inside out, as each is constructed; add_to places an Item in a box
 * line, and fill sets the outermost layout on a parent widget. Only then do the widgets in it get
 * their parent, so a finished tree has to end in fill, panel or framed.
 */
#include "platform/forms/layout.h"

#include "platform/forms/look.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace remicon {
namespace {

QLayout* line_of(QBoxLayout::Direction direction, std::initializer_list<Item> items, int spacing) {
    auto* line = new QBoxLayout(direction);
    line->setSpacing(spacing);
    line->setContentsMargins({});
    for (const Item& item : items)
        item.add_to(line);
    return line;
}

QLayout* grid_of(std::initializer_list<std::initializer_list<Columns::Cell>> lines, int spacing) {
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    grid->setContentsMargins({});
    for (int row = 0; const auto& line : lines) {
        for (int column = 0; const Columns::Cell& cell : line) {
            QLayout* content = cell.item.layout();
            // Content that cannot grow past its hint stays at the left of its cell; the rest gets
            // no alignment and so fills the cell.
            const bool fixed = content->maximumSize().width() <= content->sizeHint().width();
            grid->addLayout(content, row, column++, fixed ? Qt::AlignLeft : Qt::Alignment());
        }
        ++row;
    }
    return grid;
}

QLabel* caption_for(const QString& text, QWidget* control = nullptr) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (control)
        control->setAccessibleName(text);
    return label;
}

class Card : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(200, 207, 216));
        painter.setBrush(QColor(249, 250, 252));
        // Moved in by half a pixel, the one pixel pen covers whole pixels, so the straight edges
        // stay sharp and inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

} // namespace

QLayout* Item::layout() const {
    // A bare widget or space is wrapped in a new line at each call, so ask once per item.
    return m_layout ? m_layout : line_of(QBoxLayout::LeftToRight, {*this}, 0);
}

void Item::fill(QWidget* parent, int margin) const {
    QLayout* content = layout();
    content->setContentsMargins(margin, margin, margin, margin);
    parent->setLayout(content);
}

QWidget* Item::panel(const QString& name) const {
    auto* widget = new QWidget;
    widget->setObjectName(name);
    fill(widget, 0);
    return widget;
}

// The first that is set decides: widget, layout, share, then gap. stretch() is an Item with
// nothing but a share of 1.
void Item::add_to(QBoxLayout* line) const {
    if (m_widget)
        line->addWidget(m_widget, m_share);
    else if (m_layout)
        line->addLayout(m_layout, m_share);
    else if (m_share > 0)
        line->addStretch(m_share);
    else
        line->addSpacing(m_gap);
}

Across::Across(std::initializer_list<Item> items, int spacing)
    : Item(line_of(QBoxLayout::LeftToRight, items, spacing)) {}

Down::Down(std::initializer_list<Item> items, int spacing) : Item(line_of(QBoxLayout::TopToBottom, items, spacing)) {}

// A literal needs a constructor of its own, since C++ does not chain the conversion to QString
// with the one to Cell.
Columns::Cell::Cell(const char* caption) : Cell(QString(caption)) {}

Columns::Cell::Cell(const QString& caption) : item(caption_for(caption)) {}

Columns::Columns(std::initializer_list<std::initializer_list<Cell>> lines, int spacing)
    : Item(grid_of(lines, spacing)) {}

Item grow(Item item, int share) {
    item.m_share = share;
    return item;
}

Item stretch() {
    return grow(Item(), 1);
}

Item gap(int pixels) {
    Item item;
    item.m_gap = pixels;
    return item;
}

Item captioned(const QString& caption, QWidget* control) {
    QLabel* label = caption_for(caption, control);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return Down({label, control}, 2);
}

Item labelled(const QString& caption, QWidget* control) {
    QLabel* label = caption_for(caption, control);
    // The fixed width leaves the spare room to the control.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return Across({label, control}, 4);
}

QWidget* framed(const QString& heading, const Item& content, int margin) {
    auto* card = new Card;
    if (heading.isEmpty()) {
        content.fill(card, margin);
        return card;
    }
    QLabel* label = caption_for(heading);
    set_bold(label);
    set_text_colour(label, colours::heading);
    // Only the content takes a share, so the heading keeps its height in a taller card.
    Down({label, grow(content)}, 4).fill(card, margin);
    return card;
}

} // namespace remicon
