#pragma once

#include "schema/shipping.h"

// The local .dbf tables of a working folder.
namespace remicon {

/// A local table's stored path and the structure that it is created with.
struct LocalFile {
    QString path;
    Structure structure;
};

/// The station's settings; the first record counts.
namespace etc {
inline constexpr Text name_tel{"name_tel", 60};
inline constexpr Text edit1{"edit1", 1};   ///< "Y": tickets may be issued and corrected here.
inline constexpr Text yejung{"yejung", 1}; ///< "Y": plans may be entered here.
inline constexpr Text dong{"dong", 1};     ///< "Y": the outside per-unit forms are offered.
inline constexpr Text fdrv_name{"fdrv_name", 10};
inline constexpr Text sdrv_name{"sdrv_name", 10};
inline constexpr Text f_dir{"f_dir", 30};
inline constexpr Text s_dir{"s_dir", 30};
inline constexpr Text com_name{"com_name", 20};
inline constexpr Text sha_name{"sha_name", 20};
inline constexpr Text prt_ini{"prt_ini", 10}; ///< "DOS": tickets go to the printer port as text.
LocalFile file();
} // namespace etc

/// A unit's production-order queue: twelve records, one per slot.
namespace ch_ip {
inline constexpr Number code{"code", 2}; ///< Plan number; 0 marks a free slot.
inline constexpr Text saho{"saho", 30};
inline constexpr Text hyun{"hyun", 30};
inline constexpr Text cno{"cno", 4};
inline constexpr Text name{"name", 8};
inline constexpr Text bcode{"bcode", 5};
inline constexpr Text type{"type", 30};
inline constexpr Amount lube{"lube", 5, 2};     ///< m³ to batch.
inline constexpr Amount s_lube{"s_lube", 5, 2}; ///< m³ on the ticket.
inline constexpr Text time{"time", 4};
inline constexpr Text bno{"bno", 1};
inline constexpr Text t_bcode{"t_bcode", 5};
inline constexpr Text t_type{"t_type", 30};
inline constexpr Text moltal{"moltal", 1};
inline constexpr Text m_bcode{"m_bcode", 5};
inline constexpr Text m_bhap{"m_bhap", 20};
inline constexpr Amount mollube{"mollube", 4, 2};
inline constexpr Number s_prt{"s_prt", 1}; ///< 1 once its ticket is issued.
inline constexpr Number cono{"cono", 4};
inline constexpr Number slmp{"slmp", 2};
inline constexpr Number chk{"chk", 1};
inline constexpr Date s_date{"s_date"}; ///< The working day that the order was queued on, and so its ticket's day.
LocalFile file(int unit);
/// Orders that left the queue while nobody could tell whether their ticket had been stored: the slots as they were.
LocalFile held(int unit);
} // namespace ch_ip

/// The load that a unit's panel is batching, as far as its reports have told: one record, or no file before the first.
namespace ch_bat {
inline constexpr Number batch{"batch", 2}; ///< The last batch reported of a load whose first batch came; 0 between.
LocalFile file(int unit);
} // namespace ch_bat

/// The ticket header: one record.
namespace hoching {
inline constexpr Amount 배치수1{"배치수1", 4, 2};
inline constexpr Amount 배치수2{"배치수2", 4, 2};
inline constexpr Amount air1{"air1", 3, 1};
inline constexpr Amount air2{"air2", 3, 1};
inline constexpr Text yum{"yum", 10};
inline constexpr Text 출하자{"출하자", 8};
inline constexpr Text 표특{"표특", 10};
inline constexpr Text 모래{"모래", 20};
inline constexpr Text 비고1{"비고1", 40};
inline constexpr Text 시멘c{"시멘c", 20};
inline constexpr Text 골재c{"골재c", 20};
inline constexpr Text 잔골c{"잔골c", 20};
inline constexpr Text 혼화c{"혼화c", 20};
inline constexpr Text 기타{"기타", 50};
LocalFile file();
} // namespace hoching

/// Trips per vehicle and driver on the working day.
namespace 차량일운행 {
inline constexpr Text cno{"cno", 4};
inline constexpr Text name{"name", 8};
inline constexpr Number 일회전수{"일회전수", 4};
inline constexpr Number 월회전수{"월회전수", 4}; ///< Before the working day.
inline constexpr Number 도서월수{"도서월수", 3};
inline constexpr Number 일물차수{"일물차수", 2};
inline constexpr Number 월물차수{"월물차수", 3}; ///< Before the working day.
LocalFile file();
} // namespace 차량일운행

/// Approval-box titles, one row per report layout.
namespace seo {
inline constexpr Text seo{"seo", 20};
inline constexpr Number no1{"no1", 1};
inline constexpr Text man1{"man1", 10};
inline constexpr Text man2{"man2", 10};
inline constexpr Text man3{"man3", 10};
inline constexpr Text man4{"man4", 10};
inline constexpr Text man5{"man5", 10};
inline constexpr Text man6{"man6", 10};
inline constexpr Text man7{"man7", 10};
LocalFile file();
} // namespace seo

/// Network shares for the office station to map.
namespace drive {
inline constexpr Text 종류{"종류", 10};
inline constexpr Text 이름{"이름", 30};
inline constexpr Text drive{"drive", 1};
inline constexpr Text drive1{"drive1", 30};
inline constexpr Text 조회{"조회", 10};
inline constexpr Text id{"id", 15};
inline constexpr Text pw{"pw", 20};
LocalFile file();
} // namespace drive

/// The data of a report chart, in the first record.
namespace graph {
inline constexpr Memo gen1{"gen1"};
/// "", "1" or "2".
LocalFile file(const QString& number);
} // namespace graph

/// Generated insert statements.
namespace make_sql {
inline constexpr Text file_name{"file_name", 40};
inline constexpr Memo SQL문{"SQL문"};
inline constexpr Text view_name{"view_name", 40};
inline constexpr Text time{"time", 8};
inline constexpr Date date{"date"};
LocalFile file();
} // namespace make_sql

/// The one-record print buffers: a ticket's fields, and these besides.
namespace print_buffer {
using namespace songjang;
using yejung::GNO, yejung::SNO;
inline constexpr Text F_CARNO{"F_CARNO", 4}; ///< The plan's previous truck.
inline constexpr Text CARNUM{"CARNUM", 2};   ///< The truck's other-plant mark.
/// "song_prt", "song2_prt" or "song3_prt", for digit 1, 2 or 3.
QString alias(int digit);
LocalFile file(int digit);
} // namespace print_buffer

/// Copies of server rows that screens work on.
namespace copies {
LocalFile im_song_template();
LocalFile im_song();
LocalFile tm_song();
LocalFile tm_yejung();
LocalFile im_wator();
// The past-day review shows these two by field position.
LocalFile o_yejung();
LocalFile im_song1();
} // namespace copies

} // namespace remicon
