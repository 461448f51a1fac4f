#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include <functional>

namespace remicon {

/// The font, its letters narrowed as far as the whole text needs to fit into `pixels`; as it is where it fits.
QFont narrowed_to_fit(QFont font, const QString& text, int pixels);

/// Draws the cells of the columns that it is told of with their whole text, narrowed where they would be cut.
class WholeTextCells : public QStyledItemDelegate {
public:
    WholeTextCells(QObject* parent, std::function<bool(int column)> applies)
        : QStyledItemDelegate(parent), m_applies(std::move(applies)) {}

    /// Public, so that what a cell shows can be measured.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<bool(int)> m_applies;
};

} // namespace remicon
