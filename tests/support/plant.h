#pragma once

#include "frame/ui/start_program.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace remicon {

/// Stands still until it is moved. Pauses take no real time.
class TestClock : public Clock {
public:
    QDateTime now() const override { return time; }
    void delay_time(std::chrono::milliseconds length) override;
    std::chrono::milliseconds steady() const override { return Clock::steady() + paused; }

    QDateTime time{QDate(2026, 3, 5), QTime(9, 30)};
    std::chrono::milliseconds paused{0};
};

enum class Backend { SQLite, PostgreSQL };

/// Three fresh databases and a working folder for each station, made by the real set-up.
class Plant {
public:
    enum Content { Empty, Sample };
    explicit Plant(Backend backend = Backend::SQLite, Content content = Empty);
    /// A plant that outlives the run, in `folder` and, on PostgreSQL, in schemas named after `name`. It is made anew,
    /// and `is_new`, unless `keep` has marked it whole.
    Plant(Backend backend, const QString& folder, const QString& name);
    ~Plant();

    bool is_new() const { return m_new; }
    void keep();

    /// Made on first use. Its printer is its folder "printed", and LPT1 its file "lpt1.txt".
    Folder folder(Role role = Role::Console);
    /// Overwrites bytes of the configuration file from a 1-based position.
    void configure(int position, const QByteArray& bytes, Role role = Role::Console);
    void set_ini(const QString& section, const QString& key, const QString& value, Role role = Role::Console);
    /// A field of the settings table.
    void set_setting(const Text& field, const QString& value, Role role = Role::Console);
    QString source(const QString& key) const { return m_sources.at(key); }

    TestClock clock;
    /// Connections of the test's own, as another program would have.
    Database shipping, sales, truck;

private:
    void open(Backend backend, const std::function<QString(const QString& key)>& schema_of);

    std::optional<QTemporaryDir> m_temporary;
    QDir m_root;
    std::map<QString, QString> m_sources;
    QStringList m_schemas; ///< Dropped at the end.
    Content m_content;
    bool m_new = true;
};

/// A main form with nothing on it, for tests of what lies below the real ones.
class BareMainForm : public MainFormBase {
public:
    using MainFormBase::MainFormBase;
    void init() override {}
    void tot_yejung() override { ++totals_runs; }
    void show_message(const QString& text) override { messages << text; }
    void focus_plans() override {}

    int totals_runs = 0;
    QStringList messages;

private:
    void escape() override {}
};

/// A station that has been through the real start-up.
template <typename MainFormType = BareMainForm>
class Running : public StartProgram {
public:
    explicit Running(Plant& plant, Role role = Role::Console)
        : StartProgram(role, plant.folder(role).root(), plant.clock) {
        window().end_at_once = [this] { ended_at_once = true; };
        started = start([](Station& station) { return new MainFormType(station); });
        QCoreApplication::processEvents();
    }
    MainFormType* form() const { return static_cast<MainFormType*>(main_form()); }
    Station* operator->() { return &station(); }

    bool started = false;
    bool ended_at_once = false;
};

/// For TEST_P: the test runs on SQLite and on PostgreSQL. Follow the fixture with ON_BOTH_DATABASES(Fixture).
class OnBothDatabases : public testing::TestWithParam<Backend> {};

#define ON_BOTH_DATABASES(Fixture)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(On, Fixture, testing::Values(Backend::SQLite, Backend::PostgreSQL),                       \
                             [](const auto& each) { return each.param == Backend::SQLite ? "SQLite" : "PostgreSQL"; })

/// While it lives, the Nth statement on a connection that holds `part` fails as if the server had refused it.
class FailingStatement : public QObject {
public:
    FailingStatement(Database& database, int nth, const QString& part = {});
    bool has_failed() const { return m_remaining <= 0; }

private:
    int m_remaining;
};

} // namespace remicon
