#include "app/cache/TableStore.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/TableFiles.h"
#include "app/common/TableModule.h"
#include "app/utils/Print.h"

namespace qorble {

using platform::Value;

namespace {

struct LoadedModules {
    std::unordered_map<std::string, Value> tables;
    std::unordered_set<std::string> damaged;  // modules a load found a damaged file of
};

LoadedModules& loadedModules() { return Runtime::current().slot<LoadedModules>(); }

// Every file of the module along the search paths, in lookup order.
std::vector<std::string> moduleFiles(std::string_view moduleName) {
    std::vector<std::string> paths;
    const TableSources& sources = tableSources();
    if (!sources.files) return paths;
    std::string relative(moduleName);
    for (char& c : relative) {
        if (c == '.') c = '/';
    }
    for (const std::string& folder : sources.files->searchPaths()) {
        for (std::string_view extension : {kPlainModuleExtension, kCompiledModuleExtension}) {
            std::string path = folder + relative + std::string(extension);
            if (sources.files->isFile(path)) paths.push_back(std::move(path));
        }
    }
    return paths;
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

// One file of a module; nothing (with the line that says why) when it is damaged.
std::optional<Value> readOneFile(const std::string& path) {
    const TableSources& sources = tableSources();
    const TableFiles& files = *sources.files;
    if (auto size = files.fileSize(path); size && *size > sources.maxTableFileSize) {
        gprint(path + ": " + std::to_string(*size) + " bytes, above the limit of " +
               std::to_string(sources.maxTableFileSize) + "; refused");
        return std::nullopt;
    }
    auto text = files.readFile(path);
    if (!text) {
        gprint(path + ": cannot be read");
        return std::nullopt;
    }
    return readModuleText(*text, path);
}

}  // namespace

std::string tableModuleName(std::string_view tableName) {
    return "basedata." + std::string(tableName);
}

std::optional<Value> readModuleFile(std::string_view moduleName) {
    for (const std::string& path : moduleFiles(moduleName)) {
        if (auto table = readOneFile(path)) return table;
        loadedModules().damaged.emplace(moduleName);
    }
    return std::nullopt;
}

std::optional<Value> loadModule(std::string_view moduleName) {
    auto& loaded = loadedModules().tables;
    std::string name(moduleName);
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto table = readModuleFile(moduleName);
    if (table) loaded.emplace(std::move(name), *table);
    return table;
}

void forgetModule(std::string_view moduleName) {
    LoadedModules& modules = loadedModules();
    modules.tables.erase(std::string(moduleName));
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
    list->asTable()->forEach([](const platform::Key& key, const Value&) {
        if (!key.isText() || !isPlainIdentifier(key.text())) {
            gprint("refused table name in the list:\t" + Value(key.toValue()).toText());
            return;
        }
        if (auto table = loadModule(tableModuleName(key.text())))
            Cache::storeTable(key.text(), std::move(*table));
        else
            loadZippedCopy(key.text());
    });
}

}  // namespace qorble
