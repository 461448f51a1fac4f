#include "platform/system/signature.h"

#include <sodium.h>

namespace remicon {
namespace {

QByteArray decoded(const QByteArray& given, qsizetype size) {
    if (given.size() == size)
        return given;
    return given.trimmed().size() == 2 * size ? QByteArray::fromHex(given) : QByteArray::fromBase64(given);
}

const unsigned char* bytes_of(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

bool signature_holds(const QByteArray& content, const QByteArray& signature, const QByteArray& public_key) {
    const QByteArray seal = decoded(signature, crypto_sign_BYTES),
                     key = decoded(public_key, crypto_sign_PUBLICKEYBYTES);
    return sodium_init() >= 0 && seal.size() == crypto_sign_BYTES && key.size() == crypto_sign_PUBLICKEYBYTES &&
           crypto_sign_verify_detached(bytes_of(seal), bytes_of(content), content.size(), bytes_of(key)) == 0;
}

} // namespace remicon
