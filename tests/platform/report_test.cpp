/*
 * Takes reports from single expressions to finished PDF files. Expressions are computed directly
 * over a few sample rows; layouts are composed with data, written as a PDF and read back with
 * pdftotext, so the checks see the words and page breaks a reader would get. The sample rows and
 * the grouped layout are shared, and tests change their own copy of the layout. The last test
 * saves a layout, loads it again and then damages the saved bytes.
 */
#include "platform/report/ui/painting.h"
#include "platform/system/files.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace remicon {
namespace {

constexpr Text customer{"SAHO", 30};
constexpr Amount volume{"LUBE", 5, 2};

// The expected texts rest on these amounts: 6 + 2.5 = 8.5 for the first customer, 1.25 for the
// second, 9.75 in all. Rows of one customer stand together, as the group bands expect one run for
// each.
ReportData data() {
    ReportData data{.structure = {customer, volume}, .aliases = {"song"}, .variables = {{"오늘", QDate(2026, 3, 5)}}};
    for (const auto& [name, amount] : {std::pair{"가람", 6.00_m3}, {"가람", 2.50_m3}, {"누리", 1.25_m3}})
        data.rows.push_back(Row(data.structure).set(customer, name).set(volume, amount));
    return data;
}

TEST(Expression, ComputesWithValuesAndNothingElse) {
    const ReportData report = data();
    // The current row is the second, so a bare LUBE is 2.5, while sum and count go over all three
    // rows.
    const auto text_of = [&](const QString& text) {
        return format_value(Expression(text).value({report, report.rows[1], report.rows}));
    };
    // With LUBE at 2.5, 1 + 2 * -2.5 is -4. The iif keeps only 2.5, as 6 is over 3 and the third
    // row has the excluded name, and 2.5 / 3 rows is 0.8333. Division by zero yields 0. The date
    // is a Thursday, 목, and left with 3 yields one Korean syllable, not two.
    for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1 + 2 * -lube", "-4"},
             {"SONG.saho + '/' + format(LUBE * 1000, '9,999.9')", "가람/2,500.0"},
             {"sum(iif(SAHO <> '누리' and not LUBE > 3, LUBE, 0)) / count()", "0.8333"},
             {"LUBE / 0", "0"},
             {"오늘 + weekday(오늘) + left(SAHO, 3)", "2026.03.05목가"}})
        EXPECT_EQ(text_of(text), expected) << text;
    // Some of these fail when parsed and others only when computed, such as text times a number;
    // text_of does both, and both must end in the same error. The 999 open brackets check that
    // deep nesting is refused too.
    for (const QString& bad : QStringList{"", "1 +", "(1", "system('ls')", "other.SAHO", "SAHO * 2", "SAHO = 1",
                                          "'open", "sum(sum(LUBE))", QString(999, u'(')})
        EXPECT_EQ(error_of([&] { text_of(bad); }), Error::BadLayout) << bad.toStdString();
}

// One band of each kind, all 10 high with a single field, so the page height alone decides how
// many fit. The group expression ties the header and footer to changes of SAHO.
ReportLayout grouped_layout() {
    const auto band = [](Band::Kind kind, const QString& expression, const QString& group = {}) {
        return Band{kind, 10, group, {{.OBJTYPE = LayoutObject::Field, .EXPR = expression, .rect = {0, 0, 50, 10}}}};
    };
    return {.page = {100, 85},
            .bands = {band(Band::PageHeader, "'head'"), band(Band::GroupHeader, "SAHO", "SAHO"),
                      band(Band::Detail, "LUBE"), band(Band::GroupFooter, "'sub=' + sum(LUBE)", "SAHO"),
                      band(Band::Summary, "'all=' + sum(LUBE)"), band(Band::PageFooter, "page() + '/' + pages()")}};
}

TEST(Report, BreaksGroupsAndPagesAndSums) {
    const QTemporaryDir folder;
    ReportLayout layout = grouped_layout();
    const auto texts = [&](const ReportData& report) {
        write_pdf(Document::compose(layout, report), folder.filePath("out.pdf"));
        // pdftotext ends each page with a form feed, which becomes a bar, so the number of bars is
        // the number of pages.
        return output_of("pdftotext", {"-layout", folder.filePath("out.pdf"), "-"}).replace(u'\f', " | ").simplified();
    };
    EXPECT_EQ(texts(data()), "head 가람 6 2.5 sub=8.5 1/2 | head 누리 1.25 sub=1.25 all=9.75 2/2 |");
    EXPECT_EQ(texts({.structure = {customer, volume}}), "head all=0 1/1 |");
    // Two pages now share one sheet, so the same data gives a single bar.
    layout.pages_across = 2;
    EXPECT_EQ(texts(data()).count(u'|'), 1);
}

// With rows 6, 2 and 1 the first page could hold the group header and all three rows, but the
// totals would then open the second page. The last row is therefore moved on to stand above them.
TEST(Report, NeverBeginsAPageWithTotals) {
    const QTemporaryDir folder;
    ReportLayout layout = grouped_layout();
    const auto texts = [&](const std::vector<std::pair<const char*, Decimal>>& rows) {
        ReportData report{.structure = {customer, volume}};
        for (const auto& [name, amount] : rows)
            report.rows.push_back(Row(report.structure).set(customer, name).set(volume, amount));
        write_pdf(Document::compose(layout, report), folder.filePath("out.pdf"));
        return output_of("pdftotext", {"-layout", folder.filePath("out.pdf"), "-"}).replace(u'\f', " | ").simplified();
    };
    // Each page has room for four bands, and then five.
    EXPECT_EQ(texts({{"가람", 6}, {"가람", 2}, {"가람", 1}}), "head 가람 6 2 1/2 | head 1 sub=9 all=9 2/2 |");
    // Five bands would hold the first group and the second's header and row, but not its totals.
    // The row moves on, and its group header goes with it.
    layout.page.setHeight(95);
    EXPECT_EQ(texts({{"가람", 6}, {"누리", 1}}), "head 가람 6 sub=6 1/2 | head 누리 1 sub=1 all=7 2/2 |");
    // With no row to spare, the totals go on alone.
    layout.page.setHeight(65);
    EXPECT_EQ(texts({{"가람", 6}}), "head 가람 6 1/2 | head sub=6 all=6 2/2 |");
}

TEST(Report, APdfCarriesItsBlanks) {
    const QTemporaryDir folder;
    const auto label = [](const QString& text, double top, QString align, bool bold = false) {
        return LayoutObject{.EXPR = text, .rect = {0, top, 90, 10}, .bold = bold, .align = align};
    };
    // Double blanks, bold type and each alignment are covered, as is a label with no alignment
    // given.
    const QStringList texts{"담  당", "(주)한울 종합건설 귀하", "1,234.50 ㎥", "9 시 45 분"};
    const ReportLayout layout{.page = {100, 60},
                              .bands = {{Band::Summary,
                                         50,
                                         {},
                                         {label(texts[0], 0, "center", true), label(texts[1], 10, "left"),
                                          label(texts[2], 20, "right"), label(texts[3], 30, {}, true)}}}};
    write_pdf(Document::compose(layout, {}), folder.filePath("out.pdf"));
    const QString read = output_of("pdftotext", {folder.filePath("out.pdf"), "-"});
    EXPECT_FALSE(read.contains(u'\1'));
    for (const QString& text : texts) // The extractor makes one blank of several.
        EXPECT_THAT(read.split(u'\n'), testing::Contains(text.simplified()));
}

TEST(ReportLayout, IsSavedWholeAndADamagedOneIsNamed) {
    const QTemporaryDir folder;
    ReportLayout layout = grouped_layout();
    layout.source = folder.filePath("list.json");
    layout.save(layout.source);
    EXPECT_TRUE(ReportLayout::load(layout.source) == layout);

    // The damaged copies are one cut short, one with an unclosed bracket in an expression and one
    // with a negative number. Each must already fail on loading, before any report is composed.
    const QByteArray good = read_file(layout.source);
    for (const QByteArray& bad :
         {good.left(200), QByteArray(good).replace("sum(LUBE)", "sum(LUBE"), QByteArray(good).replace("100", "-1")}) {
        write_file(layout.source, bad);
        // Calling value() on an empty result throws, so a damaged layout that loads without
        // complaint fails the test as well.
        EXPECT_THAT(failure_of([&] { ReportLayout::load(layout.source); }).value().message(), Says("list.json"));
    }
}

} // namespace
} // namespace remicon
