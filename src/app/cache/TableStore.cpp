#include "app/cache/TableStore.h"

#include <unordered_map>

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
};

std::optional<std::string> findModuleFile(std::string_view moduleName) {
    const TableSources& sources = tableSources();
    if (!sources.files) return std::nullopt;
    std::string relative(moduleName);
    for (char& c : relative) {
        if (c == '.') c = '/';
    }
    for (const std::string& folder : sources.files->searchPaths()) {
        for (std::string_view extension : {kPlainModuleExtension, kCompiledModuleExtension}) {
            std::string path = folder + relative + std::string(extension);
            if (sources.files->isFile(path)) return path;
        }
    }
    return std::nullopt;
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

}  // namespace

std::string tableModuleName(std::string_view tableName) {
    return "basedata." + std::string(tableName);
}

std::optional<Value> readModuleFile(std::string_view moduleName) {
    auto path = findModuleFile(moduleName);
    if (!path) return std::nullopt;
    auto text = tableSources().files->readFile(*path);
    if (!text) return std::nullopt;
    return readModuleText(*text, *path);
}

std::optional<Value> loadModule(std::string_view moduleName) {
    auto& loaded = Runtime::current().slot<LoadedModules>().tables;
    std::string name(moduleName);
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto table = readModuleFile(moduleName);
    if (table) loaded.emplace(std::move(name), *table);
    return table;
}

void forgetModule(std::string_view moduleName) {
    Runtime::current().slot<LoadedModules>().tables.erase(std::string(moduleName));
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
