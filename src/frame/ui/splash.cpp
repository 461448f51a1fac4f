/*
 * Lays a picture, a waiting text and a seconds counter over a window. A timer only prompts the
 * counter; the figure itself comes from the clock started when the splash is set up.
 */
#include "frame/ui/splash.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/text_box.h"

namespace remicon {

Splash::Splash(QWidget* window, const Folder& folder)
    : QWidget(window), m_counter((new TextBox("Text2", Number{"seconds", 4}))->display()) {
    setObjectName("picture");
    setAutoFillBackground(true);
    setGeometry(2, 2, window->width() - 9, window->height() - 9);

    auto* logo = new Label("Image1", {});
    const QPixmap picture(folder.path("..\\휘담로고.bmp"));
    // Without the picture file the application's icon stands in, at its own size instead of
    // stretched.
    logo->setPixmap(picture.isNull() ? icon("application").pixmap(200) : picture);
    logo->setScaledContents(!picture.isNull());
    logo->setAlignment(Qt::AlignCenter);
    // The label's size hint is ignored, so a large picture cannot push the text below it out of
    // the splash.
    logo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Down{grow(logo), Across{stretch(), Label::title("Label1", "잠시만 기다리세요."), m_counter, stretch()}, gap(60)}
        .fill(this);

    logo->right_clicked.on(this, [this, window] {
        window->overrideWindowFlags(window->windowFlags() | Qt::WindowSystemMenuHint);
        hide();
    });
    auto* timer = new Timer("Timer1", std::chrono::seconds(1), this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->ticked.on(this, [this] { count(); });
    m_shown.start();
    timer->start();
    show();
}

// Milliseconds are cut to whole seconds: 2999 still shows 2.
void Splash::count() {
    m_counter->set_number(m_shown.elapsed() / 1000); // Ticks are lost while a step holds the event loop.
}

} // namespace remicon
