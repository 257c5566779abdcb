/*
 * Loads a battle record by reading the file in chunks, stripping white space and parsing the rest
 * as JSON. Each failing step fills `error` and returns at once, so `record` is set only when every
 * step succeeded.
 */
#include "app/DebugBattle.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/FileUtils.h"
#include "platform/Json.h"

namespace qorble {

namespace {
// Far beyond any battle record; keeps a wrong file from eating the memory.
constexpr std::size_t kMaxRecordBytes = 64u << 20;

// The bytes of multi-byte UTF-8 characters never match this ASCII set, so such text survives the
// stripping intact.
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

std::string removeWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isWhiteSpace(c)) out += c;
    return out;
}

DebugBattleRecord readDebugBattleRecord(const std::string& path) {
    DebugBattleRecord result;
    // The deleter closes the file on each of the early returns below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        result.error = "debug battle: cannot read \"" + path + "\": " + std::strerror(errno);
        return result;
    }
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, n);
        // Checked after every chunk rather than from a size asked beforehand, so the text exceeds
        // the limit by at most one buffer.
        if (text.size() > kMaxRecordBytes) {
            result.error = "debug battle: \"" + path + "\" is larger than a battle record can be";
            return result;
        }
    }
    // fread returns 0 both at the end and on a failure; without this test a partly read file would
    // go on to the parser.
    if (std::ferror(file.get())) {
        result.error = "debug battle: cannot read \"" + path + "\"";
        return result;
    }
    std::string reason;
    auto value = platform::tryParseJson(removeWhiteSpace(text), &reason);
    if (!value) {
        result.error = "debug battle: \"" + path + "\" is not valid JSON: " + reason;
        return result;
    }
    if (!value->isTable()) {
        result.error = "debug battle: \"" + path + "\" holds no battle record";
        return result;
    }
    result.record = std::move(*value);
    return result;
}

std::string lastBattlePath() {
    return platform::FileUtils::shared().writablePath() + std::string(kLastBattleFile);
}

}  // namespace qorble
