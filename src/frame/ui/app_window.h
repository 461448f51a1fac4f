#pragma once

#include "frame/configuration.h"
#include "platform/base/guard.h"
#include "platform/base/operator.h"

#include <QWidget>

namespace remicon {

/// The application window. It holds the main form, shows progress in its caption, and is where every error ends.
class AppWindow : public QWidget, public Operator, public ErrorSink {
public:
    explicit AppWindow(Role role);

    /// The window takes the form over and lets it fill the whole area.
    void set_main_form(QWidget* form);

    void err_chk(const Error& error) override;
    void set_caption(const QString& text) override;
    QString caption() const override { return windowTitle(); }
    void tell(const QString& text, const QString& title = {}, Icon icon = Icon::None,
              const QString& long_part = {}) override;
    bool ask(const QString& text, const QString& title = "아니오 예", Icon icon = Icon::Question) override;
    bool attempt(const std::function<void()>& step) override { return guard(this, step); }

    /// What No in the error dialog does. Every change is on disk when it is made, so there is nothing to save.
    std::function<void()> end_at_once = [] { std::_Exit(EXIT_FAILURE); };
    /// What the station has to say once an error has been answered with Yes.
    std::function<void()> after_error = [] {};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Role m_role;
};

} // namespace remicon
