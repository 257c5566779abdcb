/*
 * Derives the type that getRoleChapterInfo sends from the chapter's cached row.
 */
#include "app/net_service/ChapterService.h"

#include "app/cache/Cache.h"

namespace qorble::ChapterService {

Value chapterType(const Value& chapterId) {
    return Cache::getChapterDataByID(chapterId).get("type");
}

}  // namespace qorble::ChapterService
