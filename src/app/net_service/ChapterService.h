#pragma once

// Requests of the campaign. type: the difficulty, 1 normal, 2 elite, 3 nightmare.

#include "app/net_service/Request.h"

namespace qorble::ChapterService {
using namespace req;

// The difficulty of a chapter from its row; nil (with the table's error line) without a row.
Value chapterType(const Value& chapterId);

// Opens FIGHT_STAGE.
inline constexpr Request getEnableChapters{MsgID::GET_ENABLE_CHAPTER_INFO, args("type"),
                                           number("type")};
// Opens FIGHT_PASS_SELECT. A chapter without a row sends nothing and returns nothing.
inline constexpr Request getRoleChapterInfo{
    MsgID::GET_ROLE_CHAPTER_INFO, args("chapterId"),
    number("type", "chapterId").from(chapterType).orRefuse(), number("chapterId")};
inline constexpr Request getChapterStarAward{MsgID::GET_CHAPTER_STAR_AWARD,
                                             args("type", "chapterId"), number("type"),
                                             number("baseChapterId", "chapterId")};
// Sent when a pass is challenged; the reply is a battle.
inline constexpr Request getPassFight{MsgID::FIGHT_CHAPTER, args("type", "chapterId", "passId"),
                                      number("baseChapterId", "chapterId"), number("passId"),
                                      number("type")};
// One sweep.
inline constexpr Request getPassSaoDang{MsgID::FIGHT_SAO_DANG, args("type", "chapterId", "passId"),
                                        number("baseChapterId", "chapterId"), number("passId"),
                                        number("type")};

}  // namespace qorble::ChapterService
