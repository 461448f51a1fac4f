/*
 * Pairs the path of each local table with the fields it is created with, building a new LocalFile
 * on every call. Some structures are listed here field by field. Others are taken from the server
 * tables, so a field added to songjang, yejung or wator reaches their copies without a change
 * here.
 */
#include "schema/local.h"

namespace remicon {

LocalFile etc::file() {
    return {"madbf\\etc.dbf",
            {name_tel, edit1, yejung, dong, fdrv_name, sdrv_name, f_dir, s_dir, com_name, sha_name, prt_ini}};
}

// Unit 2 gives madbf\ch_ip2.dbf.
LocalFile ch_ip::file(int unit) {
    return {QString("madbf\\ch_ip%1.dbf").arg(unit),
            {code,    saho,   hyun,   cno,     name,   bcode,   type,  lube, s_lube, time, bno,
             t_bcode, t_type, moltal, m_bcode, m_bhap, mollube, s_prt, cono, slmp,   chk,  s_date}};
}

// Takes the structure of file(), so that a slot can be kept here with all its fields. Only the
// path differs: unit 2 gives madbf\ch_chk2.dbf.
LocalFile ch_ip::held(int unit) {
    return {QString("madbf\\ch_chk%1.dbf").arg(unit), file(unit).structure};
}

LocalFile ch_bat::file(int unit) {
    return {QString("madbf\\ch_bat%1.dbf").arg(unit), {batch}};
}

LocalFile hoching::file() {
    return {"madbf\\hoching.dbf",
            {배치수1, 배치수2, air1, air2, yum, 출하자, 표특, 모래, 비고1, 시멘c, 골재c, 잔골c, 혼화c, 기타}};
}

LocalFile 차량일운행::file() {
    return {"temp\\c_차량일운행.dbf", {cno, name, 일회전수, 월회전수, 도서월수, 일물차수, 월물차수}};
}

// Inside this function `seo` is the field, which hides the namespace of the same name.
LocalFile seo::file() {
    return {"tdbf\\seo.dbf", {seo, no1, man1, man2, man3, man4, man5, man6, man7}};
}

LocalFile drive::file() {
    return {"tdbf\\DRIVE.dbf", {종류, 이름, drive, drive1, 조회, id, pw}};
}

// `number` goes into the name as it is: "" gives GRAPH.dbf and "2" gives GRAPH2.dbf.
LocalFile graph::file(const QString& number) {
    return {"grdbf\\GRAPH" + number + ".dbf", {gen1}};
}

LocalFile make_sql::file() {
    return {"TEST\\MAKE_SQL.dbf", {file_name, SQL문, view_name, time, date}};
}

QString print_buffer::alias(int digit) {
    return digit == 1 ? "song_prt" : QString("song%1_prt").arg(digit);
}

// The path is built from alias(), so the two stay in step: digit 1 gives sodbf\song_prt.dbf and
// digit 3 sodbf\song3_prt.dbf.
LocalFile print_buffer::file(int digit) {
    return {"sodbf\\" + alias(digit) + ".dbf",
            songjang::table().structure.fields() + Fields{F_CARNO, CARNUM, GNO, SNO}};
}

// Same file name and structure as im_song(), but in sedbf instead of sodbf.
LocalFile copies::im_song_template() {
    return {"sedbf\\IM_SONG.DBF", songjang::table().structure};
}

LocalFile copies::im_song() {
    return {"sodbf\\IM_SONG.DBF", songjang::table().structure};
}

LocalFile copies::tm_song() {
    return {"sodbf\\TM_SONG.dbf", songjang::table().structure};
}

LocalFile copies::tm_yejung() {
    return {"yedbf\\TM_YEJUNG.dbf", yejung::table().structure};
}

LocalFile copies::im_wator() {
    return {"wadbf\\IM_WATOR.dbf", wator::table().structure};
}

// Spelled out instead of taken from yejung::table(), because the order of this list is what a
// reader by position depends on. Moving or inserting a field shifts those after it.
LocalFile copies::o_yejung() {
    using namespace yejung;
    return {"yedbf\\o_yejung.dbf", {CODE,   SCODE, SAHO,   HCODE,  HYUN,     BCODE,    BHAP,  HON,  YE,    CH,   JAN,
                                    NUGE,   DANGA, MG,     HONHWA, SLMP,     GNO,      GOL,   SNO,  SIMEN, B_CH, B_NUGE,
                                    F_TIME, F_CH,  F_NUGE, PRT,    STA_TIME, SPC_TIME, JAGUP, REMK, DATE}};
}

// The order is fixed here as well, and does not follow the names: NUGE2 comes before NUGE1.
LocalFile copies::im_song1() {
    using namespace songjang;
    return {"sodbf\\IM_SONG1.dbf",
            {CODE, SCODE, SAHO, HCODE,   HYUN,   BCODE,     BHAP,     HON,   TIME,   DATE,    CNO,  NAME,
             CONO, LUBE,  YE,   NUGE2,   CHEK,   NUGE1,     DANGA,    MG,    MOLTAL, MOLLUBE, BNO,  HONHWA,
             GOL,  SIMEN, PRT,  M_BCODE, M_BHAP, CHEK_CONT, F_CARNOL, S_GER, S_HYUN, S_TEL,   H_TEL}};
}

} // namespace remicon
