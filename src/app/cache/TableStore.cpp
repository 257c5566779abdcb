#include "app/cache/TableStore.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/PendingTable.h"
#include "app/cache/TableFiles.h"
#include "app/cache/TableModule.h"
#include "app/utils/Print.h"

namespace qorble {

using platform::Value;

namespace {

struct LoadedModules {
    std::unordered_map<std::string, Value> tables;
    // Modules that the start-up load checked but that were not read yet (the same objects as
    // the store's, so that both yield the same table).
    std::unordered_map<std::string, std::shared_ptr<PendingTable>> pending;
    std::unordered_set<std::string> damaged;  // modules a load found a damaged file of
};

LoadedModules& loadedModules() { return Runtime::current().slot<LoadedModules>(); }

std::string moduleRelativePath(std::string_view moduleName) {
    std::string relative(moduleName);
    for (char& c : relative) {
        if (c == '.') c = '/';
    }
    return relative;
}

// For a read of many modules: the search paths, the folders among them that cannot hold a
// module of a given folder ("basedata/"), as that folder is not in them, and the names in
// those that hold it. A start-up then looks for each of many tables only where there are
// tables, and only for the files that are there.
struct SearchFolders {
    using Names = std::optional<std::unordered_set<std::string>>;  // nothing: not told
    std::vector<std::string> paths;
    std::unordered_map<std::string, std::vector<bool>> absent;  // by the modules' folder
    std::unordered_map<std::string, std::vector<Names>> names;  // by the modules' folder

    SearchFolders(const TableFiles& files, const std::vector<std::string>& moduleNames)
        : paths(files.searchPaths()) {
        for (const std::string& name : moduleNames) {
            const std::string relative = moduleRelativePath(name);
            const std::string folder = relative.substr(0, relative.rfind('/') + 1);
            if (folder.empty() || absent.count(folder)) continue;
            std::vector<bool>& lacking = absent[folder];
            std::vector<Names>& held = names[folder];
            for (const std::string& path : paths) {
                // Only absolute folders: the lookup takes a relative one from the working folder.
                const bool absolute = !path.empty() && path.front() == '/';
                lacking.push_back(absolute && !files.isDirectory(path + folder));
                held.emplace_back();
                if (!absolute || lacking.back()) continue;
                if (auto listed = files.namesIn(path + folder))
                    held.back().emplace(listed->begin(), listed->end());
            }
        }
    }
};

// Every file of the module along the search paths, in lookup order.
std::vector<std::string> moduleFiles(const TableFiles& files, std::string_view moduleName,
                                     const SearchFolders* folders = nullptr) {
    std::vector<std::string> paths;
    const std::string relative = moduleRelativePath(moduleName);
    const std::vector<bool>* lacking = nullptr;
    const std::vector<SearchFolders::Names>* held = nullptr;
    const std::size_t folderEnd = relative.rfind('/') + 1;
    if (folders) {
        auto found = folders->absent.find(relative.substr(0, folderEnd));
        if (found != folders->absent.end()) {
            lacking = &found->second;
            held = &folders->names.at(found->first);
        }
    }
    const std::vector<std::string> searched = folders ? std::vector<std::string>() : files.searchPaths();
    const std::vector<std::string>& searchPaths = folders ? folders->paths : searched;
    for (std::size_t k = 0; k < searchPaths.size(); ++k) {
        if (lacking && (*lacking)[k]) continue;
        const std::string& folder = searchPaths[k];
        for (std::string_view extension : {kPlainModuleExtension, kCompiledModuleExtension}) {
            std::string path = folder + relative + std::string(extension);
            if (held && (*held)[k] && !(*held)[k]->count(path.substr(folder.size() + folderEnd)))
                continue;  // not in the folder
            if (files.isFile(path)) paths.push_back(std::move(path));
        }
    }
    return paths;
}

// What reading a module's files found: a line for each damaged file, in lookup order, and the
// module of the first file that parsed. Reading touches nothing of the runtime, so that
// several modules can be read on loading threads; what it found is applied on the main thread.
// A read that only checks the module (`pending` instead of `module`) keeps its text, to be read
// into a table at the table's first use.
struct ModuleRead {
    std::vector<std::string> damage;
    std::optional<TableModule> module;
    std::shared_ptr<PendingTable> pending;
    bool found() const { return module || pending; }
};

// One file of a module, into `read`; false (with the line that says why) when it is damaged.
bool readOneFile(const TableFiles& files, std::uint64_t maxSize, const std::string& path,
                 platform::FileText& text, bool checkOnly, ModuleRead& read, std::string& why,
                 std::size_t* bytes) {
    if (auto size = files.fileSize(path); size && *size > maxSize) {
        why = path + ": " + std::to_string(*size) + " bytes, above the limit of " +
              std::to_string(maxSize) + "; refused";
        return false;
    }
    if (!files.readFile(path, text)) {
        why = path + ": cannot be read";
        return false;
    }
    if (bytes) *bytes += text.text().size();
    if (checkOnly) {
        if (auto check = tryCheckTableModule(text.text(), path, &why)) {
            read.pending = std::make_shared<PendingTable>(path, std::move(text),
                                                          std::move(check->guardName));
        }
    } else {
        read.module = tryReadTableModule(text.text(), path, &why);
    }
    text.clear();  // a text not kept goes at once: several loading threads hold one each
    return read.found();
}

// `text` is the reading thread's, reused from file to file; `bytes` counts what was read.
ModuleRead readModule(const TableFiles& files, std::uint64_t maxSize, std::string_view moduleName,
                      platform::FileText& text, const SearchFolders* folders = nullptr,
                      std::size_t* bytes = nullptr, bool checkOnly = false) {
    ModuleRead read;
    for (const std::string& path : moduleFiles(files, moduleName, folders)) {
        std::string why;
        if (readOneFile(files, maxSize, path, text, checkOnly, read, why, bytes)) break;
        read.damage.push_back(std::move(why));
    }
    return read;
}

// Reads a module text as a table; a guard trailer gives the table its guard.
std::optional<Value> readModuleText(std::string_view text, std::string_view fileName) {
    std::string error;
    auto module = tryReadTableModule(text, fileName, &error);
    if (!module) {
        gprint(error);
        return std::nullopt;
    }
    if (module->guardName) Cache::guardTable(module->table, missingKeyLine(*module->guardName, ""));
    return std::move(module->table);
}

// Prints and records what a read found, on the main thread; the table when one parsed.
std::optional<Value> applyRead(std::string_view moduleName, ModuleRead read) {
    for (const std::string& line : read.damage) gprint(line);
    if (!read.damage.empty()) loadedModules().damaged.emplace(moduleName);
    if (!read.module) return std::nullopt;
    if (read.module->guardName)
        Cache::guardTable(read.module->table, missingKeyLine(*read.module->guardName, ""));
    return std::move(read.module->table);
}

// Checks the modules (reads them only as far as to know that they read: see ModuleRead) on up
// to `threads` threads (the calling one among them), each module wholly on one thread; the
// results stand in the order of the names. The helpers start once the calling thread has read
// `aloneBytes` and modules are left.
std::vector<ModuleRead> readModules(const TableFiles& files, std::uint64_t maxSize,
                                    const std::vector<std::string>& moduleNames, int threads,
                                    std::size_t aloneBytes) {
    std::vector<ModuleRead> reads(moduleNames.size());
    const SearchFolders folders(files, moduleNames);
    std::atomic<std::size_t> next{0};
    auto readOne = [&](std::size_t i, platform::FileText& text, std::size_t* bytes) {
        try {
            reads[i] = readModule(files, maxSize, moduleNames[i], text, &folders, bytes, true);
        } catch (const std::exception& e) {  // out of memory on the way, for one
            reads[i] = ModuleRead{{moduleNames[i] + ": cannot be read: " + e.what()}, {}, {}};
        }
    };
    auto work = [&] {
        platform::FileText text;
        for (std::size_t i; (i = next.fetch_add(1)) < moduleNames.size();) readOne(i, text, nullptr);
    };
    platform::FileText text;
    std::size_t bytes = 0;
    while (bytes < aloneBytes) {
        const std::size_t i = next.fetch_add(1);
        if (i >= moduleNames.size()) return reads;
        readOne(i, text, &bytes);
    }
    std::vector<std::thread> helpers;
    const std::size_t left = moduleNames.size() - std::min(next.load(), moduleNames.size());
    const std::size_t wanted = std::min(left, static_cast<std::size_t>(std::max(threads, 1))) - 1;
    for (std::size_t t = 0; t < wanted && left > 1; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer threads: the calling one reads what is left
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    return reads;
}

}  // namespace

std::string tableModuleName(std::string_view tableName) {
    return "basedata." + std::string(tableName);
}

std::optional<Value> readModuleFile(std::string_view moduleName) {
    const TableSources& sources = tableSources();
    if (!sources.files) return std::nullopt;
    platform::FileText text;
    return applyRead(moduleName,
                     readModule(*sources.files, sources.maxTableFileSize, moduleName, text));
}

std::optional<Value> loadModule(std::string_view moduleName) {
    LoadedModules& modules = loadedModules();
    auto& loaded = modules.tables;
    std::string name(moduleName);
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    if (auto found = modules.pending.find(name); found != modules.pending.end()) {
        const std::shared_ptr<PendingTable> pending = std::move(found->second);
        modules.pending.erase(found);
        Value table = pending->take();
        if (!table.isNil()) return loaded.emplace(std::move(name), table).first->second;
    }
    auto table = readModuleFile(moduleName);
    if (table) loaded.emplace(std::move(name), *table);
    return table;
}

void forgetModule(std::string_view moduleName) {
    LoadedModules& modules = loadedModules();
    modules.tables.erase(std::string(moduleName));
    modules.pending.erase(std::string(moduleName));
    modules.damaged.erase(std::string(moduleName));
}

bool moduleMetDamage(std::string_view moduleName) {
    return loadedModules().damaged.count(std::string(moduleName)) > 0;
}

std::string zippedCopyPath(std::string_view tableName) {
    return "basedata/" + std::string(tableName) + ".luad";
}

bool hasZippedCopy(std::string_view tableName) {
    const TableSources& sources = tableSources();
    return sources.files && sources.files->fullPathFor(zippedCopyPath(tableName)).has_value();
}

bool loadZippedCopy(std::string_view tableName) {
    const TableSources& sources = tableSources();
    const std::string relative = zippedCopyPath(tableName);
    auto fullPath = sources.files ? sources.files->fullPathFor(relative) : std::nullopt;
    if (!fullPath) {
        gprint("zip基础数据不存在 tablename=\t" + std::string(tableName));
        return false;
    }
    gprint("开始加载zip基础数据 tablename=\t" + std::string(tableName) + "\t,path=\t" + *fullPath);
    std::string text =
        sources.readZip ? sources.readZip(relative, sources.zipPassword) : "-no zip reader";
    if (!text.empty() && text.front() == '-') {
        gprint("加载zip基础数据失败 errormsg=\t" + text);
        return false;
    }
    auto table = readModuleText(text, relative);
    if (!table) return false;
    Cache::storeTable(tableName, std::move(*table));
    return true;
}

void loadLocalData() {
    Cache::resetBaseData();
    auto list = loadModule(tableModuleName("list"));
    if (!list) {
        gprint("tablelist can't find or file is not valid");
        return;
    }
    // The list in its order: a refused name, or a table loaded before, or one to read.
    struct Entry {
        std::string name;
        std::optional<std::string> refusal;
        std::optional<Value> loaded;
        std::shared_ptr<PendingTable> pending;  // checked by an earlier load, not read yet
        std::size_t read = 0;
    };
    std::vector<Entry> entries;
    std::vector<std::string> toRead;
    LoadedModules& modules = loadedModules();
    auto& loaded = modules.tables;
    list->asTable()->forEach([&](const platform::Key& key, const Value&) {
        Entry entry;
        if (!key.isText() || !isPlainIdentifier(key.text())) {
            entry.refusal = "refused table name in the list:\t" + Value(key.toValue()).toText();
        } else {
            entry.name = key.text();
            const std::string module = tableModuleName(entry.name);
            if (auto found = loaded.find(module); found != loaded.end()) {
                entry.loaded = found->second;
            } else if (auto held = modules.pending.find(module); held != modules.pending.end()) {
                entry.pending = held->second;
            } else {
                entry.read = toRead.size();
                toRead.push_back(module);
            }
        }
        entries.push_back(std::move(entry));
    });

    const TableSources& sources = tableSources();
    std::vector<ModuleRead> reads;
    if (sources.files) {
        reads =
            readModules(*sources.files, sources.maxTableFileSize, toRead, sources.loadingThreads,
                        sources.bytesReadAlone);
    } else {
        reads.resize(toRead.size());
    }
    // Applied in the list's order, so that what is printed and stored is the same whatever
    // the number of threads.
    for (Entry& entry : entries) {
        if (entry.refusal) {
            gprint(*entry.refusal);
            continue;
        }
        std::optional<Value> table = std::move(entry.loaded);
        if (!table && !entry.pending) {
            const std::string& module = toRead[entry.read];
            ModuleRead& read = reads[entry.read];
            entry.pending = std::move(read.pending);
            table = applyRead(module, std::move(read));
            if (entry.pending) modules.pending.emplace(module, entry.pending);
        }
        if (entry.pending)
            Cache::storePendingTable(entry.name, std::move(entry.pending));
        else if (table)
            Cache::storeTable(entry.name, std::move(*table));
        else
            loadZippedCopy(entry.name);
    }
}

}  // namespace qorble
