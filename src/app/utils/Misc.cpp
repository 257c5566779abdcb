/*
 * Writes the client's log: load opens one file per start and wraps the current print sink and the
 * engine's log sink, so that a line has its secrets hidden before it goes to the console and the
 * file. Both sinks hold the same LogFile through a shared pointer, and its mutex orders their
 * writes. The rest lists nested tables, formats call stacks and wraps plain stdio files. Except
 * for unload, the functions that read the module's state need a current runtime.
 */
#include "app/utils/Misc.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <atomic>
#include <mutex>
#include <system_error>
#include <unordered_set>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/utils/Print.h"
#include "app/utils/ToString.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

namespace fs = std::filesystem;

const ToStringOptions kLogText{.hideSecrets = true};

// This start's log file. The engine may report from other threads, hence the lock.
struct LogFile {
    std::FILE* file = nullptr;
    // Set by openLog before the sinks share this object and only read afterwards, so the lock
    // doesn't cover it.
    std::string path;
    std::mutex mutex;
    // PRINT_TO_FILE for the engine's lines, which may come from any thread: taken at load and
    // whenever the client prints.
    std::atomic<bool> printToFile{true};

    ~LogFile() { close(); }

    // Leaves file null, so a second close does nothing and a later writeLine returns early.
    void close() {
        std::lock_guard lock(mutex);
        if (file) std::fclose(file);
        file = nullptr;
    }

    void writeLine(std::string_view line) {
        std::lock_guard lock(mutex);
        if (!file) return;
        std::string stamp = platform::Clock::format(platform::Clock::nowSeconds(), "%c");
        std::fwrite(stamp.data(), 1, stamp.size(), file);
        std::fputs(" Client: ", file);
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        // Flushed line by line, so that what was logged before a crash is not lost in the stdio
        // buffer.
        std::fflush(file);
    }
};

struct MiscState {
    bool loaded = false;
    std::shared_ptr<LogFile> log;
    // Leaves the engine's sinks when the runtime ends, whatever was installed or removed since.
    std::unique_ptr<platform::Log::ScopedSink> engineSink;
};

// Returns null and leaves the path empty when no file is kept or it can't be opened. A start time
// of 1700000000 names the file "1700000000.txt"; mode "w" empties a file already there.
std::FILE* openLog(const Misc::LogSetup& setup, std::string& path) {
    std::error_code ec;
    const std::string name = std::to_string(setup.startTime) + ".txt";
    switch (setup.folder) {
        case Misc::LogFolder::None:
            return nullptr;
        case Misc::LogFolder::WorkingFolder: {
            fs::path folder = fs::path(setup.workingFolder) / "log";
            // The error code keeps a file system failure from throwing; it shows up as a failed
            // fopen below.
            if (!fs::exists(folder / "__init__.txt", ec)) {
                fs::create_directories(folder, ec);
                if (std::FILE* marker = std::fopen((folder / "__init__.txt").c_str(), "w"))
                    std::fclose(marker);
            }
            path = (folder / name).string();
            break;
        }
        case Misc::LogFolder::WritablePath: {
            // Joined as plain text, so the separator must be there already: "/data/files" would
            // give "/data/fileslog/".
            std::string folder = setup.writablePath + "log/";
            fs::create_directories(folder, ec);
            path = folder + name;
            break;
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) path.clear();
    return file;
}

// The map must be a table. The set holds only the tables on the path from the root to here, so a
// table that contains itself is printed through toText and does not recurse forever.
void listTable(const Value& map, int depth, std::unordered_set<const platform::Table*>& open) {
    const std::string indent(static_cast<std::size_t>(depth) * 4, ' ');
    open.insert(map.asTable().get());
    for (const auto& [key, value] : map.asTable()->entries()) {
        std::string name =
            key.isText() ? key.text() : "[" + platform::numberToText(key.number()) + "]";
        if (value.isTable() && !open.count(value.asTable().get())) {
            gprint(indent + name + " = {");
            listTable(value, depth + 1, open);
            gprint(indent + "}");
        } else if (isSecretKey(key)) {
            gprint(indent + hideSecretsInText(name) + " = " + std::string(kSecretPlaceholder));
        } else {
            gprint(indent + hideSecretsInText(name) + " = " + hideSecretsInText(value.toText()));
        }
    }
    // Taken out again, so that a table reached twice side by side is listed in full both times.
    open.erase(map.asTable().get());
}

}  // namespace

void printArgs(const Args& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) line += '\t';
        line += tostring(values[i], kLogText);
    }
    gprint(line);
}

namespace Misc {

void load(const LogSetup& setup) {
    MiscState& state = Runtime::current().slot<MiscState>();
    if (state.loaded) return;
    // Set before the file is opened: a failed open is not tried again, and the sinks still go in
    // and serve the console.
    state.loaded = true;
    auto log = std::make_shared<LogFile>();
    log->file = openLog(setup, log->path);
    log->printToFile = config().printToFile;
    state.log = log;
    // Fetched before the replacement below, so that the new sink can hand lines on to the one it
    // displaces.
    PrintSink raw = printSink();
    // Every line, whoever built it, loses the secrets of the URLs in it.
    setPrintSink([raw = std::move(raw), log](std::string_view text) {
        const std::string line = hideSecretsInText(text);
        if (raw)
            raw(line);
        else
            printToStandardError(line);
        // The engine's sink reads this copy because it may run on threads that must not touch the
        // runtime's configuration.
        log->printToFile = config().printToFile;
        if (config().printToFile) log->writeLine(line);
    });
    // Engine lines may come from any thread: they skip the runtime and its flags.
    state.engineSink = std::make_unique<platform::Log::ScopedSink>([log](std::string_view text) {
        const std::string line = hideSecretsInText(text);
        platform::Log::passOn(line);
        if (log->printToFile) log->writeLine(line);
    });
}

void unload() {
    if (!Runtime::hasCurrent()) return;
    MiscState* state = Runtime::current().findSlot<MiscState>();
    if (!state) return;
    // The engine's sink goes first, then the file. The print sink stays installed: its lines still
    // reach the console, and writeLine skips the closed file.
    state->engineSink.reset();
    if (state->log) state->log->close();
}

LogSetup logSetupFor(platform::TargetPlatform target, std::string workingFolder,
                     std::string writablePath, std::int64_t startTime) {
    LogSetup setup;
    switch (target) {
        case platform::TargetPlatform::Windows:
            setup.folder = LogFolder::WorkingFolder;
            break;
        case platform::TargetPlatform::Android:
            setup.folder = LogFolder::WritablePath;
            break;
        default:
            setup.folder = LogFolder::None;
            break;
    }
    setup.workingFolder = std::move(workingFolder);
    setup.writablePath = std::move(writablePath);
    setup.startTime = startTime;
    return setup;
}

bool isLoaded() {
    auto* state = Runtime::current().findSlot<MiscState>();
    return state && state->loaded;
}

std::string logFilePath() {
    auto* state = Runtime::current().findSlot<MiscState>();
    return state && state->log ? state->log->path : std::string();
}

void printList(std::uint32_t category, const Args& values) {
    if (willPrint(category)) printArgs(values);
}

void printTable(std::uint32_t category, const Value& map) {
    if (!willPrint(category)) return;
    if (!map.isTable()) {
        printArgs({map});
        return;
    }
    std::unordered_set<const platform::Table*> open;
    gprint("{");
    // Depth 1 indents the fields by four spaces inside the outer braces, depth 2 by eight.
    listTable(map, 1, open);
    gprint("}");
}

// At most 64 frames are captured. The loop starts at 1 to leave out this function's own frame, and
// PrintTrack passes 1 to leave out itself as well.
std::string callStackTrace(int skipFrames) {
    std::array<void*, 64> frames{};
    int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    char** symbols = ::backtrace_symbols(frames.data(), count);
    if (!symbols) return {};
    std::string out;
    for (int i = 1 + skipFrames; i < count; ++i) {
        std::string line = symbols[i];
        // "binary(mangled+0x12) [0x...]": demangle the name part when there is one.
        auto open = line.find('(');
        // Searched from the bracket on, so that a plus sign in the binary's path is not taken for
        // the offset.
        auto plus = line.find('+', open == std::string::npos ? 0 : open);
        // For "app(_Z3foov+0x12)" open is 3 and plus is 11, so the 7 characters between become
        // "foo()". In "app(+0x12)" there is no name, and the line stays as it is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            if (status == 0 && plain) line = line.substr(0, open + 1) + plain + line.substr(plus);
            std::free(plain);
        }
        if (!out.empty()) out += '\n';
        out += line;
    }
    // One block holds the array and its strings, so a single free releases them all.
    std::free(symbols);
    return out;
}

void PrintTrack() {
    const std::string dashes(40, '-');
    gprint(dashes);
    gprint(callStackTrace(1));
    gprint(dashes);
}

bool fileExists(std::string_view path) { return platform::FileUtils::shared().isFileExist(path); }

std::optional<File> openFile(const std::string& name, std::string_view mode) {
    static const std::unordered_set<std::string_view> kModes = {"r",   "w",   "a",   "r+",  "w+",
                                                                "a+",  "rb",  "wb",  "ab",  "r+b",
                                                                "w+b", "a+b", "rb+", "wb+", "ab+"};
    // Checked first because fopen has undefined behaviour for a mode text it doesn't know.
    if (!kModes.count(mode)) return std::nullopt;
    std::FILE* handle = std::fopen(name.c_str(), std::string(mode).c_str());
    if (!handle) return std::nullopt;
    return File(handle);
}

// Reads from the current position in blocks of up to 4096 bytes; a read error ends the loop just
// as the end of the file does.
std::string readAllFile(File& file) {
    std::string out;
    if (!file.isOpen()) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.handle())) > 0) out.append(buffer, n);
    return out;
}

// The flag tells an empty line from the end: "a\r\n\nb" gives "a", "", "b" and then nothing. One
// carriage return before the break is dropped too.
std::optional<std::string> readLineFile(File& file) {
    if (!file.isOpen()) return std::nullopt;
    std::string line;
    int c;
    bool any = false;
    while ((c = std::fgetc(file.handle())) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (!any) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void writeFileArgs(File& file, const Args& values) {
    if (!file.isOpen()) return;
    for (const Value& v : values) {
        std::string text = tostring(v);
        // Written by length, so zero bytes inside a text are kept.
        std::fwrite(text.data(), 1, text.size(), file.handle());
    }
}

void closeFile(File& file) { file.close(); }

}  // namespace Misc
}  // namespace qorble
