#pragma once

#include <QByteArray>

namespace remicon {

/// Whether a detached Ed25519 signature holds. It and the key may each be raw bytes, hexadecimal or Base64.
bool signature_holds(const QByteArray& content, const QByteArray& signature, const QByteArray& public_key);

} // namespace remicon
