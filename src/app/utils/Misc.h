#pragma once

// Logging (module `Misc`): diagnostic lines by category, switched by the launch flags
// FMT_PRINT and PRINT_TO_FILE, to the console and to one log file per start; plus a handful of
// plain file operations.
//
//   Misc::print(PRINT_UI, "open view", name);   // only while FMT_PRINT is set
//   ccerr("error:can't access to", table, key);  // always: console and log file
//
// Every printed value goes through tostring; the log writers hide secrets (see ToString.h).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Config.h"
#include "platform/Device.h"
#include "platform/Value.h"

namespace qorble {

// Log categories, one bit each; a log call names exactly one.
inline constexpr std::uint32_t PRINT_ERROR = 0x1;
inline constexpr std::uint32_t PRINT_CREATE = 0x2;
inline constexpr std::uint32_t PRINT_RESOURCE = 0x4;
inline constexpr std::uint32_t PRINT_ORDER = 0x8;
inline constexpr std::uint32_t PRINT_EVENT = 0x10;
inline constexpr std::uint32_t PRINT_UI = 0x20;
inline constexpr std::uint32_t PRINT_FIGHT = 0x40;
inline constexpr std::uint32_t PRINT_EFFECT = 0x80;
inline constexpr std::uint32_t PRINT_SKILL = 0x100;
inline constexpr std::uint32_t PRINT_UPDATE = 0x200;
inline constexpr std::uint32_t PRINT_LOGIN = 0x400;
inline constexpr std::uint32_t PRINT_SDK = 0x800;
inline constexpr std::uint32_t PRINT_HERO = 0x1000;
inline constexpr std::uint32_t PRINT_ACTION = 0x2000;
inline constexpr std::uint32_t PRINT_RENAME = 0x4000;
inline constexpr std::uint32_t PRINT_GM = 0x8000;
inline constexpr std::uint32_t PRINT_DATA = 0x10000;
inline constexpr std::uint32_t PRINT_CORE = 0x20000;
inline constexpr std::uint32_t PRINT_FUNC = 0x40000;
inline constexpr std::uint32_t PRINT_SVR = 0x80000;
inline constexpr std::uint32_t PRINT_NET = 0x100000;
inline constexpr std::uint32_t PRINT_AUDIO = 0x200000;
inline constexpr std::uint32_t PRINT_GUIDE = 0x400000;
inline constexpr std::uint32_t PRINT_RED = 0x800000;
inline constexpr std::uint32_t PRINT_GLOBAL_CENTER = 0x1000000;

// The mask of enabled categories: every bit set.
inline constexpr std::uint32_t PRINT_FLAG = 0xFFFFFFFFu;

// The global print: every value through tostring (nil included), joined by tabs, one line to
// the console and, while PRINT_TO_FILE is set and a log file is open, to the log file.
void printArgs(const platform::Args& values);

template <class... T>
void ccerr(const T&... values) {
    printArgs(platform::Args{platform::Value(values)...});
}

namespace Misc {

// Where a build keeps its log file.
enum class LogFolder {
    None,           // console only
    WorkingFolder,  // "log" in the working folder, with the marker "__init__.txt" (Windows,
                    // desktop)
    WritablePath,   // "log/" under the writable path (Android)
};

struct LogSetup {
    LogFolder folder = LogFolder::None;
    std::string workingFolder;   // "" is the process's working folder
    std::string writablePath;    // ends with a separator, as the file utilities give it
    std::int64_t startTime = 0;  // seconds since the epoch; names the file
};

// The log folder rule of a platform: Windows (and so the desktop build) the working folder,
// Android the writable path, every other platform none.
LogSetup logSetupFor(platform::TargetPlatform target, std::string workingFolder,
                     std::string writablePath, std::int64_t startTime);

// Loads the module for the current runtime: opens this start's log file (when the build keeps
// one and it can be opened) and installs the global print in front of the current print sink.
// The engine's own lines (platform::Log) reach the console and the log file too, until the
// runtime ends. A second load changes nothing.
void load(const LogSetup& setup);
bool isLoaded();
// Ends what the runtime's end would: the engine's lines leave the log file and it closes.
// For a process that ends without releasing its runtime.
void unload();
// The path of this start's log file; empty when none is open.
std::string logFilePath();

// The category against PRINT_FLAG (a 32-bit and, enabled when not 0).
inline bool categoryEnabled(std::uint32_t category) { return (category & PRINT_FLAG) != 0; }
// FMT_PRINT is set and the category is enabled. Inline: hot paths ask before every line.
inline bool willPrint(std::uint32_t category) {
    return config().fmtPrint && categoryEnabled(category);
}

// Prints the values through the global print when FMT_PRINT is set and the category enabled.
template <class... T>
void print(std::uint32_t category, const T&... values);
void printList(std::uint32_t category, const platform::Args& values);
// A nested listing of a map, one field a line, under the same two tests.
void printTable(std::uint32_t category, const platform::Value& map);
// Always prints: 40 dashes, the current call-stack trace, the dashes again.
void PrintTrack();

// The current call stack, one frame a line (best effort; empty where unavailable).
std::string callStackTrace(int skipFrames = 0);

// True when the file exists along the search paths.
bool fileExists(std::string_view path);

// An open file, closed by closeFile or when it goes.
class File {
  public:
    explicit File(std::FILE* handle) : handle_(handle) {}
    std::FILE* handle() const { return handle_.get(); }
    bool isOpen() const { return handle_ != nullptr; }
    void close() { handle_.reset(); }

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> handle_;
};

// Mode texts "r", "w", "a", "r+", "w+", "a+", each optionally with "b"; nothing when the mode
// is not one of them or the file cannot be opened.
std::optional<File> openFile(const std::string& name, std::string_view mode);
// The whole rest of the file.
std::string readAllFile(File& file);
// The next line without its line break; nothing at the end.
std::optional<std::string> readLineFile(File& file);
// The values through tostring, in order, with no separator.
void writeFileArgs(File& file, const platform::Args& values);
template <class... T>
void writeFile(File& file, const T&... values) {
    writeFileArgs(file, platform::Args{platform::Value(values)...});
}
void closeFile(File& file);

template <class... T>
void print(std::uint32_t category, const T&... values) {
    if (!willPrint(category)) return;
    printList(category, platform::Args{platform::Value(values)...});
}

}  // namespace Misc
}  // namespace qorble
