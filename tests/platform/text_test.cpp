/*
 * Checks the helpers for text, numbers, masks, dates, paths and settings. Most cases pair an input
 * with its exact result, and many sit at a limit: a cut inside a two-byte character, a half to be
 * rounded, or a day that does not exist. The file tests work in a temporary folder of their own.
 */
#include "platform/system/files.h"
#include "platform/system/folder.h"
#include "platform/system/ini_file.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace remicon {
namespace {

TEST(Codepage, HoldsTheRareSyllablesAndRefusesForeignCharacters) {
    EXPECT_EQ(to_codepage(u"A똠가㎥").toHex(), "418c63b0a1a7a9");
    EXPECT_EQ(from_codepage(QByteArray::fromHex("418c63b0a1")), "A똠가");
    // B0 starts a two-byte character, but nothing follows it, so a replacement character stands in
    // its place.
    EXPECT_EQ(from_codepage(QByteArray::fromHex("41b0")), "A\uFFFD");
    EXPECT_FALSE(encodable(u"현장😀"));
    // Each lacking character is listed once, though "ë" occurs twice. The Chinese characters are
    // in the code page.
    EXPECT_EQ(lacking_characters(u"Zoë😀漢字ë"), (QStringList{"ë", "😀"}));
    // A control character becomes a space, and a character that cannot be encoded becomes a
    // question mark.
    EXPECT_EQ(printable(u"현\x03장😀"), "현 장?");
}

TEST(Codepage, NeverCutsInsideACharacter) {
    const QString text = "A가나B";
    // The text has 1 + 2 + 2 + 1 bytes. Four bytes would split "나", so three are returned, and
    // `pad_right` fills the fourth with a space.
    EXPECT_EQ(left_bytes(text, 4), "A가");
    EXPECT_EQ(pad_right(text, 4), "A가 ");
    EXPECT_EQ(right_bytes(text, 4), "나B");
    EXPECT_EQ(right_bytes(text, 10), text);
    // Positions start at 1. Byte 3 is the second half of "가", which is dropped, and the two bytes
    // left hold "나".
    EXPECT_EQ(mid_bytes(text, 3, 3), "나");
    EXPECT_EQ(mid_bytes(text, 9, 2), "");
    EXPECT_EQ(left_bytes(text, -1), "");
}

TEST(Decimal, IsExactAndRoundsHalfAwayFromZero) {
    Decimal sum;
    for (int load = 0; load < 1000; ++load)
        sum += 0.10_m3;
    EXPECT_EQ(sum, 100);
    EXPECT_EQ((2.25_m3).text(1), "2.3");
    EXPECT_EQ((-2.25_m3).text(1), "-2.3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_m3).text(2), "0.00");
    EXPECT_EQ((-123456.5_m3).grouped(2), "-123,456.50");
    // Multiplying first keeps the precision: 200 / 3 gives 66.67, while 2 / 3 rounded to 0.67
    // would give 67.
    EXPECT_EQ((Decimal(2) * 100).divided_by(3, 2), 66.67_m3);
    EXPECT_EQ(1.5_m3 * -2.25_m3, -3.375_m3);
}

TEST(Decimal, ReadsOnlyNumbers) {
    for (const QString bad : {"", "-", "1.2.3", "1e5", "12a", "999999999999999"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad.toStdString();
    EXPECT_EQ(Decimal::parse(u" 1,200.5 "), 1200.5_m3);
    EXPECT_EQ(Decimal::leading(u" 12.5호"), 12.5_m3);
    EXPECT_EQ(leading_number(u"호12"), 0);
}

TEST(Mask, TakesWhatFitsAndShowsWhatIsStored) {
    // The text is judged while it is being typed, so an unfinished "-6." fits. "100" has one whole
    // digit too many, and "1.234" one decimal too many.
    for (const auto& [typed, fits] :
         {std::pair{"99.99", true}, {"-6.", true}, {"100", false}, {"1.234", false}, {"1a", false}})
        EXPECT_EQ(Mask("99.99").takes_number(QString(typed)), fits) << typed;
    for (const auto& [typed, fits] : {std::pair{"1,234", true}, {"12,", true}, {",5", false}, {"1.,5", false}})
        EXPECT_EQ(Mask("9,999.9").takes_number(QString(typed)), fits) << typed;
    // An X stands for one byte: "가12" takes four, "123가" five.
    EXPECT_TRUE(Mask("XXXX").takes_text(u"가12"));
    EXPECT_FALSE(Mask("XXXX").takes_text(u"123가"));
    EXPECT_FALSE(Mask("9999").takes_text(u"12a"));
    EXPECT_EQ(Mask("9-999").show(QString("1234")), "1-234");
    // Dashes already stored are not added a second time.
    EXPECT_EQ(Mask("99-XXXX-XXXX").show(QString("25-024-12")), "25-024-12");
    // A number too wide for its mask is shown in full, not cut to a wrong value.
    EXPECT_EQ(Mask("99.99").show(Decimal(12345)), "12345.00");
}

TEST(Dates, AreReadStrictly) {
    EXPECT_EQ(parse_date(u"2024.02.29"), QDate(2024, 2, 29));
    EXPECT_EQ(parse_date(u"20240301"), QDate(2024, 3, 1));
    EXPECT_FALSE(parse_date(u"2025.02.29").isValid());
    EXPECT_FALSE(parse_date(u"2025.02").isValid());
    // Hours go on past midnight: 1460 minutes are 24 hours and 20 minutes.
    EXPECT_EQ(hhmm(24 * 60 + 20), "2420");
}

TEST(Folder, FindsStoredPathsInAnyLetterCase) {
    const QTemporaryDir root;
    QDir(root.path()).mkdir("sodbf");
    write_file(root.filePath("sodbf/Song_Prt.dbf"), "");
    const Folder folder(root.path());
    EXPECT_EQ(folder.path("SODBF\\SONG_PRT.DBF"), root.filePath("sodbf/Song_Prt.dbf"));
    // The folder is matched to the one on disk, while the name of a file that does not exist yet
    // keeps its given case.
    EXPECT_EQ(folder.path("SODBF\\New.TXT"), root.filePath("sodbf/New.TXT"));
}

TEST(IniFile, KeepsValuesAndOtherLinesAsTheyStand) {
    const QTemporaryDir root;
    const QString path = root.filePath("station.ini");
    write_file(path, "; 주석\r\n[database]\r\nshipping=Driver=X;Server=a,1433\r\n[devices]\r\nCOM1=\\\\.\\COM1\r\n");
    IniFile(path).set_value("Database", "user", "공장");
    const IniFile file(path);
    // The value starts after the first equals sign, and later ones belong to it, as do semicolons.
    EXPECT_EQ(file.value("database", "shipping"), "Driver=X;Server=a,1433");
    EXPECT_EQ(file.value("database", "user"), "공장");
    EXPECT_EQ(file.value("devices", "com1"), "\\\\.\\COM1");
    EXPECT_THAT(read_file(path), Says("; 주석"));
}

} // namespace
} // namespace remicon
