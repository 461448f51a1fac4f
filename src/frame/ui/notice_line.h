#pragma once

#include "frame/standing_notices.h"

#include <QLabel>

namespace remicon {

/// The station's standing notices, in red beside the message line, as high as the boxes of that line. Hidden while
/// nothing stands. A text too long for its place ends in "…", and the whole of it is the tool tip.
class NoticeLine : public QLabel {
public:
    NoticeLine(StandingNotices& notices, int height);

    QSize sizeHint() const override;
    /// The whole text up to a width that leaves the message line room, which gives way up to there; a longer one is
    /// cut.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_notices();
    void fit();

    StandingNotices& m_notices;
};

} // namespace remicon
