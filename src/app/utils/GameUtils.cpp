/*
 * Helpers that keep no state of their own. The chance roll and the shuffle draw from the shared
 * random generator, and the three functions that substitute text each edit a copy through
 * replaceAll, one search term after another, so a later term also sees what earlier ones put in.
 */
#include "app/utils/GameUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/utils/Print.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace qorble::GameUtils {

namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the search term
    // is not replaced again and the loop ends.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

bool getRate(double p) {
    const auto roll = platform::Random::shared().nextInt(1, 100);
    // With p = 0.25 a roll of 25 succeeds and 26 fails. Fractions of a percent do not count: 0.255
    // acts like 0.25.
    return static_cast<double>(roll) <= p * 100;
}

std::vector<std::int64_t> getRandom(std::int64_t, std::int64_t max, std::int64_t count) {
    if (max < 1) return {};
    // Bounded: a shuffled list of more than a million numbers is never what a caller meant.
    max = std::min<std::int64_t>(max, 1'000'000);
    std::vector<std::int64_t> list(static_cast<std::size_t>(max));
    for (std::int64_t i = 0; i < max; ++i) list[static_cast<std::size_t>(i)] = i + 1;
    auto& random = platform::Random::shared();
    // Swaps each place, from the last down, with itself or an earlier one. The list has at least
    // one number here, so size() - 1 cannot wrap around.
    for (std::size_t i = list.size() - 1; i > 0; --i) {
        std::swap(list[i], list[static_cast<std::size_t>(random.nextInt(0, static_cast<std::int64_t>(i)))]);
    }
    // The count is held between 1 and max: with max 5, a count of 0 gives one number and a count
    // of 9 gives all five, without repeats.
    list.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(count, 1, max)));
    return list;
}

double getAngle(platform::Vec2 from, platform::Vec2 to) {
    const double degrees = std::atan2(double{to.y} - from.y, double{to.x} - from.x) * 180.0 / std::numbers::pi;
    // The result runs from 180 to 540 and is not brought back under 360: a target straight along
    // +y gives 270, along +x 360, along -y 450.
    return 360.0 - degrees;
}

std::string KeyWorldFilter(std::string_view text, const platform::Value& keyWords) {
    std::string out(text);
    const auto& table = keyWords.asTable();
    if (!table) return out;
    table->forEach([&](const platform::Key& key, const platform::Value& terms) {
        // The key decides whether its terms are looked for at all, and it is sought in the text as
        // already masked by the keys before it.
        if (!key.isText() || key.text().empty() || out.find(key.text()) == std::string::npos) return;
        for (const auto& term : split(terms.textView(), "|")) replaceAll(out, term, "**");
    });
    return out;
}

std::string getTimeFormat(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours are not wrapped into days: 90061 seconds gives 25, 01 and 01.
    return fmt::format("{:02}：{:02}：{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string getTimeFormat2(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Whole hours are dropped: 3661 seconds gives 01:01.
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest is added even when empty, so "a|" gives "a" and an empty piece, and an empty text
    // gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string getFormatString(std::string_view text,
                            const std::vector<std::pair<std::string, std::string>>& words) {
    std::string out(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The placeholder is the name followed by the pair's position from 1: a first pair named
        // "hero" fills "$hero1".
        replaceAll(out, "$" + words[i].first + std::to_string(i + 1),
                   "<color=R>" + words[i].second + "</color>");
    }
    return out;
}

std::string getFormatString2(std::string_view text,
                             const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out(text);
    // Pairs apply in order, so a key that begins another must come after it: with "n" first,
    // "$name" becomes n's value followed by "ame".
    for (const auto& [key, value] : values) replaceAll(out, "$" + key, value);
    return out;
}

void testTime(std::string_view label) {
    gprint(fmt::format("{} {}", label, platform::Clock::nowMilliseconds()));
}

}  // namespace qorble::GameUtils
