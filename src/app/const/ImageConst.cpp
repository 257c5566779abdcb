/*
 * Holds a flat list of image paths, each filed under a group and a key, and answers lookups by
 * scanning it. The list is built on the first access and doesn't change afterwards, so the string
 * views returned by the public functions can point straight into it. The order of the calls in
 * build() is also the order seen by allPaths() and groupNames(), and the entries of one group must
 * stand next to each other there.
 */
#include "app/const/ImageConst.h"

#include <string>

namespace qorble::ImageConst {

namespace {

// One path with its address. Nothing checks that group and key are unique together; get() would
// return the earlier of two equal entries.
struct Image {
    std::string group;
    std::string key;  // the text key, or the decimal position in a list group
    // Separates number keys from text keys, since both are stored as text. Without it the text "1"
    // would also find position 1 of UNION_ICON.
    bool positional = false;
    std::string path;
};

std::vector<Image> build() {
    std::vector<Image> images;
    // For text keys only: it fixes positional to false, so entries of a list group have to be
    // pushed directly.
    auto add = [&](const char* group, std::string key, std::string path) {
        images.push_back({group, std::move(key), false, std::move(path)});
    };
    // The position in this array decides the image: "ONE" at index 0 gets common_k1.png and
    // "SEVEN" at index 6 gets common_k7.png. The spelling "TOW" is the key that callers must pass.
    const char* quality[] = {"ONE", "TOW", "THREE", "FOUR", "FIVE", "SIX", "SEVEN"};
    add("Quality", "PANEL", "resource/common/common_kdi.png");
    for (int i = 0; i < 7; ++i)
        add("Quality", quality[i], "resource/common/common_k" + std::to_string(i + 1) + ".png");

    // The image numbers don't follow the order of the names, so each pair states its own: "att"
    // leads to formation_shuxing3.png and "hp" to formation_shuxing1.png.
    const std::pair<const char*, int> params[] = {
        {"att", 3},          {"hp", 1},       {"defense", 11},   {"crit", 6},
        {"critHarm", 7},     {"hard", 5},     {"hitting", 2},    {"dodge", 4},
        {"penetration", 12}, {"block", 10},   {"wreck", 13},     {"blockDes", 9},
        {"wreckHarm", 14},   {"critDes", 15}, {"angerHarm", 17}, {"angerDes", 16}};
    for (const auto& [name, n] : params)
        add("PARAM_NAME", name,
            "resource/formation/formation_shuxing" + std::to_string(n) + ".png");

    add("FORMATION_CHIP", "PANEL", "resource/formation/formation_kexin3.png");
    add("FORMATION_OTHER", "GIFT", "resource/formation/formation_zi3.png");
    add("FORMATION_OTHER", "ORIGINGIFT", "resource/formation/formation_zi29.png");
    add("FORMATION_OTHER", "BALL", "resource/kx_item/kx_item5000.png");
    add("ROLE_HEADICON", "BOY", "resource/icon_item/icon_touxiang1.png");
    add("ROLE_HEADICON", "GIRL", "resource/icon_item/icon_touxiang2.png");
    add("BUTTON_SHOP", "DOWN", "resource/common/common_upan2.png");
    add("BUTTON_SHOP", "UP", "resource/common/common_upan1.png");
    add("BUTTON_ADD", "HECHENG", "resource/common/common_add2.png");
    add("BUTTON_ADD", "WENHAO", "resource/common/common_add1.png");
    add("BUTTON_ADD", "OTHERADD", "resource/common/common_tianjia.png");
    add("BUTTON_ADD", "UPGRADE", "resource/formation/formation_md2.png");
    for (int v = 2; v <= 4; ++v)
        add("VIP_DOUBLE", "VIP" + std::to_string(v),
            "resource/shop/shop_v" + std::to_string(v) + ".png");
    for (int v = 1; v <= 17; ++v)
        add("VIP_ICON", "VIP" + std::to_string(v),
            "resource/vip/vip_v" + std::to_string(v) + ".png");
    // Same keys as VIP_ICON, VIP1 to VIP17, but other images; the group decides which set a caller
    // gets.
    for (int v = 1; v <= 17; ++v)
        add("VIP_IMAGEFONT", "VIP" + std::to_string(v),
            "resource/common/common_v" + std::to_string(v) + ".png");
    add("VIP_PRIVILEGE", "TEQUAN", "resource/vip/vip_zi5.png");
    add("VIP_PRIVILEGE", "FUBEN", "resource/vip/vip_zi2.png");
    add("VIP_PRIVILEGE", "YOUHUI", "resource/vip/vip_zi4.png");
    add("VIP_PRIVILEGE", "JINGJI", "resource/vip/vip_zi3.png");
    add("MONEY", "COIN", "resource/common/common_zy3.png");
    add("MONEY", "DIAMOND", "resource/common/common_zy2.png");
    add("MONEY", "BADGE", "resource/common/common_zy1.png");
    add("MONEY", "CONTRUBUTION", "resource/union/union_gongxian.png");
    add("BIGMONEY", "COIN", "resource/money/money2.png");
    add("BIGMONEY", "DIAMOND", "resource/money/money1.png");
    add("BIGMONEY", "BADGE", "resource/money/money3.png");
    add("BOXNAME", "TONG", "resource/union/union_baoxiang2.png");
    add("BOXNAME", "TIE", "resource/union/union_baoxiang1.png");
    add("BOXNAME", "YIN", "resource/union/union_baoxiang3.png");
    add("BOXNAME", "JIN", "resource/union/union_baoxiang4.png");
    add("RECHARGE_KA", "YUE_KA", "resource/shop/shop_yueka.png");
    add("RECHARGE_KA", "ZHONG_KA", "resource/shop/shop_zhongshen.png");
    // The three sizes share two images, so this makes six keys, from SIXTEEN_DARK to FOUR_BRIGHT,
    // for two different paths.
    for (const char* size : {"SIXTEEN", "EIGHT", "FOUR"}) {
        add("CROSS_EDGE", std::string(size) + "_DARK", "resource/risk/risk_kexintiao1.png");
        add("CROSS_EDGE", std::string(size) + "_BRIGHT", "resource/risk/risk_kexintiao3.png");
    }
    add("CROSS_GUESS", "UP", "resource/risk/risk_jiantou.png");
    add("CROSS_GUESS", "YA", "resource/risk/risk_zi38.png");
    add("ROLE_VIEW", "GIRL", "ui/resource/bg/bg_jjc_girl.png");
    add("ROLE_VIEW", "BOY", "ui/resource/bg/bg_jjc_boy.png");
    add("CROSS_OTHER", "WIN", "resource/risk/risk_zi33.png");
    add("CROSS_OTHER", "LOSE", "resource/risk/risk_zi34.png");
    add("CROSS_OTHER", "RANK1", "resource/risk/risk_diyi.png");
    add("CROSS_OTHER", "RANK2", "resource/risk/risk_dier.png");
    add("CROSS_OTHER", "RANK3", "resource/risk/risk_dishan.png");
    add("CROSS_OTHER", "boy", "resource/bg/bg_jjc_boy4.png");
    add("CROSS_OTHER", "girl", "resource/bg/bg_jjc_girl4.png");
    add("CROSS_OTHER", "boy_head", "resource/icon_item/icon_touxiang3.png");
    add("CROSS_OTHER", "girl_head", "resource/icon_item/icon_touxiang4.png");
    // The keys are the positions 1 to 3 as text, marked positional so that only a number key
    // matches them.
    for (int i = 1; i <= 3; ++i)
        images.push_back({"UNION_ICON", std::to_string(i), true,
                          "resource/icon_item/icon_union" + std::to_string(i) + ".png"});
    add("LOGIN_SERVER", "green", "resource/load/load_green.png");
    add("LOGIN_SERVER", "red", "resource/load/load_red.png");
    add("LOGIN_SERVER", "xin", "resource/load/load_newser.png");
    add("LOGIN_SERVER", "bao", "resource/load/load_fullser.png");
    add("GAME_LOGO", "logo1", "resource/bg/bg_logo.png");
    add("GAME_LOGO", "logo2", "resource/bg/bg_logo_1.png");
    return images;
}

// The returned views borrow from these strings, so the vector must stay unchanged after it is
// built.
const std::vector<Image>& images() {
    static const std::vector<Image> all = build();
    return all;
}

}  // namespace

// Compares group, kind of key and key text exactly, including case. The number 2 in UNION_ICON
// gives icon_union2.png, while the text "2" finds nothing there.
std::optional<std::string_view> get(std::string_view group, const platform::Key& key) {
    std::string wanted = key.isText() ? key.text() : platform::numberToText(key.number());
    for (const auto& image : images())
        if (image.group == group && image.positional == key.isNumber() && image.key == wanted)
            return image.path;
    return std::nullopt;
}

// Repeated paths are kept, so a caller that wants each image once has to remove duplicates itself.
std::vector<std::string_view> allPaths() {
    std::vector<std::string_view> paths;
    for (const auto& image : images()) paths.push_back(image.path);
    return paths;
}

// Compares each group only with the last name taken, which is enough while a group's entries are
// adjacent. An entry added away from its group would make that name appear twice.
const std::vector<std::string_view>& groupNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& image : images())
            if (out.empty() || out.back() != image.group) out.push_back(image.group);
        return out;
    }();
    return names;
}

}  // namespace qorble::ImageConst
