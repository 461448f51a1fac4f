#include "console_desk.h"
#include "frame/update.h"
#include "platform/report/document.h"
#include "platform/system/files.h"
#include "tickets/printing.h"

#include <random>

// Whatever arrives from outside, damaged in any way, gives either what it says or an error of ours: never a crash,
// an exception of the wrong kind, or a load counted twice. Each reader gets the same bounded, seeded rounds.
namespace remicon {
namespace {

using L = QStringList;

/// Changes, drops, repeats and inserts bytes, and cuts the end off, as a bad line or a bad disk would.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    QByteArray operator()(QByteArray bytes) {
        const int changes = 1 + below(4);
        for (int i = 0; i < changes; ++i) {
            const qsizetype at = bytes.isEmpty() ? 0 : below(int(bytes.size()));
            switch (below(6)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at] = char(below(256));
                break;
            case 1:
                bytes.remove(at, 1 + below(8));
                break;
            case 2:
                bytes.insert(at, bytes.mid(at, 1 + below(16)));
                break;
            case 3:
                bytes.insert(at, QByteArray(1 + below(4), char(below(256))));
                break;
            case 4:
                bytes.truncate(at);
                break;
            default:
                if (!bytes.isEmpty())
                    bytes[at] = "\x00\x02\x03\x04\xFF\"{}<>,:0191"[below(15)];
                break;
            }
        }
        return bytes;
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    std::mt19937 m_random;
};

constexpr int rounds = 400;

/// Runs `read` on mutations of `good`: each must end well or with an error of ours that the operator can be shown.
void each_mutation(const QByteArray& good, const std::function<void(const QByteArray&)>& read) {
    Mutator mutate(20261229);
    for (int round = 0; round < rounds; ++round) {
        const QByteArray bytes = mutate(good);
        const std::optional<Error::Code> code = error_of([&] { read(bytes); });
        ASSERT_NE(code, Error::Unexpected) << "round " << round << ": " << testing::PrintToString(bytes);
    }
}

TEST(MutatedInput, ConfigurationFilesAndManifestsAreReadWhateverTheyHold) {
    const QByteArray console = QByteArray("101C1   109600N81   209600N81 1CHUL C").leftJustified(60, ' ');
    each_mutation(console, [](const QByteArray& bytes) {
        const Configuration config = Configuration::parse(bytes, Role::Console);
        EXPECT_LE(config.units(), 99);
    });
    each_mutation(console + QByteArray(25, ' '),
                  [](const QByteArray& bytes) { Configuration::parse(bytes, Role::Status); });

    const QByteArray manifest = "<?xml version=\"1.0\"?>\n<update><version>1.25</version><minversion>1.0</minversion>"
                                "<fileurl>http://127.0.0.1/zezuv-1.25.zip</fileurl><filesize>2048</filesize>"
                                "<usermessage>새 판</usermessage></update>";
    ASSERT_EQ(Release::parse(manifest).version, 1.25_m3);
    each_mutation(manifest, [](const QByteArray& bytes) {
        const Release release = Release::parse(bytes);
        EXPECT_GE(release.version, Decimal());
    });
}

class MutatedLayouts : public testing::Test {
protected:
    Dialogs dialogs;
    Plant plant{Backend::SQLite, Plant::Sample};
    Running<> console{plant};
};

TEST_F(MutatedLayouts, AreComposedOrRefusedByName) {
    const QString path = ReportLayout::path_of(console->folder, "song10");
    const QByteArray good = read_file(path);
    const ReportData data = sample_ticket_data(console.station());
    ASSERT_FALSE(Document::compose(ReportLayout::load(path), data).sheets.empty());
    each_mutation(good, [&](const QByteArray& bytes) {
        write_file(path, bytes);
        const std::optional<Error> error = failure_of([&] { Document::compose(ReportLayout::load(path), data); });
        if (error) {
            EXPECT_THAT(error->message(), Says("song10")) << error->message().toStdString();
        }
    });
}

class MutatedReports : public testing::Test, public ConsoleDesk {};

TEST_F(MutatedReports, NeverIssueALoadTwiceOrLoseOne) {
    start();
    for (const QString truck : {"34", "56", "901"})
        enter_order(truck);
    const QByteArray good = TestPanel::status(1, 2, '1');
    PlantLink& link = form()->dispatch().link();
    Mutator mutate(5);
    for (int round = 0; round < rounds; ++round) {
        const QByteArray report = mutate(good);
        ASSERT_FALSE(failure_of([&] { link.handle_report(form()->dispatch().unit(1), report); }))
            << testing::PrintToString(report);
        // Each load is still queued or has its one ticket, whatever came.
        ASSERT_EQ(tickets({songjang::CNO}).size() + queued().size(), 3) << testing::PrintToString(report);
    }
    QStringList numbers = tickets({songjang::CONO});
    numbers.removeDuplicates();
    EXPECT_EQ(numbers.size(), tickets({songjang::CONO}).size());
    while (!queued().isEmpty())
        panel->start_load();
    EXPECT_EQ(tickets({songjang::CNO}), (L{"1234", "5678", "9012"}));
}

} // namespace
} // namespace remicon
