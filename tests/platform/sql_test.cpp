/*
 * Runs the database layer against real servers and checks what is stored, what is refused and what
 * travels over the wire. The plant's own connection, plant.shipping, prepares rows and inspects
 * them independently of the connection under test. The Server tests work through a station's view
 * and its connection on both databases; the Odbc tests open a separate link to PostgreSQL from
 * differently written data sources. Where timing or traffic matters, a relay stands between link
 * and server to count round trips or fall silent.
 */
#include "platform/sql/transaction.h"
#include "platform/system/files.h"
#include "support/plant.h"
#include "support/relay.h"

#include <QDir>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace remicon {
namespace {

using namespace yejung;

/// What the kernel has been told of this process's TCP links to the relay, as "keepalive idle interval count user
/// timeout", one line for each link.
QStringList probes_towards(const Relay& relay) {
    QStringList found;
    // Each entry is named after a descriptor number. The System filter is needed because the
    // entries for sockets are links that lead to no ordinary file.
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        const int socket = entry.toInt();
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        // getpeername fails for descriptors that are not connected sockets, which passes over
        // files and pipes. The family is checked before the port and address, since these fields
        // mean something only for IPv4.
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET ||
            ntohs(peer.sin_port) != relay.port() || QString(inet_ntoa(peer.sin_addr)) != relay.address())
            continue;
        QStringList values;
        for (const auto& [level, option] : {std::pair{SOL_SOCKET, SO_KEEPALIVE},
                                            {IPPROTO_TCP, TCP_KEEPIDLE},
                                            {IPPROTO_TCP, TCP_KEEPINTVL},
                                            {IPPROTO_TCP, TCP_KEEPCNT},
                                            {IPPROTO_TCP, TCP_USER_TIMEOUT}}) {
            // Stays -1 if the option cannot be read, which then shows in the compared text.
            int value = -1;
            socklen_t size = sizeof value;
            ::getsockopt(socket, level, option, &value, &size);
            values << QString::number(value);
        }
        found << values.join(' ');
    }
    return found;
}

// Gives each test a plant on the backend in its parameter and a station running on it. The order
// of the members matters: the station is built from the plant, and plans and date are taken from
// the station.
class Server : public OnBothDatabases {
protected:
    // Sets only the key, the station's day and a code; tests add the columns they are about.
    Row plan(int code) const { return Row(table().structure).set(DATE, date).set(CODE, code); }

    Plant plant{GetParam()};
    Running<> station{plant};
    View& plans = station->chul_yejung;
    const QDate date = station->yydate;
};
ON_BOTH_DATABASES(Server);

TEST_P(Server, StoresValuesExactlyAndReadsNullsAsBlank) {
    // The amount of 9,999,999,999 does not fit in 32 bits, and the leading blanks of the last
    // value must survive.
    plans.append(plan(1).set(SAHO, "O'똠 100%").set(YE, 1234.56_m3).set(여신금액, 9'999'999'999LL).set(BHAP, "  -1:3"));
    plant.shipping.execute("INSERT INTO yejung (DATE, CODE, SAHO, YE) VALUES (?, 2, NULL, NULL)", {date});
    // A row of the next day, which the view must leave out after its requery.
    plant.shipping.insert(table(), plan(1).set(DATE, date.addDays(1)));
    plans.requery();
    EXPECT_EQ(lines_of(plans, {DATE, CODE, SAHO, YE, 여신금액, BHAP}),
              (QStringList{"2026.03.05|1|O'똠 100%|1234.56|9999999999|  -1:3", "2026.03.05|2||0.00|0|"}));
}

// PostgreSQL's driver writes the values into the statement itself, quoted as the server reads them then.
TEST_P(Server, TypedQuotesBackslashesAndStatementsAreStoredAsTheyAre) {
    const QStringList typed{"O'N\\'); DROP TABLE yejung; --", "\\'", "a\\\\b''c", "펌프카 ? $1 \\x41"};
    // The second round, with backslashes read as escapes in ordinary quotes, applies to PostgreSQL
    // alone.
    for (const bool conforming : {true, false}) {
        if (!conforming && GetParam() != Backend::PostgreSQL)
            break;
        if (!conforming)
            station->nhnd.execute("SET standard_conforming_strings = off");
        plant.shipping.execute("DELETE FROM yejung");
        plans.requery();
        for (int code = 1; code <= typed.size(); ++code)
            plans.append(plan(code).set(SAHO, typed[code - 1]));
        // Sends a value with a backslash and a quote through an UPDATE, as the appends sent theirs
        // through an INSERT.
        plans.update(plans.at(0), REMK, typed[1]);
        QStringList stored;
        for (const Row& row : plant.shipping.fetch(table(), "1 = 1 ORDER BY CODE"))
            stored << row[SAHO];
        EXPECT_EQ(stored, typed) << "standard_conforming_strings " << conforming;
        // The same value as a search parameter must match exactly the one row that was updated.
        EXPECT_EQ(plant.shipping.fetch(table(), "REMK = ?", {typed[1]}).size(), 1u);
    }
}

TEST_P(Server, AnUpdateSendsOnlyWhatChanged) {
    plans.append(plan(1));
    // Changes the row behind the view, which still holds the old CH. An update that wrote the
    // whole row back would undo the 6.
    plant.shipping.execute("UPDATE yejung SET CH = 6");
    plans.update(plans.at(0), REMK, "펌프카");
    EXPECT_EQ(lines_of(plant.shipping.fetch(table()), {CH, REMK}), QStringList{"6.00|펌프카"});
}

TEST_P(Server, FindsARowWhoseKeyAnotherProgramPadded) {
    // The key is stored with two trailing blanks but read as "12", so the update has to find the
    // row although its key text differs from the stored one.
    plant.shipping.execute("INSERT INTO car (CNO) VALUES ('12  ')");
    station->im_car.requery();
    station->im_car.update(station->im_car.at(0), car::NAME, "김기사");
    EXPECT_EQ(lines_of(plant.shipping.fetch(car::table()), {car::CNO, car::NAME}), QStringList{"12|김기사"});
}

TEST_P(Server, ARefusedChangeIsThrownAndLeavesTheViewAsItWas) {
    plans.append(plan(1));
    plans.append(plan(2));
    EXPECT_EQ(error_of([&] { plans.append(plan(1)); }), Error::DuplicateKey);
    // Moves the second row onto the key of the first, so an update can collide just as an insert
    // can.
    EXPECT_EQ(error_of([&] { plans.update(plans.at(1), CODE, 1); }), Error::DuplicateKey);
    // The view is not told of this, so its next update of that row finds nothing to change and
    // ends in RowGone.
    plant.shipping.execute("DELETE FROM yejung WHERE CODE = 2");
    EXPECT_EQ(error_of([&] { plans.update(plans.at(1), YE, 5); }), Error::RowGone);
    // The view still lists row 2 with its old amount, although the server has already lost it: a
    // failed change neither alters nor refreshes the view.
    EXPECT_EQ(lines_of(plans, {CODE, YE}), (QStringList{"1|0.00", "2|0.00"}));
    EXPECT_EQ(error_of([&] { station->nhnd.execute("UPDATE absent SET A = ?", {Decimal(1)}); }), Error::ServerRefused);
}

TEST_P(Server, ATransactionIsAllOrNothingAndRunsAgainAfterACollision) {
    plant.shipping.insert(table(), plan(1));
    // The insert succeeds before the bad statement fails. Code 5 must be missing from the final
    // listing, which shows that it was rolled back.
    EXPECT_TRUE(failure_of([&] {
        transact(station->nhnd, [&](Transaction& tx) {
            tx->insert(table(), plan(5));
            tx->execute("no statement");
        });
    }));
    // Kept outside the closure so that it survives a rerun. The first run tries code 1, which
    // exists; the collision rolls everything back and the closure runs again with code 2.
    int number = 0;
    transact(station->nhnd, [&](Transaction& tx) {
        // Read again under a lock on each run, so the increment starts from the stored value. NUGE
        // ends at 1 and not 2, because the increment of the first run went with its rollback.
        const Row first = tx.lock(table(), "DATE = ? AND CODE = 1", {date}).at(0);
        tx->update(table(), first, Row(first).set(NUGE, first[NUGE] + 1));
        tx->insert(table(), plan(++number));
    });
    EXPECT_EQ(lines_of(plant.shipping.fetch(table(), "1 = 1 ORDER BY CODE"), {CODE, NUGE}),
              (QStringList{"1|1", "2|0"}));
}

TEST_P(Server, ATransactionWithARefusedStatementCannotCommit) {
    EXPECT_TRUE(failure_of([&] {
        transact(station->nhnd, [&](Transaction& tx) {
            tx->insert(table(), plan(1));
            // Swallowing the failure here does not rescue the transaction; it stays unable to
            // commit.
            failure_of([&] { tx->execute("no statement"); });
            // PostgreSQL's driver has rolled back, and runs what follows in a transaction of its own.
            tx->insert(table(), plan(3));
            // The explicit commit must fail too, and swallowing that failure must not let the
            // later insert through.
            failure_of([&] { tx.commit(); });
            tx->insert(table(), plan(4));
        });
    }));
    // The connection has to be usable afterwards. Only this row is stored; codes 1, 3 and 4 are
    // all gone.
    plans.append(plan(2));
    EXPECT_EQ(lines_of(plant.shipping.fetch(table()), {CODE}), QStringList{"2"});
}

// Tests change the password variable freely, so its value is noted when the fixture is built and
// put back after each test.
class Odbc : public testing::Test {
protected:
    void TearDown() override { qputenv("PLANT_DB_PASSWORD", m_password); }
    // Tries to connect and returns the error text, or an empty string on success. The link then
    // stays open, so a test can go on to run statements on it.
    QString refusal(const QString& source, const QString& user = "factory") {
        const std::optional<Error> error = failure_of([&] { link.connect(Source(source, plant.folder(), user)); });
        return error ? error->what() : "";
    }

    Plant plant{Backend::PostgreSQL};
    Database link;
    // The handlers that a test attaches to the link's signals are tied to this object.
    QObject link_owner;

private:
    QByteArray m_password = qgetenv("PLANT_DB_PASSWORD");
};

TEST_F(Odbc, EveryKindOfSourceConnectsWithAnyPassword) {
    // In odbc.ini each attribute has a line of its own, and the driver knows the host there as
    // Servername, while a connection string says Server.
    const QString attributes = plant.source("shipping").replace(';', '\n').replace("Server=", "Servername=");
    const QString ini = plant.folder().path("odbc.ini");
    write_file(ini, ("[plain]\n" + attributes + "\n[한글]\n" + attributes + "\n").toUtf8());
    qputenv("ODBCINI", ini.toUtf8());
    // Roles belong to the whole server, not to one database, so the process number keeps two runs
    // at the same time from sharing one.
    const QString user = "clerk" + QString::number(QCoreApplication::applicationPid());
    plant.shipping.execute("CREATE ROLE " + user + " LOGIN");

    // These hold the separators, braces and quotes of a connection string, percent and plus signs,
    // outer blanks, Korean, and text that looks like another attribute or source.
    for (const QString password :
         {"simple", "a;b=c", "{a}};b", " 100%41+ ", "it's\\\"", "비밀똠", "my.dsn", "server=1"}) {
        // Dollar quoting takes the password as it stands, quotes and backslashes included; none of
        // the passwords contains two dollar signs in a row.
        plant.shipping.execute("ALTER ROLE " + user + " PASSWORD $$" + password + "$$");
        qputenv("PLANT_DB_PASSWORD", password.toUtf8());
        for (const QString& source : QStringList{"plain", "한글", "DSN=plain", plant.source("shipping")})
            EXPECT_EQ(refusal(source, user), "") << password.toStdString() << " at " << source.toStdString();
    }
    link.disconnect();
    plant.shipping.execute("DROP ROLE " + user);
}

TEST_F(Odbc, ARefusalReadsTheSameWhateverWordsThePasswordShares) {
    // The driver manager's refusal of a data source it does not know, and the server's of a wrong password. Each
    // password is a word of that refusal; the first of all is one that no refusal holds.
    const QString unheard = "없는말#0";
    // Were the password struck out of the message, one such as "a" would tear holes in ordinary
    // words and the text would change with the password. Each refusal is therefore compared with
    // the one for a password that occurs in neither.
    const struct {
        QString source, refused;
        QStringList passwords;
    } refusals[]{{"no_such_source",
                  "[unixODBC][Driver Manager]Data source name not found",
                  {"x", "a", "Manager", "name", "ODBC", "unixODBC", "Data source", "found and no", "]"}},
                 {plant.source("shipping"),
                  "FATAL: password authentication failed for user \"factory\"",
                  {"a", "0", "127.0.0.1", "connection to server", "port", "password", "authentication failed",
                   "factory", "FATAL", "\""}}};
    for (const auto& [source, words, passwords] : refusals) {
        qputenv("PLANT_DB_PASSWORD", unheard.toUtf8());
        const QString refused = refusal(source);
        ASSERT_THAT(refused, Says(words));
        for (const QString& password : passwords) {
            qputenv("PLANT_DB_PASSWORD", password.toUtf8());
            // Makes sure the password really is part of the refusal; without that the comparison
            // would prove nothing.
            EXPECT_THAT(refused, Says(password));
            EXPECT_EQ(refusal(source), refused) << "the password " << password.toStdString();
        }
    }
}

TEST_F(Odbc, AKoreanSourceKeepsAnAttributeThatHoldsSeparators) {
    // The driver runs each statement of its ConnSettings; the test's source has one there already.
    QStringList attributes = plant.source("shipping").replace("Server=", "Servername=").split(';');
    // The added statement puts a semicolon, quotes and a closing brace inside one attribute value.
    for (QString& each : attributes)
        if (each.startsWith("ConnSettings=", Qt::CaseInsensitive))
            each += "; SET application_name = 'a}b'";
    const QString ini = plant.folder().path("odbc.ini");
    write_file(ini, ("[출하]\n" + attributes.join('\n') + "\n").toUtf8());
    qputenv("ODBCINI", ini.toUtf8());
    ASSERT_EQ(refusal("출하"), "");
    constexpr Text setting{"setting", 20};
    // The name can be read back from the server only if the whole attribute arrived and its last
    // statement ran.
    EXPECT_EQ(link.scalar(setting, "SELECT current_setting('application_name')"), "a}b");
}

// A data source's own libpq options, for SSL say, stand however its name is spelt, and so does a limit that it sets
// itself; the lock timeout and the probes of a silent link, at both ends, are the stations'.
TEST_F(Odbc, ASourceKeepsItsOwnLibpqOptions) {
    Relay relay(Relay::test_server_port());
    const QString attributes =
        relay.in_front_of(plant.source("shipping")).replace(';', '\n').replace("Server=", "Servername=");
    const QString ini = plant.folder().path("odbc.ini");
    const QString own = "Pqopt = application_name=plant-console\n";
    // The count of 3 and the idle time of 7 concern the client's end of the link, and the count of
    // 4 inside options the server's end.
    const QString server_options = "Pqopt = keepalives_count=3 options='-c tcp_keepalives_count=4'\nKeepaliveTime=7\n";
    write_file(ini, ("[plain]\n" + attributes + "\n" + own + "[한글]\n" + attributes + "\n" + own + "[bare]\n" +
                     attributes + "\n[options]\n" + attributes + "\n" + server_options)
                        .toUtf8());
    qputenv("ODBCINI", ini.toUtf8());
    constexpr Text setting{"setting", 20};
    // Asks the server for its own end of the link, whereas probes_towards reads this process's
    // end.
    const auto server_settings = [&] {
        QStringList values;
        for (const char* name : {"application_name", "lock_timeout", "tcp_keepalives_idle", "tcp_keepalives_interval",
                                 "tcp_keepalives_count", "tcp_user_timeout"})
            values << link.scalar(setting, QString("SELECT current_setting('%1')").arg(name));
        return values.join(' ');
    };
    // The usual probes start after 5 seconds and come every 2, five times: 5 + 5 * 2 = 15 seconds,
    // the same limit as the 15000 milliseconds of the user timeout. The options source changes
    // only what it names, giving 7 and 3 here and 4 on the server. Where no application name is
    // set, the server's text begins with a blank.
    const struct {
        QString source, probes, server;
    } cases[]{{"plain", "1 5 2 5 15000", "plant-console 5s 5 2 5 15000"},
              {"DSN=plain", "1 5 2 5 15000", "plant-console 5s 5 2 5 15000"},
              {"한글", "1 5 2 5 15000", "plant-console 5s 5 2 5 15000"},
              {"bare", "1 5 2 5 15000", " 5s 5 2 5 15000"},
              {relay.in_front_of(plant.source("shipping")), "1 5 2 5 15000", " 5s 5 2 5 15000"},
              {"options", "1 7 2 3 15000", " 5s 5 2 4 15000"},
              {Relay::impatient(relay.in_front_of(plant.source("shipping"))), "1 1 1 2 3000", " 5s 1 1 2 3000"}};
    for (const auto& [source, probes, server] : cases) {
        SCOPED_TRACE(source.toStdString());
        ASSERT_EQ(refusal(source), "");
        EXPECT_EQ(probes_towards(relay), QStringList{probes});
        EXPECT_EQ(server_settings(), server);
        // Closed before the next case, as probes_towards is expected to find exactly one link to
        // the relay.
        link.disconnect();
    }
}

// A link that passes nothing, with nothing closed, is lost within the limit, idle or in the middle of a transaction,
// and the server drops the transaction's locks; a long query on a live link is never cut.
TEST_F(Odbc, ASilentLinkIsLostWithinItsLimitAndALongQueryIsNot) {
    if (const QString why = Relay::why_silence_cannot_be_made(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const Row plan = Row(table().structure).set(DATE, plant.clock.today()).set(CODE, 1);
    plant.shipping.insert(table(), plan);
    // The inserted plan serves both rounds, and the second can lock it only once the server has
    // let go of the first round's transaction.
    for (const bool idle : {true, false}) {
        SCOPED_TRACE(idle ? "idle" : "in a transaction");
        Relay relay(Relay::test_server_port());
        ASSERT_EQ(refusal(Relay::impatient(relay.in_front_of(plant.source("shipping")))), "");
        if (idle) { // Longer than the limit, and answered by nothing but the server's kernel meanwhile.
            // Sleeps 4.5 seconds against a limit of 3. The server's kernel still answers the
            // probes, so the link must hold.
            EXPECT_EQ(link.scalar(Text{"slept", 10}, "SELECT pg_sleep(4.5)::text || 'awake'"), "awake");
        }
        // Remembered so that the other connection can later see whether this server process has
        // ended.
        const int process = link.scalar(Number{"pid", 9}, "SELECT pg_backend_pid()");

        QElapsedTimer waited;
        const std::optional<Error> failure = failure_of([&] {
            transact(link, [&](Transaction& tx) {
                // The lock is taken while the link still works, so the server has something to
                // release when the link is lost.
                const Row locked = tx.lock(table(), "CODE = ?", {1}).at(0);
                if (idle) {
                    relay.go_silent();
                    QThread::sleep(4); // The probes go unanswered meanwhile.
                    waited.start();
                } else {
                    // The clock starts before the silence here, as the update itself has to wait
                    // out the limit. In the idle round the 4 seconds of sleep have already passed
                    // it.
                    waited.start();
                    relay.go_silent();
                }
                tx->update(table(), locked, Row(locked).set(NUGE, 9));
            });
        });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), Error::NotConnected) << failure->what();
        // After an idle silence the loss is already known and the update fails within a second.
        // Otherwise it waits for the limit of 3 seconds, with 3 more allowed for delay.
        EXPECT_LT(waited.elapsed(), idle ? 1000 : 6000);
        EXPECT_TRUE(link.is_lost());
        link.disconnect();

        // The server finds its end silent too, and lets the plan go.
        const auto present = [&] {
            return plant.shipping.scalar(Number{"n", 3}, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?",
                                         {process});
        };
        // Looks ten times a second for at most about 10 seconds, since the server notices the
        // silence in its own time.
        for (int tenths = 0; present() > 0 && tenths < 100; ++tenths)
            QThread::msleep(100);
        EXPECT_EQ(present(), 0);
        // The update to 9 was never committed, so the plan still reads 0.
        EXPECT_EQ(lines_of(plant.shipping.fetch(table()), {NUGE}), QStringList{"0"});
    }
}

// PostgreSQL's ANSI driver hands Korean through the computer's code page, and a SQL_ASCII database stores whatever
// bytes it is given: each is refused before anything is read or written, with what to use instead.
TEST_F(Odbc, ADataSourceOrDatabaseThatCannotCarryKoreanIsRefusedAtOnce) {
    const QString ascii = "plant_ascii_" + QString::number(QCoreApplication::applicationPid());
    // Clears away a database of the same name that an interrupted run may have left.
    plant.shipping.execute("DROP DATABASE IF EXISTS " + ascii);
    // PostgreSQL allows an encoding other than the template's only with template0, and the C
    // locale goes with any encoding.
    plant.shipping.execute("CREATE DATABASE " + ascii + " ENCODING 'SQL_ASCII' TEMPLATE template0 LOCALE 'C'");
    const QString ansi = QString(plant.source("shipping")).replace("PostgreSQL Unicode", "PostgreSQL ANSI");
    const QString ini = plant.folder().path("odbc.ini");
    write_file(ini, ("[ansi]\n" + QString(ansi).replace(';', '\n').replace("Server=", "Servername=") + "\n").toUtf8());
    qputenv("ODBCINI", ini.toUtf8());
    const QString use_unicode = "\"PostgreSQL Unicode\"";
    // The first three reach the ANSI driver by connection string, by bare name and by DSN. The
    // last keeps the Unicode driver but points it at the SQL_ASCII database.
    for (const QString& source : {ansi, QString("ansi"), QString("DSN=ansi"),
                                  QString(plant.source("shipping")).replace("Database=plant", "Database=" + ascii)}) {
        SCOPED_TRACE(source.toStdString());
        const QString refused = refusal(source);
        EXPECT_THAT(refused, Says("서버에 연결할 수 없습니다"));
        EXPECT_THAT(refused, Says(use_unicode));
        // Only the last source contains the name of the new database, so the choice between the
        // two expected reasons rests on that.
        EXPECT_THAT(refused, Says(source.contains(ascii) ? "SQL_ASCII" : "ANSI"));
        EXPECT_FALSE(link.is_connected());
    }
    // PostgreSQL will not drop a database that still has sessions, so this also requires the
    // refused link to have let go of it.
    plant.shipping.execute("DROP DATABASE " + ascii);
}

// Each statement is one round trip, whatever the data source says of savepoints and prepared statements.
TEST_F(Odbc, AStatementIsOneRoundTripAndReadingsGoTogether) {
    Relay relay(Relay::test_server_port());
    const QString attributes =
        relay.in_front_of(plant.source("shipping")).replace(';', '\n').replace("Server=", "Servername=");
    const QString ini = plant.folder().path("odbc.ini");
    write_file(ini, ("[plant]\n" + attributes + "\nProtocol=7.4-2\nUseServerSidePrepare=1\n").toUtf8());
    qputenv("ODBCINI", ini.toUtf8());
    // The same settings are given once in a named source and once in a connection string.
    for (const QString& source : {QString("plant"), relay.in_front_of(plant.source("shipping")) + ";Protocol=7.4-2"}) {
        SCOPED_TRACE(source.toStdString());
        plant.shipping.execute("DELETE FROM yejung");
        ASSERT_EQ(refusal(source), "");
        constexpr Text setting{"setting", 20};
        // The limit on waiting for locks is already in place on a fresh connection, before any
        // trips are counted.
        EXPECT_EQ(link.scalar(setting, "SELECT current_setting('lock_timeout')"), "5s");

        const Row plan = Row(table().structure).set(DATE, plant.clock.today()).set(CODE, 1).set(SAHO, "O'똠");
        plant.shipping.insert(table(), plan);
        link.fetch(table(), "1 = 0"); // The driver looks up the columns of a table once on each connection.
        // Starts after the connection and the column lookup, so that only the transaction's own
        // trips are counted.
        relay.count_anew();
        transact(link, [&](Transaction& tx) {
            const Row locked = tx.lock(table(), "CODE = ?", {1}).at(0);
            tx->update(table(), locked, Row(locked).set(NUGE, 2));
            tx->insert(table(), Row(plan).set(CODE, 3));
        });
        EXPECT_EQ(relay.round_trips(), 4) << "BEGIN with the lock, the update, the insert and COMMIT";
        // Leaves the single row with code 1, on which the readings below depend.
        plant.shipping.execute("DELETE FROM yejung WHERE CODE = 3");

        relay.count_anew();
        // Results come back in the order asked. No row has code 2, so the third result is empty
        // but still has its place among the three.
        const std::vector<Rows> read = link.select_each({{{CODE}, "SELECT CODE FROM yejung WHERE SAHO = ?", {"O'똠"}},
                                                         {{SAHO, NUGE}, "SELECT SAHO, NUGE FROM yejung"},
                                                         {{CODE}, "SELECT CODE FROM yejung WHERE CODE = ?", {2}}});
        EXPECT_EQ(relay.round_trips(), 1);
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(lines_of(read[0], {CODE}), QStringList{"1"});
        EXPECT_EQ(lines_of(read[1], {SAHO, NUGE}), QStringList{"O'똠|2"});
        EXPECT_TRUE(read[2].empty());
        // One bad statement fails the whole group, even though the reading before it is valid.
        EXPECT_EQ(error_of([&] {
                      link.select_each({{{CODE}, "SELECT CODE FROM yejung"}, {{CODE}, "no statement"}});
                  }),
                  Error::ServerRefused);
        EXPECT_EQ(link.scalar(CODE, "SELECT CODE FROM yejung"), 1) << "the connection goes on";
    }
}

TEST_F(Odbc, ALostConnectionFailsEveryStatementCommitsNothingAndIsSaidOnce) {
    ASSERT_EQ(refusal(plant.source("shipping")), "");
    int losses = 0, statements = 0;
    // Counts reports of a loss, and the handler after it counts statements about to be sent.
    link.lost.on(&link_owner, [&] { ++losses; });
    link.about_to_run.on(&link_owner, [&](const QString&) { ++statements; });
    EXPECT_EQ(error_of([&] { link.execute("DELETE FROM absent"); }), Error::ServerRefused);
    EXPECT_FALSE(link.is_lost()) << "a refused statement costs no connection";

    const Row plan = Row(table().structure).set(DATE, plant.clock.today());
    const int process = link.scalar(Number{"pid", 9}, "SELECT pg_backend_pid()");
    const std::optional<Error> failure = failure_of([&] {
        transact(link, [&](Transaction& tx) {
            tx->insert(table(), plan);
            // Ends the link's server process from the other connection and waits up to 10 seconds
            // for it to be gone, so that the next insert surely meets a broken link.
            plant.shipping.execute(QString("SELECT pg_terminate_backend(%1, 10000)").arg(process));
            tx->insert(table(), plan);
        });
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), Error::NotConnected);
    EXPECT_THAT(failure->message(), Says("서버와의 연결이 끊어졌습니다"));
    EXPECT_TRUE(link.is_lost());

    // Counted anew from here: an insert, a fetch and a whole transaction must each fail without
    // any statement being announced.
    statements = 0;
    EXPECT_EQ(error_of([&] { link.insert(table(), plan); }), Error::NotConnected);
    EXPECT_EQ(error_of([&] { link.fetch(table()); }), Error::NotConnected);
    EXPECT_EQ(error_of([&] { transact(link, [&](Transaction& tx) { tx->insert(table(), plan); }); }),
              Error::NotConnected);
    EXPECT_EQ(statements, 0) << "nothing more is sent down a lost connection";
    // Several calls failed on the dead link, but the loss itself was announced once.
    EXPECT_EQ(losses, 1);
    // The insert made before the break had succeeded in its transaction, yet without a commit it
    // must leave nothing behind.
    EXPECT_TRUE(plant.shipping.fetch(table()).empty());
}

} // namespace
} // namespace remicon
