#pragma once

#include <QString>

#include <functional>

namespace remicon {

enum class Icon { None, Information, Question, Warning, Stop };

/// The person at the station, for the few routines without a screen that have to address them.
class Operator {
public:
    virtual ~Operator() = default;

    /// The application window's caption, which shows the progress of long steps.
    virtual void set_caption(const QString& text) = 0;
    virtual QString caption() const = 0;
    /// A `long_part` of the text, as `insist` has it, scrolls when the screen cannot hold it.
    virtual void tell(const QString& text, const QString& title = {}, Icon icon = Icon::None,
                      const QString& long_part = {}) = 0;
    virtual bool ask(const QString& text, const QString& title = "아니오 예", Icon icon = Icon::Question) = 0;
    /// Runs a step that later ones do not depend on. A failure is shown in the error dialog, and false comes back.
    virtual bool attempt(const std::function<void()>& step) = 0;
};

} // namespace remicon
