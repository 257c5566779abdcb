/*
 * Gathers the pictures the client asks for and turns them into a list of wants with one entry per
 * file. Sources feed a Collector in a fixed order: layouts, image constants, literals in the code,
 * paths built from numbers, table rows and battle maps. Mentions of a picture merge under its
 * normalised file path, while sizes, words and currency kinds are gathered beside it as votes.
 * Those votes are settled at the end, in take(), once the roles they depend on are known. The
 * table pass reads process-wide data, so it has to run while a ShippedTables object is alive.
 */
#include "PictureList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/TableStore.h"
#include "app/common/FunctionsIcons.h"
#include "app/const/FaceConst.h"
#include "app/const/ImageConst.h"
#include "app/core/fight/WarConfig.h"
#include "app/utils/Print.h"
#include "platform/FileUtils.h"

namespace qorble::art {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::Value;

namespace {

// A text shorter than the prefix gives false, because substr clamps its length to what is there.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The folder is cut off first, so a dot in a folder name cannot be taken for the extension:
// "home/btn_close.png" gives "btn_close". A name without a dot comes back whole.
std::string baseName(std::string_view name) {
    const auto slash = name.find_last_of('/');
    std::string base(slash == std::string_view::npos ? name : name.substr(slash + 1));
    const auto dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// The length test turns away a bare ".png", which has an extension but no name. The match is
// case-sensitive.
bool isPicture(std::string_view name) {
    return name.size() > 4 && (name.ends_with(".png") || name.ends_with(".jpg"));
}

// A file that cannot be opened reads as an empty string. The callers rely on that: an empty layout
// is skipped as invalid JSON, and an empty text matches no pattern.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The role a name alone says, for names no node sizes.
Role roleOfName(std::string_view name) {
    // The tests run from the narrow to the broad and the first hit wins. "resource/bg/map/12.png"
    // also contains "/bg/", so the map test has to come before the background test.
    const std::string base = baseName(name);
    if (contains(name, "/bg/map/")) return Role::Map;
    if (contains(base, "logo")) return Role::Picture;
    if (contains(name, "/bg/") || startsWith(base, "bg_")) return Role::Background;
    if (contains(name, "/emotion/")) return Role::Emoticon;
    if (contains(name, "/vip/vip_v") || contains(name, "common/common_v") ||
        contains(name, "shop/shop_v"))
        return Role::Badge;
    // Static, so that the pattern is compiled once and not for each name.
    static const std::regex quality(R"(common/common_k(di|[1-7])\.png$)");
    if (std::regex_search(std::string(name), quality)) return Role::Frame;
    // These words are looked for in the whole path, folders included, so they match widely. Placed
    // earlier, they would claim emoticons, badges and frames whose path happens to contain "icon"
    // or "item".
    if (contains(name, "icon") || contains(name, "item") || contains(name, "equip") ||
        contains(name, "/food") || contains(name, "/money/") || contains(name, "common_zy"))
        return Role::Icon;
    return Role::Picture;
}

// Filled by the gathering methods and then emptied by one call to take(), which moves the wants
// out. Until then a want's size, and often its word and currency kind, exist only as votes in the
// maps at the end of the class.
class Collector {
  public:
    explicit Collector(const Inputs& inputs) : inputs_(inputs) {}

    // Finds or creates the want for a name. The first mention fixes its name and the role read
    // from that name; later mentions add just a source, and callers then refine the role through
    // the returned reference. A leading '#' is dropped first, so "#ui/resource/a.png" and
    // "resource/a.png" end in the same want.
    Want& add(std::string_view named, std::string source) {
        std::string name(named);
        if (!name.empty() && name.front() == '#') name.erase(0, 1);
        Want& want = wants_[fileForName(name)];
        if (want.name.empty()) {
            want.name = name;
            want.file = fileForName(name);
            want.role = roleOfName(name);
            // Takes the quality from a frame's own name: "common_k3.png" gives 3. The
            // "common_kdi.png" that roleOfName() also counts as a frame has no digit, so its
            // quality stays at the default.
            static const std::regex quality(R"(common_k([1-7])\.png$)");
            std::smatch m;
            if (std::regex_search(name, m, quality)) want.quality = std::stoi(m[1]);
        }
        // Four sources are enough to trace a picture. The count also serves the button code in
        // walk(), where a size of 1 means that this is the first mention.
        if (want.sources.size() < 4) want.sources.push_back(std::move(source));
        return want;
    }

    // A size asked by a node. The size most nodes ask for wins (a frame keeps its edges
    // where it is mostly seen); backgrounds and maps take the largest, so that none is drawn up.
    // A node without a size votes for the role's own (0 x 0 here).
    void askSize(Want& want, int w, int h) {
        ++sizes_[want.file][w > 0 && h > 0 ? std::pair{w, h} : std::pair{0, 0}];
    }

    // Picks one size from the votes, and needs the final role, since that decides how a vote
    // scores. For a background, 640 x 960 asked once beats 320 x 480 asked five times, because the
    // score is the area. For other roles the score is the number of votes.
    void settleSize(Want& want) const {
        auto found = sizes_.find(want.file);
        // A picture that no node named keeps the width and height it has.
        if (found == sizes_.end()) return;
        const bool largest = want.role == Role::Background || want.role == Role::Map;
        int best = 0;
        for (const auto& [size, count] : found->second) {
            const int score = largest ? size.first * size.second : count;
            // Ties: the larger size.
            if (largest && size.first == 0) continue;
            // With three votes each for 0 x 0 and 64 x 64, the map yields 0 x 0 first and it takes
            // the lead; 64 x 64 then ties on score and wins with 4096 against 0. If 0 x 0 wins
            // outright, the size stays zero and is left to the role.
            if (score > best || (score == best && size.first * size.second >
                                                      want.width * want.height)) {
                best = score;
                want.width = size.first;
                want.height = size.second;
            }
        }
    }

    // The folder must exist, as directory_iterator throws here without an error code to fill.
    void layouts() {
        const fs::path folder = fs::path(inputs_.assets) / "res" / "ui";
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().string().ends_with(".csb.json")) files.push_back(entry.path());
        // Directory order is unspecified. Sorting keeps results that depend on who comes first or
        // last, such as sources and insets, the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            // With exceptions turned off, a broken file gives a discarded value, and that layout
            // is passed over instead of ending the run.
            const json doc = json::parse(readText(path), nullptr, false);
            if (doc.is_discarded() || !doc.contains("root")) continue;
            walk(doc["root"], path.filename().string());
        }
    }

    // Visits a node, then its children. The type decides which fields hold pictures and which role
    // they get. Since many nodes can share a file, most branches respect a role already found and
    // change only the general ones.
    void walk(const json& node, const std::string& layout) {
        if (!node.is_object()) return;
        // An absent key gives the default, but a key holding another type makes value() throw, so
        // "type" and "name" have to be strings when present.
        const std::string type = node.value("type", "");
        const std::string nodeName = node.value("name", "");
        int w = 0, h = 0;
        if (auto s = node.find("size"); s != node.end() && s->is_array() && s->size() == 2) {
            // Fractions are cut off, not rounded: 127.9 becomes 127. A size that is absent or not
            // a pair stays 0 x 0, which votes for the role's own.
            w = static_cast<int>((*s)[0].get<double>());
            h = static_cast<int>((*s)[1].get<double>());
        }
        std::array<int, 4> insets{};
        if (auto c = node.find("capInsets"); c != node.end() && c->is_array() && c->size() == 4)
            for (int i = 0; i < 4; ++i) insets[i] = static_cast<int>((*c)[i].get<double>());
        const bool scale9 = node.value("scale9", false) || type == "Scale9Sprite";
        // Registers the picture named by one field and votes for the node's size. It returns null
        // for a field that is absent, not text, not a picture or battle art, so callers test the
        // pointer before refining the want. A button using one file for all three states therefore
        // casts three size votes.
        auto picture = [&](const char* field) -> Want* {
            auto f = node.find(field);
            if (f == node.end() || !f->is_string()) return nullptr;
            const std::string name = f->get<std::string>();
            const std::string bare = name.front() == '#' ? name.substr(1) : name;
            if (!isPicture(bare) || belongsToBattleArt(bare)) return nullptr;
            Want& want = add(name, layout + " " + nodeName + "." + field);
            askSize(want, w, h);
            // Insets of all zeros count as not given and do not wipe out those from an earlier
            // node. Among nodes that do give insets, the last one visited wins.
            if (scale9 && insets != std::array<int, 4>{}) want.insets = insets;
            if (scale9 && want.role == Role::Picture) want.role = Role::Panel;
            return &want;
        };
        if (type == "Button") {
            const int states[] = {0, 1, 2};
            const char* fields[] = {"normal", "pressed", "disabled"};
            for (int i = 0; i < 3; ++i)
                if (Want* want = picture(fields[i])) {
                    // A frame, icon or badge used as a button is still drawn as what it is. Other
                    // roles give way, including the Panel that picture() may have set a moment ago
                    // for a scale9 node.
                    if (want->role != Role::Frame && want->role != Role::Icon &&
                        want->role != Role::Badge)
                        want->role = Role::Button;
                    // A file both states share is drawn as the normal one.
                    if (want->sources.size() == 1 || states[i] < want->state)
                        want->state = states[i];
                    // A titled button's picture carries no word of its own.
                    offerWord(*want, node.contains("title") ? std::string(kTitled)
                                                            : buttonWord(nodeName, want->name));
                }
        } else if (type == "TextAtlas") {
            if (Want* want = picture("charMap")) {
                // Set without a check of the earlier role: a sheet's characters must sit in cells,
                // whatever the file is called.
                want->role = Role::Digits;
                // A sheet has one cell size: the largest a layout asks for.
                want->itemWidth = std::max(want->itemWidth, node.value("itemWidth", 0));
                want->itemHeight = std::max(want->itemHeight, node.value("itemHeight", 0));
                // The sheet is taken to run in character code order from startChar, at least to
                // '9' and further if the node's text needs it. With start "0" and text "12:5", ':'
                // follows '9', so the characters are "0123456789:".
                char first = node.value("startChar", std::string("0")).front();
                char last = '9';
                for (char c : node.value("text", std::string())) last = std::max(last, c);
                std::string chars;
                // The bound of 127 also ends the loop when last is 127, where a signed char could
                // not count past it.
                for (char c = first; c <= last && c < 127; ++c) chars += c;
                // Layouts may show different parts of one sheet; the longest run is kept. If it is
                // still empty at the end, take() puts in the ten digits.
                if (chars.size() > want->chars.size()) want->chars = chars;
            }
        } else if (type == "LoadingBar") {
            if (Want* want = picture("image")) want->role = Role::Bar;
        } else if (type == "CheckBox") {
            // State 0 stands for the box and 1 for the mark drawn over it. Selected and disabled
            // variants do not get a state of their own.
            for (const char* field : {"background", "backgroundSelected", "backgroundDisabled"})
                if (Want* want = picture(field)) want->role = Role::Check, want->state = 0;
            for (const char* field : {"cross", "crossDisabled"})
                if (Want* want = picture(field)) want->role = Role::Check, want->state = 1;
        } else if (type == "Panel" || type == "ScrollView" || type == "ListView" ||
                   type == "PageView") {
            // Only a plain picture becomes a panel, so a file already known as a background or
            // icon keeps that role.
            if (Want* want = picture("backgroundImage"))
                if (want->role == Role::Picture) want->role = Role::Panel;
        } else {
            for (const char* field : {"image"})
                if (Want* want = picture(field)) {
                    // The currency test comes first because it makes the role Icon, and that in
                    // turn keeps the picture out of the background and word steps below.
                    if (const std::string kind = currencyOf(nodeName); !kind.empty()) {
                        want->role = Role::Icon;
                        kindVotes_[want->file][kind] += 1;
                    }
                    // Both sides must be large: a 640 x 960 image becomes a background, while a
                    // 640 x 120 title strip stays a picture and may still get a word.
                    if (want->role == Role::Picture && w >= 400 && h >= 600)
                        want->role = Role::Background;
                    if (want->role == Role::Picture)
                        offerWord(*want, buttonWord(nodeName, want->name));
                }
        }
        if (auto c = node.find("children"); c != node.end() && c->is_array())
            for (const auto& child : *c) walk(child, layout);
    }

    // The currency a node's name says it shows ("Image_coin").
    static std::string currencyOf(const std::string& nodeName) {
        std::string lower;
        // The cast matters for names with bytes outside ASCII: a negative char passed to tolower
        // is undefined behaviour.
        for (char c : nodeName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!startsWith(lower, "image_") && !startsWith(lower, "img_") &&
            !startsWith(lower, "icon_"))
            return "";
        // The prefix is cut off and the rest searched anywhere, so "Image_coin_bg" still counts as
        // gold. The first word in the list that matches decides.
        const std::string_view rest = std::string_view(lower).substr(lower.find('_') + 1);
        for (auto [word, kind] : {std::pair{"coin", "gold"}, {"gold", "gold"}, {"diamond", "diamond"},
                                  {"viality", "stamina"}, {"vitality", "stamina"},
                                  {"stamina", "stamina"}, {"tili", "stamina"}, {"badge", "badge"}})
            if (contains(rest, word)) return kind;
        return "";
    }

    // The word a picture shows: the one its nodes agree on; when they differ, the one its file
    // name says; none when a titled button uses it. A node whose name says nothing has no say.
    static constexpr std::string_view kTitled = "\x01titled";
    // The words form a set, so nodes that agree count as one. The titled marker shares this set;
    // its leading control character keeps it from being equal to a word of the table.
    void offerWord(const Want& want, std::string word) {
        if (!word.empty()) words_[want.file].insert(std::move(word));
    }
    static std::string agreedWord(const std::set<std::string>& words, const std::string& name) {
        // A close button's cross is its picture, title or not.
        if (const std::string base = baseName(name);
            contains(base, "close") || contains(base, "guanbi"))
            return "×";
        if (words.count(std::string(kTitled))) return "";
        // If the nodes say both "商店" and "返回", neither is taken and the file name decides:
        // "btn_back.png" gives "返回".
        if (words.size() == 1) return *words.begin();
        return buttonWord("", name);
    }

    // A word for a picture that stood for one (a menu entry, a title): from the node's or the
    // file's name, when it names a thing a player knows.
    static std::string buttonWord(const std::string& nodeName, const std::string& file) {
        // Keys are in lower case. Their order matters in the prefix pass, where a name part may
        // start with several keys and the first one listed wins.
        static const std::pair<const char*, const char*> words[] = {
            {"close", "×"},      {"back", "返回"},     {"return", "返回"},   {"bag", "背包"},
            {"shop", "商店"},    {"store", "商店"},    {"mail", "邮件"},     {"email", "邮件"},
            {"task", "任务"},    {"friend", "好友"},   {"chat", "聊天"},     {"union", "公会"},
            {"guild", "公会"},   {"arena", "竞技"},    {"jjc", "竞技"},      {"tower", "爬塔"},
            {"rank", "排行"},    {"sign", "签到"},     {"welfare", "福利"},  {"activity", "活动"},
            {"set", "设置"},     {"team", "队伍"},     {"formation", "阵容"}, {"monster", "怪兽"},
            {"equip", "装备"},   {"fight", "战斗"},    {"battle", "战斗"},   {"chapter", "关卡"},
            {"risk", "冒险"},    {"venture", "冒险"},  {"recharge", "充值"}, {"vip", "VIP"},
            {"help", "帮助"},    {"ok", "确定"},       {"sure", "确定"},     {"confirm", "确定"},
            {"cancel", "取消"},  {"get", "领取"},      {"receive", "领取"},  {"buy", "购买"},
            {"add", "+"},        {"plus", "+"},        {"left", "<"},        {"right", ">"},
            {"up", "升级"},      {"lingshu", "灵术"},  {"tech", "科技"},     {"boss", "首领"},
            {"draw", "召唤"},    {"call", "召唤"},     {"lottery", "召唤"},  {"notice", "公告"},
            {"achievement", "成就"}, {"ach", "成就"},  {"slayer", "猎杀"},   {"red", "红包"},
            {"work", "打工"},    {"start", "开始"},    {"go", "前往"},       {"discount", "折扣"},
            {"compose", "合成"}, {"train", "训练"},    {"horn", "喇叭"},     {"achieve", "成就"},
            {"login", "登录"},   {"gift", "礼包"},     {"award", "奖励"},    {"reward", "奖励"},
            {"world", "世界"},   {"private", "私聊"},  {"send", "发送"},     {"delete", "删除"},
            {"search", "搜索"},  {"refresh", "刷新"},  {"create", "创建"},   {"join", "加入"},
            {"exit", "退出"},    {"round", "回合"},    {"speed", "加速"},    {"pass", "跳过"},    {"explore", "探索"},  {"adventure", "冒险"},    {"zjdz", "招财"},     {"home", "主页"},
        };
        std::string lower;
        for (char c : nodeName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Splits at underscores, slashes, dots and digits and drops empty parts, so "btn_shop2"
        // gives "btn" and "shop".
        auto parts = [](const std::string& in) {
            std::vector<std::string> out;
            std::string part;
            for (char c : in) {
                if (c == '_' || c == '/' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
                    if (!part.empty()) out.push_back(part);
                    part.clear();
                } else {
                    part += c;
                }
            }
            if (!part.empty()) out.push_back(part);
            return out;
        };
        // The node's parts stand before the file's, so within a pass the node's name has the first
        // say.
        std::vector<std::string> all = parts(lower);
        // A file's first part names its folder ("home_bag"): what it shows comes after.
        std::vector<std::string> fileParts = parts(baseName(file));
        // The first part is dropped only when others follow, so a file called just "shop" keeps
        // its one part.
        all.insert(all.end(), fileParts.begin() + (fileParts.size() > 1 ? 1 : 0), fileParts.end());
        // Whole parts first ("btn_close", "common_add"), then parts that start with a word.
        for (const auto& p : all)
            for (const auto& [key, word] : words)
                if (p == key) return word;
        // "btn_mailbox" has no whole match, but "mailbox" starts with "mail" and gives "邮件". Keys
        // under three letters are left out here, otherwise "gold" would match "go".
        for (const auto& p : all)
            for (const auto& [key, word] : words)
                if (std::string_view(key).size() >= 3 && startsWith(p, key)) return word;
        return "";
    }

    void imageConstants() {
        for (std::string_view path : ImageConst::allPaths())
            if (isPicture(path) && !belongsToBattleArt(path)) add(path, "image constant");
        // The currencies: the constants' names count twice, each layout node's name once (the
        // layouts do not always agree with them, and a player reads the screens).
        for (const char* group : {"MONEY", "BIGMONEY"})
            for (auto [key, kind] :
                 {std::pair{"COIN", "gold"}, {"DIAMOND", "diamond"}, {"BADGE", "badge"}})
                if (auto path = ImageConst::get(group, platform::Key(std::string(key)))) {
                    Want& want = add(*path, "image constant");
                    want.role = Role::Icon;
                    // A constant's 2 votes outweigh one node that disagrees, while three such
                    // nodes outvote it. If both groups name the same file, it gets 4.
                    kindVotes_[want.file][kind] += 2;
                }
    }

    // Paths the code builds from numbers: quality frames, VIP badges, faces.
    void builtPaths() {
        // Star 0 is left out; -1 and 1 to 7 are asked for.
        for (int star = -1; star <= 7; ++star)
            if (star != 0) {
                Want& want = add(functions::getQualityIconByStar(star), "quality frame");
                want.role = Role::Frame;
            }
        for (int vip = 1; vip <= 17; ++vip) {
            add(functions::getVipIconbyVip(vip), "VIP badge").label = std::to_string(vip);
            add(functions::getVipImageFontByVip(vip), "VIP number").label = std::to_string(vip);
        }
        for (int i = 1; i <= 3; ++i) {
            // The label is one more than the index: i = 1 is marked "2" and i = 3 is marked "4".
            add(functions::getVipDoubleByVip(i), "VIP double").label = std::to_string(i + 1);
            add(functions::getRankIcon(i), "rank").label = std::to_string(i);
        }
        for (const auto& face : FaceConst::getFaceList()) {
            Want& want = add(face.path, "face");
            want.role = Role::Emoticon;
            want.label = face.index;
        }
        for (int kind = 1; kind <= 2; ++kind) {
            add(functions::getRoleImage(kind), "role figure");
            add(functions::getRoleBackground(kind), "role backdrop");
            add(functions::getRoleRing(kind), "role ring");
        }
        add(std::string(functions::kDefaultItemIcon), "default icon");
        // The battle's speed badge, "x1" up to the highest speed (WarMap::changeSpeed).
        for (int speed = 1; speed <= MAX_WAR_SPEED; ++speed) {
            // The number is joined on at run time, so codeLiterals(), which needs a whole quoted
            // path, could not find these names.
            Want& want = add("resource/war/war_x" + std::to_string(speed) + ".png", "battle speed");
            want.role = Role::Badge;
            want.label = "x" + std::to_string(speed);
        }
    }

    // Every text field of every row that names a picture; the row's name and star tell the
    // icon apart.
    void tables() {
        const Value store = Cache::baseData();
        if (!store.isTable()) return;
        std::vector<std::string> names;
        store.asTable()->forEach([&](const platform::Key& key, const Value&) {
            if (key.isText()) names.push_back(key.text());
        });
        // The first row to reach an icon gives its label and kind, so the order of the tables
        // affects the result. Sorting by name fixes which table wins.
        std::sort(names.begin(), names.end());
        for (const auto& table : names) {
            const Value rows = store.get(table);
            if (!rows.isTable()) continue;
            rows.asTable()->forEach([&](const platform::Key& id, const Value& row) {
                if (!row.isTable()) return;
                row.asTable()->forEach([&](const platform::Key& field, const Value& value) {
                    // Pictures are recognised by the value and not by the field's name, so a new
                    // picture column in a table is picked up without a change here.
                    if (!field.isText() || !value.isText() || !isPicture(value.textView()) ||
                        belongsToBattleArt(value.textView()))
                        return;
                    fromRow(table, id, field.text(), value.asText(), row);
                });
            });
        }
    }

    // Describes an icon from its row. Label and kind come from the first row that supplies them,
    // but the quality is overwritten, so the last row with a star from 1 to 7 decides it.
    void fromRow(const std::string& table, const platform::Key& id, const std::string& field,
                 const std::string& path, const Value& row) {
        const std::string idText = id.isText() ? id.text() : platform::numberToText(id.number());
        Want& want = add(path, table + " " + idText + "." + field);
        if (table == "ChapterConfig") {
            want.role = Role::Map;
            return;
        }
        // A role found by name or in a layout stands. If it is neither Picture nor Icon, the row
        // adds nothing beyond its source.
        if (want.role == Role::Picture) want.role = Role::Icon;
        if (want.role != Role::Icon) return;
        if (auto star = row.get("star").toInt(); star && *star >= 1 && *star <= 7)
            want.quality = static_cast<int>(*star);
        if (want.label.empty() && row.get("name").isText()) want.label = row.get("name").asText();
        if (!want.kind.empty()) return;
        const auto type = row.get("type").toInt().value_or(0);
        static const char* slots[] = {"weapon", "helmet", "armour", "gloves", "boots", "charm"};
        // Type 3 gives slots[2], "armour". A type that is absent or outside 1 to 6 falls back to
        // "weapon", which also keeps the index inside the array.
        if (table == "EquipConfig")
            want.kind = type >= 1 && type <= 6 ? slots[type - 1] : "weapon";
        else if (table == "ChipConfig")
            want.kind = "chip";
        else if (table == "FruitConfig")
            want.kind = "fruit";
        else if (table == "FruitMaterialConfig")
            want.kind = "material";
        else if (table == "AvatarConfig")
            want.kind = "avatar";
        else if (table == "TaskConfig" || table == "AchievementConfig")
            want.kind = "task";
        else if (table == "RechargeConfig")
            want.kind = "diamond";
        else
            want.kind = "item";
    }

    // Whole picture paths written in the client's code.
    void codeLiterals() {
        const fs::path root = fs::path(inputs_.sources) / "src" / "app";
        std::error_code ec;
        // Without the source folder this pass adds nothing; the error code form of is_directory
        // keeps it from throwing.
        if (!fs::is_directory(root, ec)) return;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        // Both quotes are part of the match, so a path must be written whole in one literal. The
        // group leaves out the quotes and a leading '#'.
        const std::regex literal(R"re("#?((?:res/)?(?:ui/)?resource/[A-Za-z0-9_/]+\.png)")re");
        for (const auto& path : files) {
            const std::string text = readText(path);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
                 it != std::sregex_iterator(); ++it) {
                const std::string name = (*it)[1];
                if (!belongsToBattleArt(name)) add(name, path.filename().string());
            }
        }
    }

    // Battle maps by id: the ids the battle records and the development fixture name.
    void maps() {
        // A set, because many battles may share a map; it also makes the order of the files read
        // below irrelevant.
        std::set<long long> ids;
        const std::regex mapId(R"re("mapId"\s*:\s*(\d+))re");
        std::vector<fs::path> files;
        const fs::path battles = fs::path(inputs_.sources) / "tests" / "data" / "battles";
        std::error_code ec;
        if (fs::is_directory(battles, ec))
            for (const auto& entry : fs::directory_iterator(battles)) files.push_back(entry.path());
        files.push_back(fs::path(inputs_.sources) / "tools" / "devserver" / "fixture.json");
        files.push_back(fs::path(inputs_.sources) / "tools" / "devserver" / "DevServer.cpp");
        for (const auto& path : files) {
            const std::string text = readText(path);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), mapId);
                 it != std::sregex_iterator(); ++it)
                ids.insert(std::stoll((*it)[1]));
        }
        // The numbered chapter maps are battle maps too.
        const std::regex numbered(R"(bg_map(\d+)\.png$)");
        // This reads the names gathered so far, which is why maps() has to run after the other
        // sources. "bg_map12.png" adds id 12 and so a want for "res/ui/resource/bg/map/12.png".
        for (const auto& [file, want] : wants_) {
            std::smatch m;
            if (std::regex_search(want.name, m, numbered)) ids.insert(std::stoll(m[1]));
        }
        for (long long id : ids) {
            Want& want = add("res/ui/resource/bg/map/" + std::to_string(id) + ".png", "map id");
            want.role = Role::Map;
            want.label = std::to_string(id);
        }
    }

    // Settles the votes and hands the wants over in order of file path. They are moved out, so the
    // collector is spent afterwards.
    std::vector<Want> take(bool skipShipped) {
        // A separate FileUtils, so looking for shipped files leaves the search paths of the shared
        // one alone.
        platform::FileUtils shipped;
        shipped.setDefaultResourceRoot(inputs_.assets);
        shipped.setSearchPaths({"src/", "res/", "res/ui/", ""});
        std::vector<Want> out;
        for (auto& [file, want] : wants_) {
            // A label already set by a built path, a table row or a map id goes before the words
            // offered by layouts.
            if (auto w = words_.find(file); w != words_.end() && want.label.empty())
                want.label = agreedWord(w->second, want.name);
            if (auto v = kindVotes_.find(file); v != kindVotes_.end() && want.kind.empty()) {
                int best = 0;
                for (const auto& [kind, votes] : v->second)
                    if (votes > best) best = votes, want.kind = kind;
            }
            if (skipShipped && shipped.isFileExist(want.name)) continue;
            if (want.role == Role::Digits && want.chars.empty()) want.chars = "0123456789";
            settleSize(want);
            out.push_back(std::move(want));
        }
        return out;
    }

  private:
    // Held by reference: the inputs must outlive the collector.
    const Inputs& inputs_;
    // Keyed by the result of fileForName(), as are the three maps below. References into a
    // std::map survive later insertions, so those returned by add() stay valid while more wants
    // are added.
    std::map<std::string, Want> wants_;
    std::map<std::string, std::set<std::string>> words_;
    std::map<std::string, std::map<std::string, int>> kindVotes_;
    std::map<std::string, std::map<std::pair<int, int>, int>> sizes_;
};

// The shipped tables, read as the client reads them at start.
class ShippedTables {
  public:
    explicit ShippedTables(const std::string& assets) {
        // This changes the shared FileUtils for the whole process, so the old paths and root are
        // saved before new ones are set, and the destructor puts them back.
        auto& files = platform::FileUtils::shared();
        savedPaths_ = files.searchPaths();
        savedRoot_ = files.defaultResourceRoot();
        files.setDefaultResourceRoot(assets);
        files.setSearchPaths({"src/"});
        setPrintSink([](std::string_view) {});
        loadLocalData();
    }
    ~ShippedTables() {
        auto& files = platform::FileUtils::shared();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
    }

  private:
    // Members are constructed before the constructor's body runs, so the runtime exists when
    // loadLocalData() is called. It is destroyed after the destructor's body has restored the
    // paths.
    ScopedRuntime runtime_;
    std::vector<std::string> savedPaths_;
    std::string savedRoot_;
};

}  // namespace

// The slashes on both sides make this match whole folder names: "ui/cards/a.png" belongs,
// "ui/cards_old/a.png" does not.
bool belongsToBattleArt(std::string_view name) {
    for (std::string_view folder :
         {"/cards/", "/headitem/", "/skillfont/", "/damagefont/", "/fighteffect/"})
        if (contains(name, folder)) return true;
    return false;
}

// Brings the spellings of a path to one key: "resource/a.png", "ui/resource/a.png" and
// "res/ui/resource/a.png" all give the last form. "resource/" is not caught by the first test, as
// its fourth character is not a slash.
std::string fileForName(std::string_view name) {
    if (startsWith(name, "res/")) return std::string(name);
    if (startsWith(name, "ui/")) return "res/" + std::string(name);
    return "res/ui/" + std::string(name);
}

// The order is part of the result. Layouts go first because nodes say most about a picture's role,
// and table rows later turn only plain pictures into icons.
std::vector<Want> collectPictures(const Inputs& inputs, bool skipShipped) {
    Collector collector(inputs);
    collector.layouts();
    collector.imageConstants();
    collector.codeLiterals();
    {
        // The block limits how long the shared file paths stay redirected: they are restored
        // before maps() runs.
        ShippedTables tables(inputs.assets);
        collector.builtPaths();
        collector.tables();
    }
    collector.maps();
    return collector.take(skipShipped);
}

}  // namespace qorble::art
