#include "platform/forms/look.h"

#include <QApplication>

#include <gmock/gmock.h>

// Read by the sanitizers, when they are built in. These libraries keep caches until the process ends,
// and PostgreSQL's driver loses a result when the server refuses to prepare a statement.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libodbc\nleak:psqlodbc\nleak:libdbus\nleak:libcups\nleak:<unknown module>\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PLANT_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    if (!qEnvironmentVariableIsSet("PLANT_DB_PASSWORD")) // No test asks the desktop's credential store.
        qputenv("PLANT_DB_PASSWORD", "none");
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtCriticalMsg) // A failure that found no error dialog.
                ADD_FAILURE() << text.toStdString();
            else if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
                usual(type, context, text);
        });

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    remicon::apply_look(application);
    return RUN_ALL_TESTS();
}
