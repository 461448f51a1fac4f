/*
 * Runs the status station with a StatusForm as its main form.
 */
#include "frame/ui/start_program.h"
#include "status/ui/status_form.h"

int main(int argc, char** argv) {
    using namespace remicon;
    return run_station(argc, argv, Role::Status, [](Station& station) { return new StatusForm(station); });
}
