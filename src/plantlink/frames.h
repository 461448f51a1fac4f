#pragma once

#include "plantlink/queue.h"

// What goes to the batching panels, byte by byte.
namespace remicon {

inline constexpr char STX = 0x02, ETX = 0x03, EOT = 0x04;

/// The largest production quantity that a unit's frame can carry.
Decimal largest_load(int unit);
/// The three rows of slots 1 to 3: 43 bytes each for unit 1, 52 for unit 2.
QByteArrayList bpdata_put(const Queue& queue);
QByteArrayList bpdata2_put(const Queue& queue);

/// STX, the rows, ETX, the byte sum in hexadecimal, EOT.
QByteArray bp1_order_frame(const QByteArrayList& rows);
/// The form with the command "80" and no checksum, which only `bp1_send` sends.
QByteArray bp1_command_frame(const QByteArrayList& rows);
QByteArray bp2_order_frame(const QByteArrayList& rows);
QByteArray bp_link_frame(bool on);

/// Upper case: the last `digits` of eight, or else as few as hold the number, but at least two.
QByteArray dectohex(quint32 number, int digits = 0);
/// The byte sum modulo 256.
char cal_bcc(const QByteArray& bytes);

} // namespace remicon
