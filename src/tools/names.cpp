/*
 * Stops names that could not stand bare in program text or in a file name.
 */
#include "tools/names.h"

#include "platform/base/error.h"
#include "platform/text/codepage.h"

#include <QRegularExpression>

namespace remicon {

void require_plain_name(const QString& name, int bytes) {
    static const QRegularExpression plain(R"(\A[A-Za-z_가-힣][A-Za-z0-9_가-힣]*\z)");
    // The limit counts bytes, not characters; an empty name fails the pattern.
    if (!plain.match(name).hasMatch() || byte_width(name) > bytes)
        throw Error(Error::BadValue,
                    QString("쓸 수 없는 이름입니다: \"%2\" (한글, 영문, 숫자, _ 로 %1바이트까지)").arg(bytes).arg(name),
                    "이름 확인");
}

} // namespace remicon
