#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Field widths, frames and the text ticket count bytes of code page 949: one for ASCII, two for anything else.
// No function here ever splits a character.
namespace remicon {

/// A character that the code page lacks becomes "??", which keeps its width. Check `encodable` before storing.
QByteArray to_codepage(QStringView text);
/// A byte that begins no character becomes U+FFFD.
QString from_codepage(QByteArrayView bytes);
bool encodable(QStringView text);
/// The characters of the text that the code page lacks, each once, in the order in which they first occur.
QStringList lacking_characters(QStringView text);

int byte_width(QStringView text);
QString left_bytes(QStringView text, int bytes);
QString right_bytes(QStringView text, int bytes);
/// The characters that lie wholly within `bytes` bytes from the 1-based position `first`.
QString mid_bytes(QStringView text, int first, int bytes);

/// Exactly `bytes` wide: cut, or filled with blanks on the right.
QString pad_right(QStringView text, int bytes);
/// At least `bytes` wide, filled on the left. Never cut: it is for figures.
QString pad_left(QStringView text, int bytes, QChar fill = u' ');

QString trim_right(QStringView text);
/// Safe for a frame, a printer or a local table: control characters become blanks, foreign ones "?".
QString printable(QStringView text);

} // namespace remicon
