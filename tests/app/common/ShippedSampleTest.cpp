// The shipped sample tables hold together: every key follows its table's formula, every
// reference between tables resolves, and the game rules give sensible answers over them.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/cache/Cache.h"
#include "app/common/FunctionsWord.h"
#include "app/common/GameConfig.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/common/tables/CampaignTables.h"
#include "app/common/tables/GuideTables.h"
#include "app/common/tables/GuildTables.h"
#include "app/common/tables/TaskTables.h"
#include "app/common/tables/TextTables.h"
#include "support/ShippedTables.h"

namespace qorble {
namespace {

using platform::Value;

// Fixture whose helpers record unresolved references in misses instead of failing at once, so one
// run walks every table. A test that calls expectRow, expectRewardList or expectIdList must
// therefore finish by checking that misses is empty, or broken references go unreported.
// GoogleTest builds a fresh fixture for each test, so misses starts empty every time.
class ShippedSample : public test::ShippedTablesTest {
  protected:
    // The call inside needs its rows:: qualifier: an unqualified rowsOf would find this member and
    // recurse.
    std::vector<Value> rowsOf(std::string_view table) {
        return rows::rowsOf(Cache::__getBaseData__(table));
    }
    // Whether the table holds the id; a miss is recorded with where it was met.
    void expectRow(std::string_view table, const Value& id, const std::string& where) {
        const Value t = Cache::__getBaseData__(table);
        // The id is looked up by its text, so a computed number and an id read straight from a row
        // are treated alike. A table that did not load counts as a miss for each reference into
        // it, not as a crash.
        if (!t.isTable() || !t.asTable()->has(id.toText())) {
            misses.push_back(where + " -> " + std::string(table) + " " + id.toText());
        }
    }
    // A reward list is entries of the form type&id&count joined by semicolons, such as
    // "1&1001&5;1&1002&3". The type chooses the table through SysData::getConfigDataByType and the
    // id must be a row there; the count only has to parse as an integer. An empty list passes
    // unless the caller gives mayBeEmpty as false.
    void expectRewardList(const std::string& list, const std::string& where,
                          bool mayBeEmpty = true) {
        if (list.empty()) {
            if (!mayBeEmpty) misses.push_back(where + ": empty reward list");
            return;
        }
        for (const std::string_view piece : rows::split(list, ';')) {
            const auto parts = rows::split(piece, '&');
            // The part count is tested before indexing, so a short entry such as "1&1001" gives
            // nullopt here and lands in the malformed branch instead of reading past the end. That
            // branch also relies on this test when it reads parts[2].
            const auto type = parts.size() == 3 ? rows::integer(parts[0]) : std::nullopt;
            const auto id = parts.size() == 3 ? rows::integer(parts[1]) : std::nullopt;
            if (!type || !id || !rows::integer(parts[2])) {
                misses.push_back(where + ": malformed entry " + std::string(piece));
                continue;
            }
            const Value table = SysData::getConfigDataByType(*type);
            // Type -1 entries must still be well formed, but their id is not looked up in a table.
            if (*type == -1) continue;
            if (!table.isTable() || !table.asTable()->has(Value(*id).toText())) {
                misses.push_back(where + ": entry " + std::string(piece));
            }
        }
    }
    // Checks a semicolon-separated list of plain ids, such as "11;12;13", against one table. An
    // empty list counts as no references and passes, so a field that must be filled needs its own
    // check.
    void expectIdList(const std::string& list, std::string_view table, const std::string& where) {
        if (list.empty()) return;
        for (const std::string_view piece : rows::split(list, ';')) {
            const auto id = rows::integer(piece);
            if (!id)
                misses.push_back(where + ": malformed id " + std::string(piece));
            else
                expectRow(table, *id, where);
        }
    }
    // Builds the label for a miss: the table and row id, plus the field when given, as in
    // "PassConfig 12.dropShow".
    static std::string at(std::string_view table, const Value& row, std::string_view field = "") {
        return std::string(table) + " " + row.get("id").toText() +
               (field.empty() ? "" : "." + std::string(field));
    }

    // Kept in the order met, so front() is the first problem. The tests call front() only inside a
    // failure message, which GoogleTest evaluates only when the check fails, so it is not reached
    // on an empty vector.
    std::vector<std::string> misses;
};

// Ids are computed from fields in the first part, while the later loops go the other way and
// divide an id to find its parent row. Both directions have to agree, because code that builds a
// key by arithmetic would otherwise land on another row.
TEST_F(ShippedSample, KeysFollowTheirTablesFormulas) {
    // Each case tells whether a row's id fits its fields.
    using Fits =
        std::function<bool(std::int64_t id, const std::function<std::int64_t(const char*)>& f)>;
    // Most formulas give each group a fixed block of ids. With 301 rows per star, star 4 level 0
    // is id 1, star 4 level 300 is 301 and star 5 level 0 is 302. Chips use 61 rows per star from
    // star 2, so star 3 level 0 is 62. DuplicateConfig has five ids per base, making base 3
    // difficulty 2 id 12. AbyssStarAwardConfig counts steps of 15 stars, so difficulty 2 with 30
    // stars is id 22.
    const struct {
        const char* table;
        Fits fits;
    } cases[] = {
        {"MonsterStageConfig",
         [](auto id, auto f) { return id == f("monsterId") * 10 + f("stage"); }},
        {"MonsterReincarnationConfig",
         [](auto id, auto f) { return id == f("monsterId") * 10 + f("reincarnation"); }},
        {"MonsterIntensifyConfig",
         [](auto id, auto f) { return id == (f("starLevel") - 4) * 301 + f("level") + 1; }},
        {"EquipIntensifyConfig",
         [](auto id, auto f) { return id == (f("starLevel") - 4) * 301 + f("level") + 1; }},
        {"ChipIntensifyConfig",
         [](auto id, auto f) { return id == (f("starLevel") - 2) * 61 + f("level") + 1; }},
        {"TeamAdditionConfig",
         [](auto id, auto f) { return id == f("level") + (f("attributeType") == 104 ? 1 : 302); }},
        {"ChipConfig", [](auto id, auto f) { return id == f("star") * 1000 + f("subType"); }},
        {"FruitConfig",
         [](auto id, auto f) {
             // The last three digits only have to lie in 1 to 15, so type 2 may use 2001 to 2015;
             // no field gives the position within the type.
             return id / 1000 == f("type") && id % 1000 >= 1 && id % 1000 <= 15;
         }},
        {"FruitLevelConfig", [](auto id, auto f) { return id == f("type") * 1000 + f("level"); }},
        {"FruitMaterialConfig",
         [](auto id, auto f) {
             // The range widens with the star: star 5 may use 501 to 506, star 6 may use 601 to
             // 612.
             return id / 100 == f("star") && id % 100 >= 1 && id % 100 <= (f("star") <= 5 ? 6 : 12);
         }},
        {"ChapterConfig",
         [](auto id, auto f) { return id == f("type") * 1000 + f("chapterIndex"); }},
        {"DuplicateConfig",
         [](auto id, auto f) { return id == (f("baseDuplicateId") - 1) * 5 + f("difficulty"); }},
        {"AbyssChapterConfig",
         [](auto id, auto f) { return id == (f("difficulty") - 1) * 100 + f("pass"); }},
        {"AbyssRankAwardConfig",
         [](auto id, auto f) { return id == (f("difficulty") - 1) * 10 + f("rank"); }},
        {"AbyssStarAwardConfig",
         [](auto id, auto f) { return id == (f("difficulty") - 1) * 20 + f("totalStars") / 15; }},
        {"CindervaleProfitConfig", [](auto id, auto f) { return (id - 1) / 5 + 1 == f("type"); }},
        {"InfluenceChapterConfig", [](auto id, auto f) { return id == 6000 + f("chapter"); }},
        {"MasterShopConfig",
         [](auto id, auto f) { return id == (f("groupId") - 1) * 8 + f("order"); }},
        {"VipShopConfig",
         [](auto id, auto f) { return id == (f("days") - 1) * 17 + f("vipLevel"); }},
        {"LoginAwardConfig", [](auto id, auto f) { return id == f("days"); }},
    };
    for (const auto& c : cases) {
        const auto table = rowsOf(c.table);
        // Without this an empty table would pass, since the loop below would have nothing to
        // check.
        EXPECT_FALSE(table.empty()) << c.table;
        for (const Value& row : table) {
            // Holds row by reference, so it is valid only within this iteration. It turns each
            // number into an integer, which keeps the divisions and remainders in the formulas
            // whole.
            const auto field = [&](const char* name) { return rows::toInt(rows::num(row, name)); };
            EXPECT_TRUE(c.fits(rows::toInt(rows::num(row, "id")), field)) << at(c.table, row);
            // The formula check reads the id field alone; this one also proves that looking the id
            // up as a key leads back to the same row.
            EXPECT_EQ(Cache::__getBaseData__(c.table).get(row.get("id").toText()), row)
                << "filed by its id";
        }
    }
    for (const Value& row : rowsOf("PassConfig")) {
        expectRow("ChapterConfig", CampaignTables::chapterOfPass(rows::toInt(rows::num(row, "id"))),
                  at("PassConfig", row));
        // The name must open with a bracket. substr(0, 1) of an empty name is an empty string, so
        // a nameless pass fails the comparison rather than throwing.
        EXPECT_EQ(rows::text(row, "name").substr(0, 1), "(") << at("PassConfig", row);
    }
    // A pass id is its chapter id followed by two digits: 600103 / 100 is 6001, which the formula
    // above makes chapter 1.
    for (const Value& row : rowsOf("InfluencePassConfig")) {
        expectRow("InfluenceChapterConfig", rows::toInt(rows::num(row, "id")) / 100,
                  at("InfluencePassConfig", row));
    }
    // The last digit numbers the attribute within its chest, so attribute 123 belongs to chest 12.
    for (const Value& row : rowsOf("TechnologyAttributeConfig")) {
        expectRow("TechnologyChestConfig", rows::toInt(rows::num(row, "id")) / 10,
                  at("TechnologyAttributeConfig", row));
    }
    // Two digits are dropped here: buff 305 would belong to VipConfig row 3.
    for (const Value& row : rowsOf("VipBuffConfig")) {
        expectRow("VipConfig", rows::toInt(rows::num(row, "id")) / 100, at("VipBuffConfig", row));
    }
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// Checks the fields that hold type&id&count entries. Most are reward lists as they stand; the
// loops after the first handle fields whose format depends on the row's type or subtype, or that
// must not be empty.
TEST_F(ShippedSample, RewardListsNameRowsThatExist) {
    // Fields listed here may be empty, since the loop below leaves mayBeEmpty at its default. A
    // new table with a reward field belongs here only if it uses the plain entry format in every
    // row.
    const struct {
        const char* table;
        const char* field;
    } lists[] = {
        {"AbyssStarAwardConfig", "award"},
        {"ConsumeAwardConfig", "award"},
        {"CumulativeRebateConfig", "award"},
        {"CumulativeRechargeConfig", "award"},
        {"DuplicateConfig", "award"},
        {"EverydayGiftConfig", "award"},
        {"InfluenceChapterConfig", "award"},
        {"InfluencePassConfig", "award"},
        {"KingWarAwardConfig", "award"},
        {"LevelAwardConfig", "award"},
        {"LikesAwardConfig", "award"},
        {"LoginAwardConfig", "award"},
        {"SingleRebateConfig", "award"},
        {"SingleRechargeConfig", "award"},
        {"TechnologyChestConfig", "award"},
        {"TechnologyConfig", "award"},
        {"TopGameAwardConfig", "award"},
        {"WorldBossAwardConfig", "award"},
        {"DiscountShopConfig", "goods"},
        {"InfluenceShopConfig", "goods"},
        {"MasterShopConfig", "goods"},
        {"VipShopConfig", "goods"},
        {"ChapterConfig", "commonFullStarAwardId"},
        {"ComposeConfig", "needString"},
        {"CompoundConfig", "getOutfit"},
        {"BreakCostConfig", "costItem"},
        {"CindervaleProfitConfig", "associatedOutfit"},
        {"PassConfig", "dropShow"},
    };
    for (const auto& list : lists) {
        for (const Value& row : rowsOf(list.table)) {
            expectRewardList(rows::text(row, list.field), at(list.table, row, list.field));
        }
    }
    for (const Value& row : rowsOf("CindervalePassConfig")) {
        // Row 1 is left out altogether, so neither its presence of rewards nor their form is
        // checked; the other rows must have some.
        if (rows::num(row, "id") != 1)
            expectRewardList(rows::text(row, "award"), at("CindervalePassConfig", row), false);
    }
    for (const Value& row : rowsOf("OutfitConfig")) {
        // The type decides how attribute is read. For 2001 the whole text is a reward list. For
        // 2005 it is an integer, a semicolon and one entry, as in "3;1&1001&5"; a second entry
        // would make three parts and fail. Other types are not read here.
        const double kind = rows::num(row, "type");
        const std::string attribute = rows::text(row, "attribute");
        if (kind == 2001) expectRewardList(attribute, at("OutfitConfig", row, "attribute"), false);
        if (kind == 2005) {
            const auto parts = rows::split(attribute, ';');
            // ASSERT rather than EXPECT, because the next lines index both parts. It leaves the
            // whole test on failure, so later loops do not run and misses gathered so far are not
            // reported.
            ASSERT_EQ(parts.size(), 2u) << at("OutfitConfig", row);
            EXPECT_TRUE(rows::integer(parts[0])) << at("OutfitConfig", row);
            expectRewardList(std::string(parts[1]), at("OutfitConfig", row, "attribute"), false);
        }
    }
    for (const Value& row : rowsOf("ActivityConfig")) {
        const double subtype = rows::num(row, "subtype");
        const std::string award = rows::text(row, "award");
        // For these subtypes award is a plain reward list and may not be empty. Subtypes outside
        // this set and 17 are passed over, as their text is not checked as rewards.
        if (subtype == 0 || subtype == 9 || subtype == 12 || subtype == 16 || subtype == 18) {
            expectRewardList(award, at("ActivityConfig", row), false);
        }
        // Subtype 17 has three sections split by '|'. The second and third are reward lists and
        // both must be filled; the first is not checked here.
        if (subtype == 17) {
            const auto parts = rows::split(award, '|');
            ASSERT_EQ(parts.size(), 3u) << at("ActivityConfig", row);
            expectRewardList(std::string(parts[1]), at("ActivityConfig", row), false);
            expectRewardList(std::string(parts[2]), at("ActivityConfig", row), false);
        }
    }
    // These tunables hold reward lists in their content. Passing false makes a blank one a miss
    // instead of a silent pass.
    for (const int id : {1111, 1112, 1113, 1114, 2001, 2002, 2004, 2005, 2104, 52}) {
        expectRewardList(GameConfig::content(id), "GameConfig " + std::to_string(id), false);
    }
    EXPECT_TRUE(misses.empty()) << misses.size() << " misses, first: " << misses.front();
}

// Follows the ids that rows hold, table by table. Where a field may be 0 for no reference, the
// loop tests for that first; a field without such a test must resolve in every row.
TEST_F(ShippedSample, IdReferencesResolve) {
    for (const Value& row : rowsOf("MonsterConfig")) {
        // Every monster needs a stage 1 row, whose key is the monster id with a 1 appended: 4001
        // needs 40011.
        expectRow("MonsterStageConfig", rows::num(row, "id") * 10 + 1, at("MonsterConfig", row));
    }
    for (const Value& row : rowsOf("MonsterStageConfig")) {
        expectRow("MonsterConfig", row.get("monsterId"), at("MonsterStageConfig", row));
    }
    for (const Value& row : rowsOf("MonsterReincarnationConfig")) {
        const std::string where = at("MonsterReincarnationConfig", row);
        expectRow("MonsterConfig", row.get("monsterId"), where);
        expectRow("SkillConfig", row.get("skill"), where);
        expectRow("SkillConfig", row.get("bigSkill"), where);
        expectIdList(rows::text(row, "monsterGift"), "MonsterGiftConfig", where);
    }
    for (const Value& row : rowsOf("MonsterGiftConfig"))
        expectRow("BuffConfig", row.get("buffID"), at("MonsterGiftConfig", row));
    for (const Value& row : rowsOf("MonsterMatchConfig")) {
        const std::string where = at("MonsterMatchConfig", row);
        expectRow("MonsterConfig", row.get("baseMonsterId"), where);
        // The partner of a match is looked up by its stage 1 row, not in MonsterConfig as
        // baseMonsterId is.
        expectRow("MonsterStageConfig", rows::num(row, "targetMonsterId") * 10 + 1, where);
        expectRow("BuffConfig", row.get("buffid"), where);
    }
    for (const Value& row : rowsOf("SkillConfig")) {
        const std::string where = at("SkillConfig", row);
        // Effects are id lists where empty means none, while the sounds below are single ids where
        // 0 means none, so the two groups need different checks.
        for (const char* field : {"startEffect", "traceEffect", "hitEffect", "bigSkillEffect"}) {
            expectIdList(rows::text(row, field), "Effect", where + "." + field);
        }
        for (const char* field : {"startSound", "traceSound", "hitSound"}) {
            if (rows::num(row, field) != 0)
                expectRow("SoundConfig", row.get(field), where + "." + field);
        }
        expectIdList(rows::text(row, "fightBuffId"), "BuffConfig", where);
    }
    for (const Value& row : rowsOf("BuffConfig")) {
        if (rows::num(row, "effectsId") != 0)
            expectRow("Effect", row.get("effectsId"), at("BuffConfig", row));
    }
    // These effects are tied to fixed ids, so no row loop would notice if one were gone.
    for (const int effect : {2001, 2002, 2051}) expectRow("Effect", effect, "fixed effect");
    for (const Value& row : rowsOf("EquipGroupConfig")) {
        // buffStr must be exactly one id built from the group and the number of pieces: group 701
        // with num 2 gives 1000000 + 70100 + 2 = 1070102. The next check then makes sure that buff
        // exists.
        EXPECT_EQ(rows::text(row, "buffStr"),
                  std::to_string(1000000 + rows::toInt(rows::num(row, "groupId")) * 100 +
                                 rows::toInt(rows::num(row, "num"))));
        expectIdList(rows::text(row, "buffStr"), "BuffConfig", at("EquipGroupConfig", row));
    }
    for (const Value& row : rowsOf("FruitConfig"))
        expectRow("ComposeConfig", row.get("composeId"), at("FruitConfig", row));
    for (const Value& row : rowsOf("FruitLevelConfig"))
        expectRow("FruitConfig", row.get("fruitId"), at("FruitLevelConfig", row));
    for (const Value& row : rowsOf("CompoundConfig")) {
        if (rows::num(row, "castingItemId") != 0)
            expectRow("OutfitConfig", row.get("castingItemId"), at("CompoundConfig", row));
    }
    // This loop and the next two follow a chain: technology to chests, chest to attributes,
    // attribute to a monster stage. The last link is computed as monsterId * 10 + stage, the key
    // formula of MonsterStageConfig.
    for (const Value& row : rowsOf("TechnologyConfig")) {
        expectIdList(rows::text(row, "technologyChest"), "TechnologyChestConfig",
                     at("TechnologyConfig", row));
    }
    for (const Value& row : rowsOf("TechnologyChestConfig")) {
        expectIdList(rows::text(row, "technologyAttribute"), "TechnologyAttributeConfig",
                     at("TechnologyChestConfig", row));
    }
    for (const Value& row : rowsOf("TechnologyAttributeConfig")) {
        expectRow("MonsterStageConfig", rows::num(row, "monsterId") * 10 + rows::num(row, "stage"),
                  at("TechnologyAttributeConfig", row));
    }
    for (const Value& row : rowsOf("ChapterConfig")) {
        expectIdList(rows::text(row, "commonStr"), "PassConfig", at("ChapterConfig", row));
        // A nextChapterId of 0 marks the last chapter of a chain.
        if (rows::num(row, "nextChapterId") != 0)
            expectRow("ChapterConfig", row.get("nextChapterId"), at("ChapterConfig", row));
    }
    for (const Value& row : rowsOf("PassConfig")) {
        expectRow("MonsterStageConfig", row.get("monsterStageId"), at("PassConfig", row));
        // The pass id is used as a GotoConfig key as well, so each pass needs a row there. The "
        // drops" suffix tells this miss from the one above for the same row.
        expectRow("GotoConfig", row.get("id"), at("PassConfig", row) + " drops");
    }
    for (const Value& row : rowsOf("BaseDuplicateConfig"))
        expectIdList(rows::text(row, "randomWord"), "Word", at("BaseDuplicateConfig", row));
    for (const Value& row : rowsOf("DuplicateConfig"))
        expectRow("BaseDuplicateConfig", row.get("baseDuplicateId"), at("DuplicateConfig", row));
    for (const Value& row : rowsOf("InfluenceChapterConfig"))
        expectIdList(rows::text(row, "passStr"), "InfluencePassConfig",
                     at("InfluenceChapterConfig", row));
    for (const Value& row : rowsOf("VipConfig"))
        expectIdList(rows::text(row, "privilegeAttribute"), "VipBuffConfig", at("VipConfig", row));
    for (const Value& row : rowsOf("VipGiftConfig"))
        expectRow("OutfitConfig", row.get("outfitId"), at("VipGiftConfig", row));
    for (const Value& row : rowsOf("ShopConfig"))
        expectRow("OutfitConfig", row.get("baseOutfitId"), at("ShopConfig", row));
    // There is no 0 case here: each row needs a successor that exists. In a finite table that
    // means following nextId comes round in a circle and does not run out.
    for (const Value& row : rowsOf("LoginAwardConfig"))
        expectRow("LoginAwardConfig", row.get("nextId"), at("LoginAwardConfig", row));
    for (const Value& row : rowsOf("TaskConfig"))
        expectRow("GotoConfig", row.get("gotoId"), at("TaskConfig", row));
    for (const Value& row : rowsOf("OutfitConfig")) {
        expectIdList(rows::text(row, "getGotoId"), "GotoConfig",
                     at("OutfitConfig", row, "getGotoId"));
        if (rows::num(row, "useGotoId") != 0)
            expectRow("GotoConfig", row.get("useGotoId"), at("OutfitConfig", row));
    }
    for (const Value& row : rowsOf("FruitMaterialConfig"))
        expectIdList(rows::text(row, "getGotoId"), "GotoConfig", at("FruitMaterialConfig", row));
    // Pages are known by pageId, not by row id, and rows may share one, so the ids are gathered
    // first and gotoPage is then checked against the set. Collecting in a separate pass also lets
    // a row point to a page that comes later.
    std::set<double> helpPages;
    for (const Value& row : rowsOf("HelpConfig")) helpPages.insert(rows::num(row, "pageId"));
    for (const Value& row : rowsOf("HelpConfig")) {
        if (rows::num(row, "gotoId") != 0)
            expectRow("GotoConfig", row.get("gotoId"), at("HelpConfig", row));
        if (rows::num(row, "gotoPage") != 0) {
            EXPECT_TRUE(helpPages.count(rows::num(row, "gotoPage"))) << at("HelpConfig", row);
        }
    }
    EXPECT_TRUE(helpPages.count(1)) << "the root page";
    const Value guide = Cache::getGuideConfig();
    std::set<double> dialogues;
    // Lines of one dialogue share a dialogId, so steps are matched against this set and not
    // against row ids.
    for (const Value& row : rowsOf("DialogConfig")) dialogues.insert(rows::num(row, "dialogId"));
    for (const Value& row : rowsOf("GotoConfig"))
        expectIdList(rows::text(row, "gotoLogic"), "GuideConfig", at("GotoConfig", row));
    // Jump targets are held to the steps that tutorialSteps returns, which is stricter than being
    // any row of GuideConfig.
    std::set<std::int64_t> tutorial;
    for (const Value& step : GuideTables::tutorialSteps(guide))
        tutorial.insert(step.get("id").asInt());
    for (const Value& row : rowsOf("GuideConfig")) {
        EXPECT_TRUE(GuideTables::orderNameOfStep(row)) << at("GuideConfig", row);
        // Only type 3 steps need a dialogue, so dialogId is not checked on the others.
        if (rows::num(row, "type") == 3) {
            EXPECT_TRUE(dialogues.count(rows::num(row, "dialogId"))) << at("GuideConfig", row);
        }
        const std::string jump = rows::text(row, "jumpId");
        // Both an empty jumpId and "-1" mean no jump; without this skip, -1 would be looked up as
        // a step.
        if (jump.empty() || jump == "-1") continue;
        for (const std::int64_t id : rows::integerList(jump)) {
            EXPECT_TRUE(tutorial.count(id)) << at("GuideConfig", row);
        }
    }
    // value_or(0) turns an unset tunable into a lookup of id 0, so it shows up as a miss instead
    // of throwing.
    expectRow("ChipConfig", GameConfig::value(GameConfig::kGalaxyEnergyChip).value_or(0),
              "GameConfig 1902");
    for (const int id :
         {GameConfig::kLuckyDrawTicketItem, GameConfig::kBlackMarketItem, GameConfig::kHornItem}) {
        expectRow("OutfitConfig", GameConfig::value(id).value_or(0),
                  "GameConfig " + std::to_string(id));
    }
    // The content of these two is a list of Word ids. An empty one would pass, because
    // expectIdList accepts empty lists.
    for (const int id : {GameConfig::kSlayerTaunts, GameConfig::kArenaTaunts}) {
        expectIdList(GameConfig::content(id), "Word", "GameConfig " + std::to_string(id));
    }
    EXPECT_TRUE(misses.empty()) << misses.size() << " misses, first: " << misses.front();
}

// An id without a row yields something that is not a table, which is what the loop tests for.
// EXPECT keeps going, so one run names every absent id. When code begins to read another tunable,
// its id must be added here.
TEST_F(ShippedSample, EveryIdTheClientReadsIsInTheTunables) {
    const int ids[] = {13,   15,   23,   24,   25,   31,   35,   36,   37,   42,   43,   46,
                       47,   48,   56,   57,   58,   901,  904,  905,  906,  907,  908,  909,
                       910,  911,  912,  913,  916,  918,  919,  920,  921,  922,  923,  924,
                       925,  926,  927,  928,  929,  930,  1001, 1002, 1003, 1004, 1008, 1009,
                       1010, 1011, 1012, 1013, 1014, 1101, 1102, 1103, 1111, 1112, 1113, 1114,
                       1302, 1307, 1310, 1403, 1404, 1606, 1607, 1807, 1808, 1809, 1810, 1902,
                       2001, 2002, 2003, 2004, 2005, 2006, 2103, 2104};
    for (const int id : ids) EXPECT_TRUE(GameConfig::row(id).isTable()) << id;
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// Runs the rule functions on the shipped tables. Where only the direction matters the checks
// compare, such as a cost above 0 or refining 7-star gear costing more than 4-star; the exact
// counts and ids are tied to the current rows and must change with them.
TEST_F(ShippedSample, TheRulesAnswerOverTheSample) {
    EXPECT_GT(SysData::getMonsterEvolveConsumeCoin(4), 0);
    EXPECT_GT(SysData::getRefineConsumeCoin(7), SysData::getRefineConsumeCoin(4));
    EXPECT_GT(SysData::getMonsterUpgradeNeedExp(1, 7), 0);
    EXPECT_GT(SysData::getStrengthenConsumeCoin(0, 4), 0);
    // Chip levels run from 0 to 60, matching the 61 rows per star in the ChipIntensifyConfig key.
    EXPECT_EQ(SysData::getChipStrengthenNeedExp(60, 5), 0) << "the top chip level needs nothing";
    EXPECT_EQ(SysData::getComposeConsumeCoin(1, 7), 0);
    EXPECT_TRUE(SysData::getDeComposeOutfit(2, 7));
    EXPECT_EQ(SysData::getCompoundBaseDataByCastItemId(1162).get("id"), Value(17));
    EXPECT_TRUE(SysData::checkCanReincarnation(7001).can);
    EXPECT_FALSE(SysData::checkCanReincarnation(5005).can);
    // The group rows and the pieces of the suit are different counts: group 701 has three of the
    // first and six of the second, so mixing up the two lookups would show.
    EXPECT_EQ(SysData::getEquipGroupByGroupId(701).size(), 3u);
    EXPECT_EQ(SysData::getEquipGroupByGroupId(301).size(), 1u);
    EXPECT_EQ(SysData::getEquipSuitByGroupId(701).size(), 6u);
    // Fifteen fills the whole range the key check allows for type 2, ids 2001 to 2015.
    EXPECT_EQ(SysData::getFruitConfig(2).size(), 15u);
    EXPECT_FALSE(SysData::getAllExchangeChip().empty());
    EXPECT_EQ(SysData::getDailyGiftBaseData().size(), 7u);
    EXPECT_FALSE(SysData::getAllLastNameBySex(2).empty());
    EXPECT_EQ(SysData::getShowDataByComposeStr(GameConfig::content(2104)).size(), 4u);
    EXPECT_EQ(SysData::getWagerBaseData(4).get("type"), Value(2));

    EXPECT_EQ(GuildTables::guildChapterChain().size(), 5u)
        << "the chain ends at the first id without a row";
    EXPECT_EQ(GuildTables::kingWarPrizeChain().size(), 5u);
    EXPECT_EQ(GuildTables::gradeName(0), "白银1");
    EXPECT_EQ(GuildTables::gradeName(22), "最强王者");
    EXPECT_EQ(rows::toList(TaskTables::loginBonusDays(35)).length(), 7u);
    EXPECT_FALSE(GuideTables::tutorialSteps(Cache::getGuideConfig()).empty())
        << "a new role has a tutorial to run";
    EXPECT_EQ(Cache::getMusicDataByViewKey("LOGIN_VIEW").get("path"), Value("sound/login.mp3"));
    EXPECT_TRUE(Cache::getMusicDataByViewKey("BAG_VIEW").isNil())
        << "a screen without music starts none";
    // Type 1, chapter 1 is 1 * 1000 + 1 by the ChapterConfig formula.
    EXPECT_EQ(rows::num(Cache::getChapterData(1, 1), "id"), 1001);
    // Values fill the numbered places in order from &1. With all five given no mark is left; the
    // next check passes three, so &4 and &5 stay in the text.
    EXPECT_EQ(functions::getWordContent(3002, "甲", "乙", 3, 100, 20),
              "甲击败了乙，取得3连胜，获得金币100、魂玉20");
    EXPECT_EQ(functions::getWordContent(3002, "甲", "乙", 3),
              "甲击败了乙，取得3连胜，获得金币&4、魂玉&5")
        << "places without a value stay";
    // A log entry has three sections split by '|': a time, the values joined by '&', and an id.
    // The values here are a name, the number 2 and the amount 300; the first callback turns 2 into
    // its currency name, and the time does not appear in the text.
    const auto work = TextTables::parseWorkLog("08:00|强盗&2&300|5003");
    // Must stop the test here, because the next statement dereferences work.
    ASSERT_TRUE(work);
    EXPECT_EQ(TextTables::workLogText(
                  *work,
                  [](std::int64_t n) { return n == 2 ? std::string("钻石") : std::string("金币"); },
                  [](std::int64_t) { return std::string(); }),
              "强盗抢走了钻石 300");
    const Value lines2001 = Cache::getDialogData(2001);
    ASSERT_EQ(lines2001.length(), 2u);
    EXPECT_EQ(lines2001.get(1).get("order"), Value(1)) << "shipped out of order, played in order";
}

}  // namespace
}  // namespace qorble
