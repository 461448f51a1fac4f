/*
 * Runs the console station with a ConsoleForm as its main form.
 */
#include "console/ui/console_form.h"
#include "frame/ui/start_program.h"

int main(int argc, char** argv) {
    using namespace remicon;
    return run_station(argc, argv, Role::Console, [](Station& station) { return new ConsoleForm(station); });
}
