#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"

namespace remicon {

/// `결재난대화상자`: the number and the titles of one report's approval boxes. Each is stored when its box is left.
class ApprovalEditor : public Form {
public:
    ApprovalEditor(Station& station, QWidget* opener, const QString& report);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Station& m_station;
    QString FINAME;
    LocalTable CHUL_SEO;
};

} // namespace remicon
