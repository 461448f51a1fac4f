/*
 * Names the columns of the sales database as typed constants, with one namespace per table and a
 * table() that joins them into a description. A column that occurs in several tables is declared
 * once and brought into the others by a using declaration, so its name and width cannot drift
 * apart. That makes the order of the namespaces matter: a table must come after those it borrows
 * from. Some columns are borrowed from yejung, which ties these tables to the shipping schema.
 */
#pragma once

#include "schema/shipping.h"

// The sales database: customers, sites, mixes, sales staff and order documents.
namespace remicon {

/// Customers.
namespace vrel110 {
// The key of this table. vrel165, k17a and k18a borrow this constant, so a new width here changes
// all four tables.
inline constexpr Text D11_CODE{"D11_CODE", 6}; ///< "1..." private, "2..." government.
inline constexpr Text D11_CNAME{"D11_CNAME", 30};
inline constexpr Text D11_TEL{"D11_TEL", 20};
inline constexpr Text D11_NAME{"D11_NAME", 20};
inline constexpr Text D11_CNO{"D11_CNO", 12};
inline constexpr Text D11_JMNO{"D11_JMNO", 14};
inline constexpr Text D11_UPTAE{"D11_UPTAE", 20};
inline constexpr Text D11_JONG{"D11_JONG", 20};
inline constexpr Text D11_ADDR{"D11_ADDR", 60};
inline constexpr Text D11_POST{"D11_POST", 7};
inline constexpr Text D11_CGUBUN{"D11_CGUBUN", 1};
inline constexpr Date D11_SDATE{"D11_SDATE"};
// Not the same column as REMK below, which is 50 wide; the table has both.
inline constexpr Text D11_REMK{"D11_REMK", 30};
inline constexpr Number OLD{"OLD", 1};
inline constexpr Text REMK{"REMK", 50};
inline constexpr Text D11_FAX{"D11_FAX", 20};
inline constexpr Text D11_HP{"D11_HP", 20};
// The Y11_ columns repeat D11_ columns at the same widths, so a text moved from one set to the
// other is not cut. Y11_SURYU is the one without a D11_ partner. Change widths in pairs.
inline constexpr Text Y11_CNAME{"Y11_CNAME", 30};
inline constexpr Text Y11_NAME{"Y11_NAME", 20};
inline constexpr Text Y11_JMNO{"Y11_JMNO", 14};
inline constexpr Text Y11_CNO{"Y11_CNO", 12};
inline constexpr Text Y11_POST{"Y11_POST", 7};
inline constexpr Text Y11_ADDR{"Y11_ADDR", 60};
inline constexpr Text Y11_TEL{"Y11_TEL", 20};
inline constexpr Text Y11_UPTAE{"Y11_UPTAE", 20};
inline constexpr Text Y11_JONG{"Y11_JONG", 20};
inline constexpr Text Y11_SURYU{"Y11_SURYU", 20};
inline constexpr Text Y11_FAX{"Y11_FAX", 20};
inline constexpr Text Y11_HP{"Y11_HP", 20};
// Twelve whole digits go past a 32-bit int, which ends at 2147483647. Decimal, with fourteen, can
// hold them.
inline constexpr Amount D11_여신액{"D11_여신액", 12, 0};
// The reference stays valid until the program ends, as with the table() of the other namespaces
// here.
const ServerTable& table();
} // namespace vrel110

/// Sales staff.
namespace vrel150 {
// Also a column of vrel165, k17a and k18a, by way of using declarations.
inline constexpr Text D15_CODE{"D15_CODE", 4};
inline constexpr Text D15_NAME{"D15_NAME", 10};
const ServerTable& table();
} // namespace vrel150

/// Sites.
namespace vrel165 {
using vrel150::D15_CODE, vrel110::D11_CODE;
// Unique by itself in vrel165, yet k17a puts it in its key together with D11_CODE.
inline constexpr Text D16_CODE{"D16_CODE", 4};
inline constexpr Text D16_CNAME{"D16_CNAME", 30};
// As wide as vrel150::D15_NAME. This is a column of its own, so a change to the name in vrel150
// does not reach it by itself.
inline constexpr Text D16_15NAME{"D16_15NAME", 10};
inline constexpr Number D16_TIME{"D16_TIME", 3};
// Six places with two decimals: Mask::for_number(6, 2) gives "999.99".
inline constexpr Amount D16_KIRO{"D16_KIRO", 6, 2};
inline constexpr Text D16_ADDR{"D16_ADDR", 60};
inline constexpr Text D16_POST{"D16_POST", 7};
inline constexpr Text D16_TELE{"D16_TELE", 20};
inline constexpr Text D16_POSI{"D16_POSI", 30};
inline constexpr Text D16_REMK{"D16_REMK", 30};
inline constexpr Text D16_G{"D16_G", 1};
inline constexpr Amount D16_여신액{"D16_여신액", 12, 0};
const ServerTable& table();
} // namespace vrel165

/// Mixes, with their prices and recipes.
namespace vrel140 {
using yejung::HONHWA;
// The mix code that the order documents carry. It is the whole key here, but only one of seven key
// fields in k17a.
inline constexpr Text D14_CODE{"D14_CODE", 5};
inline constexpr Text D14_NAME{"D14_NAME", 20};
// From here to D14_GOAN3 the prices come in five groups of four, numbered 0 to 3. All are whole
// numbers of six digits, so 999999 is the largest.
inline constexpr Number D14_MINSU0{"D14_MINSU0", 6};
inline constexpr Number D14_MINSU1{"D14_MINSU1", 6};
inline constexpr Number D14_MINSU2{"D14_MINSU2", 6};
inline constexpr Number D14_MINSU3{"D14_MINSU3", 6};
inline constexpr Number D14_SANG0{"D14_SANG0", 6};
inline constexpr Number D14_SANG1{"D14_SANG1", 6};
inline constexpr Number D14_SANG2{"D14_SANG2", 6};
inline constexpr Number D14_SANG3{"D14_SANG3", 6};
inline constexpr Number D14_IMGA0{"D14_IMGA0", 6};
inline constexpr Number D14_IMGA1{"D14_IMGA1", 6};
inline constexpr Number D14_IMGA2{"D14_IMGA2", 6};
inline constexpr Number D14_IMGA3{"D14_IMGA3", 6};
inline constexpr Number D14_IMSAN0{"D14_IMSAN0", 6};
inline constexpr Number D14_IMSAN1{"D14_IMSAN1", 6};
inline constexpr Number D14_IMSAN2{"D14_IMSAN2", 6};
inline constexpr Number D14_IMSAN3{"D14_IMSAN3", 6};
inline constexpr Number D14_GOAN0{"D14_GOAN0", 6};
inline constexpr Number D14_GOAN1{"D14_GOAN1", 6};
inline constexpr Number D14_GOAN2{"D14_GOAN2", 6};
inline constexpr Number D14_GOAN3{"D14_GOAN3", 6};
// The names from here to AD4 have no table prefix, so write vrel140::G1 where several of these
// namespaces are in use.
inline constexpr Amount G1{"G1", 6, 3};
inline constexpr Amount G2{"G2", 6, 3};
inline constexpr Amount G3{"G3", 6, 3};
inline constexpr Amount G4{"G4", 6, 3};
inline constexpr Amount S1{"S1", 6, 3};
inline constexpr Amount S2{"S2", 6, 3};
// One place wider than the columns above: Mask::for_number(7, 3) gives "999.999", against "99.999"
// for width 6.
inline constexpr Amount C1{"C1", 7, 3};
inline constexpr Amount C2{"C2", 7, 3};
inline constexpr Amount C3{"C3", 7, 3};
inline constexpr Number WATER1{"WATER1", 4};
inline constexpr Number WATER2{"WATER2", 4};
inline constexpr Amount AD1{"AD1", 5, 2};
inline constexpr Amount AD2{"AD2", 5, 2};
inline constexpr Amount AD3{"AD3", 5, 2};
inline constexpr Amount AD4{"AD4", 5, 2};
inline constexpr Number D14_BUNNO{"D14_BUNNO", 5};
const ServerTable& table();
} // namespace vrel140

/// Private order documents.
namespace k17a {
using yejung::DATE, yejung::법인코드, yejung::공장코드, vrel110::D11_CODE, vrel110::D11_CNAME, vrel165::D16_CODE,
    vrel165::D16_CNAME, vrel140::D14_CODE, vrel140::D14_NAME, vrel150::D15_CODE, vrel150::D15_NAME, yejung::ORDER_NO,
    yejung::매입코드, yejung::매출코드;
// Not unique: several rows may share a number, and the other key fields tell them apart.
inline constexpr Text D17_ORDER{"D17_ORDER", 10};
// Declared here and borrowed by k18a. vrel140 has no such column; it uses yejung::HONHWA instead.
inline constexpr Text D14_HONHWA{"D14_HONHWA", 25};
inline constexpr Text D17_GUBUN{"D17_GUBUN", 2};
inline constexpr Text D17_CODE{"D17_CODE", 4};
inline constexpr Text D17_NAME{"D17_NAME", 20};
// Six digits, like the prices in vrel140, so a price taken from there fits.
inline constexpr Number D17_GBPRI{"D17_GBPRI", 6};
inline constexpr Number D17_HBPRI{"D17_HBPRI", 6};
inline constexpr Amount D17_QTY{"D17_QTY", 6, 2};
// One decimal, unlike the two of D17_QTY: 12.5 fits as it is, while 12.25 would have to be
// rounded.
inline constexpr Amount D17_PRIPER{"D17_PRIPER", 5, 1};
inline constexpr Text D17_JOGUN{"D17_JOGUN", 30};
inline constexpr Number D17_PRI{"D17_PRI", 6};
inline constexpr Text D17_REMK{"D17_REMK", 50};
inline constexpr Amount CH_LUBE{"CH_LUBE", 10, 2};
inline constexpr Text D17_NO{"D17_NO", 10};
// Declared anew here, as is 여신잔액, while k18a borrows both from yejung. A change to one pair does
// not reach the other.
inline constexpr Amount 여신금액{"여신금액", 12, 0};
inline constexpr Amount 여신잔액{"여신잔액", 12, 0};
// Part of the key in k17a, so changing it on a stored row changes the row's identity. k18a borrows
// the column but leaves it out of its key.
inline constexpr Date YE_DATE{"YE_DATE"}; ///< The last day on which its prices may be used.
const ServerTable& table();
} // namespace k17a

/// Government order documents.
namespace k18a {
using yejung::법인코드, yejung::공장코드, vrel110::D11_CODE, vrel110::D11_CNAME, vrel165::D16_CODE, vrel165::D16_CNAME,
    vrel140::D14_CODE, vrel140::D14_NAME, k17a::D14_HONHWA, vrel150::D15_CODE, vrel150::D15_NAME, yejung::ORDER_NO,
    yejung::매입코드, yejung::매출코드, yejung::여신금액, yejung::여신잔액, k17a::YE_DATE;
// The whole key of k18a, in contrast to D17_ORDER.
inline constexpr Text D18_ORDER{"D18_ORDER", 10};
inline constexpr Text D18_GUBUN{"D18_GUBUN", 2};
inline constexpr Amount D18_QTY{"D18_QTY", 8, 2}; ///< Ordered m³.
// Four digits, so 9999 is the largest; D17_PRI takes six, and the two are not interchangeable.
inline constexpr Number D18_PRI{"D18_PRI", 4};
inline constexpr Date D18_NAPDAY{"D18_NAPDAY"};
// Of the three D18_ dates, the one that table() names again in its further field lists, beside
// YE_DATE.
inline constexpr Date D18_FSTDAY{"D18_FSTDAY"};
inline constexpr Date D18_CGEDAY{"D18_CGEDAY"};
inline constexpr Amount D18_TOTOUT{"D18_TOTOUT", 7, 2};
inline constexpr Amount D18_TOTGUM{"D18_TOTGUM", 7, 2};
inline constexpr Amount D18_NOTGUM{"D18_NOTGUM", 7, 2};
const ServerTable& table();
} // namespace k18a

// Every table declared above, in the same order. The pointers are not owned by the caller.
std::vector<const ServerTable*> sales_tables();

} // namespace remicon
