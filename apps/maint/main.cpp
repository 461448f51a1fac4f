/*
 * Looks up the tool named by the first argument, checks how many arguments follow and runs it in
 * the current folder. The table `tools` ties a name to its parameters, its help and a function
 * that gets everything it needs in a Run. main builds the application and a StartProgram, which it
 * does not start, and lends the tool its station and window. An unknown tool or a wrong argument
 * count prints the help and returns 2 before an application exists. An Error thrown by a tool is
 * printed to stderr and gives EXIT_FAILURE.
 */
#include "frame/startup.h"
#include "frame/ui/start_program.h"
#include "platform/forms/look.h"
#include "status/reports/report_printing.h"
#include "tickets/printing.h"
#include "tools/generators.h"
#include "tools/ui/button_dialog.h"
#include "tools/ui/file_dialogs.h"
#include "tools/ui/layout_copy_form.h"
#include "tools/ui/program_edit.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>

#include <iostream>

namespace remicon {
namespace {

/// What the chooser of `edit0` stands on, since no station runs here: a main form that shows nothing.
class EmptyMainForm : public MainFormBase {
public:
    using MainFormBase::MainFormBase;
    void init() override {}
    void tot_yejung() override {}
    void show_message(const QString&) override {}
    void focus_plans() override {}

private:
    void escape() override {}
};

/// One run of a tool in the current folder. The station is not started: it would hold its tables open.
struct Run {
    Station& station;
    QWidget* window;
    QStringList arguments;

    LocalTable table() const {
        // Needs at least one argument, which Tool::takes has made sure of for the tools that call
        // this. The name PLAN becomes PLAN.dbf, while a name that has an extension is kept.
        const QString name = arguments.first();
        return LocalTable(station.folder.path(extension_of(name).isEmpty() ? name + ".dbf" : name));
    }

    // `position` counts from 0 within the tool's arguments, so make2_sql asks for 2 and report2
    // for 1. A missing argument counts as record 1. That default always converts, so when the
    // conversion fails the argument exists and may be indexed for the message.
    int record_number(int position) const {
        bool is_number = false;
        const int number = arguments.value(position, "1").toInt(&is_number);
        if (!is_number)
            throw Error(Error::BadValue, "레코드 번호가 아닙니다: " + arguments[position]);
        return number;
    }

    // For the two tools that run their insert on the server, make2_sql and report2. The station is
    // not started, so its nhnd is connected here first.
    Station& connected() const {
        station.nhnd.connect(station.source("shipping"));
        return station;
    }

    std::optional<ReportData> sample_for(const QString& layout) const {
        Com_Ini(station);
        // Matches song30 or SONG10, but not song1 or song100: exactly two digits must follow.
        // Matching layouts get ticket data, others report data.
        static const QRegularExpression ticket(R"(^song\d\d$)", QRegularExpression::CaseInsensitiveOption);
        return ticket.match(layout).hasMatch() ? sample_ticket_data(station) : sample_report_data(station, layout);
    }

    // The kind may come in either case: dbf becomes DBF, and etc becomes the pattern * for any
    // file. An empty kind skips the check against file_kinds(), an unknown one throws before a
    // window opens.
    void launch(const QString& kind) const {
        QString LOOK_CODE = kind.toUpper() == "ETC" ? "*" : kind.toUpper();
        if (!LOOK_CODE.isEmpty() && !file_kinds().contains(LOOK_CODE))
            throw Error(Error::BadValue, "알 수 없는 파일 종류입니다: " + kind);
        // The callback holds `this`, so it may be called only while the Run lives, which is until
        // the tool's function returns to main.
        edit0(station, window, LOOK_CODE, [this](const QString& layout) { return sample_for(layout); });
    }

    /// The chooser "Program Edit.", and then the launcher for the kind chosen there, as a developer would start it.
    /// Without a kind nothing is launched.
    void choose_and_launch() const {
        // Stands outside the block because it must outlive the chooser and the form, and is read
        // after both are gone.
        QString LOOK_CODE;
        {
            // Lives on the stack although it has a parent. It is destroyed at the end of the
            // block, before `window`, and so takes itself off the parent's children and is not
            // deleted twice.
            EmptyMainForm zarvo(station);
            zarvo.setParent(window);
            QEventLoop until_closed;
            QObject::connect(open_program_edit_chooser(station, zarvo, LOOK_CODE), &QObject::destroyed, &until_closed,
                             &QEventLoop::quit);
            // Blocks until the chooser is destroyed; hiding it would not end the loop.
            until_closed.exec();
        }
        if (!LOOK_CODE.isEmpty())
            launch(LOOK_CODE);
    }
};

struct Tool {
    const char* name;
    const char* parameters; ///< Those in brackets may be left out.
    const char* help;
    bool has_screen;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work from
    // the Run alone.
    void (*run)(const Run&);

    // Counts the words of `parameters`, so a parameter must not contain a space. "TABLE TARGET
    // [RECORD]" has three words and one bracket, and takes 2 or 3 arguments; an empty text takes
    // none.
    bool takes(qsizetype count) const {
        const QString text = parameters;
        const qsizetype most = text.split(u' ', Qt::SkipEmptyParts).size();
        return count <= most && count >= most - text.count(u'[');
    }
};

// The functions index their arguments without a check, because main calls them only after `takes`
// has agreed. A new row must therefore name in `parameters` whatever its function reads.
const Tool tools[] = {
    {"DBF_확인", "", "The table tool: view, edit, sort, copy, pack and restructure a .dbf table.", true,
     [](const Run& run) { run.launch("DBF"); }},
    {"edit0", "[KIND]",
     "The launcher. KIND is JSON (the layout editor), DBF, CPP (forms), H, PRG or ETC (any file). Without KIND,\n"
     "      the chooser \"Program Edit.\" comes first, and the launcher opens the kind chosen there.",
     true,
     [](const Run& run) { run.arguments.isEmpty() ? run.choose_and_launch() : run.launch(run.arguments.first()); }},
    {"make_sql", "TABLE TARGET", "Stores an insert of TABLE's fields into the server table TARGET in TEST\\MAKE_SQL.",
     false, [](const Run& run) { make_sql_for_shipping(run.station, run.table(), run.arguments[1]); }},
    {"make_sql1", "TABLE TARGET CONNECTION", "The same for another connection than nhnd.", false,
     [](const Run& run) { make_sql1(run.station, run.table(), run.arguments[1], run.arguments[2]); }},
    {"make2_sql", "TABLE TARGET [RECORD]", "Writes the insert to REPORT2.PRG and runs it on the shipping database.",
     false,
     [](const Run& run) {
         make2_sql(run.connected(), record_at(run.table(), run.record_number(2)), run.arguments[1]);
     }},
    {"inp_chogi", "TABLE RECORD [NAME]",
     "Gives the record's empty fields their defaults, and writes the assignments to NAME_T1.PRG.", false,
     [](const Run& run) {
         LocalTable table = run.table();
         // Without NAME the table's own name serves: orders.dbf gives orders, and so the file
         // orders_T1.PRG.
         inp_chogi(run.station, table, run.record_number(1),
                   run.arguments.value(2, QFileInfo(table.path()).completeBaseName()));
     }},
    {"report2", "TABLE [RECORD]", "Inserts a record into a ticket table that has the 55 older columns.", false,
     [](const Run& run) { report2(run.connected(), record_at(run.table(), run.record_number(1))); }},
    {"양식복사_1호기", "", "Copies the layout song30 over song10, without asking.", true,
     [](const Run& run) { run_layout_copy(run.window, run.station.folder, 1); }},
    {"양식복사_2호기", "", "Copies the layout song30 over song20, without asking.", true,
     [](const Run& run) { run_layout_copy(run.window, run.station.folder, 2); }},
    {"bp_test", "", "Shows the button dialog, and then its result.", true, [](const Run& run) { bp_test(run.window); }},
};

void print_help(std::ostream& out) {
    out << "Usage: maint TOOL [ARG...]\n"
           "Starts a maintenance tool in the current folder. TABLE is a .dbf file; RECORD counts from 1.\n\n";
    for (const Tool& tool : tools)
        out << "  " << tool.name << ' ' << tool.parameters << "\n      " << tool.help << '\n';
}

} // namespace
} // namespace remicon

int main(int argc, char** argv) {
    using namespace remicon;
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (name == "--help" || name == "-h") {
        print_help(std::cout);
        return EXIT_SUCCESS;
    }
    // Both sides are compared as QString, since the table's names are UTF-8 and the arguments come
    // in the local encoding. That way the Korean names match too.
    const Tool* tool = std::ranges::find_if(
        tools, [&](const Tool& each) { return name.compare(QString(each.name), Qt::CaseInsensitive) == 0; });
    // The end of the array must be ruled out before `tool` is dereferenced. With no argument at
    // all the name is empty and matches no tool, so the count of -1 does not reach `takes`.
    if (tool == std::end(tools) || !tool->takes(argc - 2)) {
        print_help(std::cerr);
        return 2;
    }
    QStringList arguments;
    for (int index = 2; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);

    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    if (!tool->has_screen) // The generators need no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Closing the chooser may leave no window open before the launcher appears. Qt would then quit
    // the application between the two.
    QApplication::setQuitOnLastWindowClosed(false);
    apply_look(application);

    Clock clock;
    const Folder folder(QDir::currentPath());
    // A folder that holds the status station's configuration file is worked on in that role, any
    // other as a console.
    const bool is_office = folder.exists(Configuration::file_name(Role::Status));
    StartProgram program(is_office ? Role::Status : Role::Console, folder.root(), clock);
    const std::optional<Error> error = failure_of([&] {
        tool->run({program.station(), &program.window(), arguments});
    });
    if (!error)
        return EXIT_SUCCESS;
    std::cerr << "maint: " << error->message().toStdString() << '\n';
    // Left out for the generators, whose offscreen platform would show the dialog to nobody who
    // could close it.
    if (tool->has_screen)
        program.window().tell(error->message(), "확인", Icon::Stop);
    return EXIT_FAILURE;
}
