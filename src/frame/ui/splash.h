#pragma once

#include "platform/system/folder.h"

#include <QElapsedTimer>
#include <QWidget>

namespace remicon {

class TextBox;

/// Covers the console's window while it connects, and counts the seconds.
class Splash : public QWidget {
public:
    Splash(QWidget* window, const Folder& folder);

private:
    void count();

    TextBox* m_counter;
    QElapsedTimer m_shown;
};

} // namespace remicon
