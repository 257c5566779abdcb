// Start-up with large tables, as a user meets it: the real executable started afresh
// (`qorble --headless --frames 1`) with the shipped tables alone, and with a generated set of
// 20 MB and of 80 MB added to them (83 tables, 30 fields a row, in the writer's layout) through
// the writable folder, whose list file names the shipped tables and the generated ones.
//
// Every run is a new process. The cases take turns within a round, so that a machine whose
// load drifts slows them alike; the added wall time and peak RSS of a set are taken against the
// shipped-only run of the same round. Reports medians with the lowest and highest.
//
// Two references take their turns too: `true` (what starting any process costs on the machine
// at the time) and `qorble --help` (loading the client and its libraries, nothing run).
//
//   bench_startup [--runs N] [--sizes 20,80] [--keep DIR] [--client PATH]
//
// --client runs another build of the executable (to compare two builds in one sitting).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TableSet.h"
#include "app/cache/TableModule.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::Value;

std::string client = QORBLE_EXECUTABLE;

struct Case {
    std::string label;
    fs::path folder;          // working folder of the run; its "writable/" is the writable folder
    std::size_t bytes = 0;    // module text added to the shipped tables
    std::vector<double> ms;   // wall time of each run
    std::vector<double> mb;   // peak RSS of each run
    std::vector<double> cpu;  // processor time of each run (user and system, all threads)
    std::vector<std::string> command;  // a reference's command line instead of the client's
};

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A writable folder whose list names the shipped tables and, when given, a generated set.
void prepare(Case& c, const bench::TableSet* set) {
    const fs::path basedata = c.folder / "writable" / "src" / "basedata";
    fs::create_directories(basedata);
    if (!set) return;
    Value list = qorble::readTableModule(
                     readFile(fs::path(QORBLE_ASSETS) / "src/basedata/list.lua"), "list.lua")
                     .table;
    for (std::size_t i = 0; i < set->names.size(); ++i) {
        writeFile(basedata / (set->names[i] + ".lua"), set->texts[i]);
        list.set(set->names[i], Value("0123456789ABCDEF0123456789ABCDEF"));
    }
    writeFile(basedata / "list.lua", qorble::writeTableModule(list));
    c.bytes = set->bytes;
}

// Makes a set in a child process and returns its size: the peak RSS that a spawned client
// reports starts from this process's own peak, which must stay far below the client's.
std::size_t makeSetApart(Case& c, std::size_t bytes) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) std::exit(2);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bench::TableSet set = bench::makeTableSet(bytes);
        prepare(c, &set);
        const std::uint64_t size = set.bytes;
        const bool written = ::write(pipeEnds[1], &size, sizeof size) == sizeof size;
        ::_exit(written ? 0 : 2);
    }
    ::close(pipeEnds[1]);
    std::uint64_t size = 0;
    const bool read = ::read(pipeEnds[0], &size, sizeof size) == sizeof size;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot make the set of %s\n", c.label.c_str());
        std::exit(2);
    }
    return size;
}

// One fresh run: wall time from the spawn to the reaped exit, and the peak RSS.
void runOnce(Case& c, bool record) {
    const std::string writable = (c.folder / "writable").string();
    std::vector<std::string> args{client, "--headless", "--frames", "1", "--writable", writable};
    if (!c.command.empty()) args = c.command;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, c.folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: the client ended with status %d\n", c.label.c_str(), status);
        std::exit(2);
    }
    if (!record) return;
    c.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    c.mb.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);  // KiB on Linux
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    c.cpu.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
}

struct Spread {
    double median, low, high;
};

Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

std::vector<double> minus(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> d;
    for (std::size_t i = 0; i < a.size(); ++i) d.push_back(a[i] - b[i]);
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 9;
    std::vector<std::size_t> sizes{20, 80};
    std::string keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--sizes") {
            sizes.clear();
            std::stringstream list(argv[i + 1]);
            for (std::string item; std::getline(list, item, ',');)
                sizes.push_back(std::stoul(item));
        } else if (option == "--client") {
            client = argv[i + 1];
        } else if (option == "--keep") {
            keep = argv[i + 1];
        }
    }

    fs::path root =
        keep.empty() ? fs::temp_directory_path() / ("bench_startup." + std::to_string(::getpid()))
                     : fs::path(keep);
    std::vector<Case> cases;
    cases.push_back({"shipped", root / "shipped", 0, {}, {}, {}, {}});
    prepare(cases.back(), nullptr);
    for (std::size_t mb : sizes) {
        cases.push_back({"+" + std::to_string(mb) + " MB", root / ("set" + std::to_string(mb)), 0,
                         {}, {}, {}, {}});
        cases.back().bytes = makeSetApart(cases.back(), mb << 20);
    }
    const std::size_t sets = cases.size();
    const std::string trueProgram = fs::exists("/bin/true") ? "/bin/true" : "/usr/bin/true";
    cases.push_back({"true", root / "shipped", 0, {}, {}, {}, {trueProgram}});
    cases.push_back({"--help", root / "shipped", 0, {}, {}, {}, {client, "--help"}});

    for (Case& c : cases) runOnce(c, false);  // the files into the page cache
    for (int r = 0; r < runs; ++r) {
        for (std::size_t k = 0; k < cases.size(); ++k)
            runOnce(cases[(k + static_cast<std::size_t>(r)) % cases.size()], true);
    }

    std::printf("%d fresh runs of each case; median [lowest .. highest]\n\n", runs);
    std::printf("%-9s %8s %26s %26s %26s\n", "case", "text MB", "wall ms", "peak RSS MB", "cpu ms");
    for (const Case& c : cases) {
        const Spread t = spread(c.ms), m = spread(c.mb), u = spread(c.cpu);
        std::printf(
            "%-9s %8.1f %10.1f [%6.1f .. %6.1f] %10.1f [%6.1f .. %6.1f] %10.1f [%6.1f .. "
            "%6.1f]\n",
            c.label.c_str(), static_cast<double>(c.bytes) / (1 << 20), t.median, t.low, t.high,
            m.median, m.low, m.high, u.median, u.low, u.high);
    }
    std::printf("\nadded to the shipped-only run of the same round:\n");
    std::printf("%-9s %26s %9s %9s %26s %26s\n", "case", "added wall ms", "ms/MB", "MB/s",
                "added RSS / text", "added cpu ms");
    const Case& base = cases.front();
    for (std::size_t k = 1; k < sets; ++k) {
        const Case& c = cases[k];
        const double textMb = static_cast<double>(c.bytes) / (1 << 20);
        const Spread t = spread(minus(c.ms, base.ms));
        std::vector<double> ratios = minus(c.mb, base.mb);
        for (double& r : ratios) r /= textMb;
        const Spread m = spread(ratios);
        const Spread u = spread(minus(c.cpu, base.cpu));
        std::printf(
            "%-9s %10.1f [%6.1f .. %6.1f] %9.2f %9.0f %10.2f [%5.2f .. %5.2f] %10.1f "
            "[%6.1f .. %6.1f]\n",
            c.label.c_str(), t.median, t.low, t.high, t.median / textMb,
            textMb / (t.median / 1000.0), m.median, m.low, m.high, u.median, u.low, u.high);
    }
    std::printf(
        "\ngoals: the shipped run at most 30 ms of cpu; +20 MB adds at most 30 ms and at most"
        " 1.2 times the text in peak RSS; +80 MB grows no worse than linearly (ms/MB and RSS/text"
        " no higher)\n");

    if (keep.empty()) fs::remove_all(root);
    return 0;
}
