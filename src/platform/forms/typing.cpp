#include "platform/forms/typing.h"

#include "platform/text/codepage.h"

#include <algorithm>

namespace remicon {

QString qt_mask(const Mask& mask) {
    QString result;
    for (const QChar each : mask.pattern())
        result += each == u'9' ? QString("0") : Mask::is_place(each) ? QString("x") : u'\\' + QString(each);
    return result;
}

namespace {

/// The bytes that a text takes once stored. A character that the code page lacks takes none: it is named, and taken
/// out by the one who typed it, before the text is stored, so it must not push what was typed after it out of the box.
int stored_width(QStringView text) {
    int width = 0;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (encodable(text.sliced(at, 1)))
            width += byte_width(text.sliced(at, 1));
    return width;
}

} // namespace

bool takes_typed(const Field& field, const Mask& mask, QString& typed, bool qt_masked, bool in_the_middle) {
    if (field.type() == Type::Number) {
        if (typed.size() > 1 && typed.startsWith(u',')) // The digit before a separator has been deleted.
            typed.remove(0, 1);
        return mask.takes_number(typed);
    }
    if (field.type() == Type::Memo)
        return true;
    if (std::ranges::any_of(typed, [](QChar each) { return each.category() == QChar::Other_Control; }))
        return false;
    if (field.type() != Type::Text)
        return encodable(typed);
    // A text's character that the code page lacks is taken, to be named when the text is stored.
    if (qt_masked) // Qt counts characters, not bytes.
        return byte_width(trim_right(typed)) <= std::max(field.width(), byte_width(mask.pattern()));
    if (stored_width(typed) > field.width()) {
        if (in_the_middle)
            return false; // Typing in the middle must not push the end out.
        while (stored_width(typed) > field.width())
            typed.chop(typed.size() > 1 && typed.back().isLowSurrogate() ? 2 : 1);
    }
    return mask.has_literals() || mask.takes_text(typed);
}

bool shows_only_literals(const Mask& mask, const QString& shown) {
    return shown == QString(mask.pattern()).replace(u'9', u' ').replace("X", " ", Qt::CaseInsensitive);
}

} // namespace remicon
