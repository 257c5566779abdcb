#include "app/net_service/BaseDataService.h"

#include <set>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/TableFiles.h"
#include "app/cache/TableModule.h"
#include "app/cache/TableStore.h"
#include "app/utils/Print.h"

namespace qorble::BaseDataService {

using platform::Key;

namespace {

struct SyncState {
    Hooks hooks;
    Value table_list_md5;
    std::string table_data_path;
    Value localList;  // the list file read by the digest reply, nil when it did not load
    std::set<std::string> wanted;  // the tables asked for
};

SyncState& sync() { return Runtime::current().slot<SyncState>(); }

std::string digestText(const Value& digest) {
    return digest.isText() || digest.isNumber() ? digest.toText() : std::string();
}

// The folder the tables are written to, ending with "/": on the search paths of every start,
// ahead of the shipped tables. (The entry module is compiled in, so no folder of a module file
// can hold them.)
std::string tableFolder() {
    const TableSources& sources = tableSources();
    if (!sources.files) return std::string();
    return sources.files->writablePath() + "src/basedata/";
}

std::string fileNameOf(std::string_view tableName) {
    return std::string(tableName) + std::string(tableSources().desktopLayout
                                                    ? kPlainModuleExtension
                                                    : kCompiledModuleExtension);
}

bool writeTable(const std::string& fileName, const Value& map,
                std::optional<std::string_view> tableName) {
    std::string text;
    try {
        text = writeTableModule(map, tableName);
    } catch (const TableModuleError& e) {
        gprint(fileName + " not written:\t" + e.what());
        return false;
    }
    auto& files = tableSources().files;
    if (!files || !files->writeFileAtomically(sync().table_data_path + fileName, text)) {
        gprint(fileName + " not written:\twrite failed");
        return false;
    }
    // A later load in this run reads what was written, not the module loaded before.
    forgetModule(tableModuleName(tableName ? *tableName : "list"));
    return true;
}

void goToMainSence() {
    const Hooks& hooks = sync().hooks;
    if (hooks.requestOwnedLists) hooks.requestOwnedLists();
    if (hooks.closeView) hooks.closeView("LOGIN_VIEW");
    if (hooks.logSdk) hooks.logSdk("goToMainSence");
    if (hooks.submitUserData) hooks.submitUserData();
    if (hooks.openView) hooks.openView("ANNOUNCEMENT_VIEW");
}

void getBaseTable(const std::set<std::string>& names) {
    Value params = Value::table();
    for (const auto& name : names) params.set(name, 1);
    gprint("请求基础表数据...");
    if (sync().hooks.sendClientRequest) sync().hooks.sendClientRequest(GET_BASE_TABLE, params);
}

}  // namespace

void setHooks(Hooks hooks) { sync().hooks = std::move(hooks); }

Value tableListMd5() { return sync().table_list_md5; }
std::string tableDataPath() { return sync().table_data_path; }

void OnInit() {}

void GetTableList() {
    gprint("准备更新基础表...");
    if (sync().hooks.send) sync().hooks.send(GET_BASEDATA_MD5, Value::table());
}

void processTableList(int, int flag, const Value& data) {
    if (flag != 1) return;
    SyncState& s = sync();
    // Only plain identifiers may become file names; anything else the server names is dropped.
    s.table_list_md5 = Value::table();
    if (const auto& digests = data.asTable()) {
        digests->forEach([&](const Key& name, const Value& digest) {
            if (name.isText() && isPlainIdentifier(name.text()))
                s.table_list_md5.set(name, digest);
            else
                gprint("refused table name:\t" + name.toValue().toText());
        });
    }
    s.table_data_path = tableFolder();
    if (auto& files = tableSources().files; files && !files->isDirectory(s.table_data_path)) {
        files->createDirectory(s.table_data_path);
    }

    // A damaged list hides the digests of the tables written since the shipped one: it counts
    // as not loading, even when a list further along the paths stood in.
    auto local = readModuleFile(tableModuleName("list"));
    if (moduleMetDamage(tableModuleName("list"))) local.reset();
    s.localList = local ? *local : Value();
    s.wanted.clear();
    const auto& server = s.table_list_md5.asTable();
    if (!local) {
        gprint("tablelist can't find or file is not valid");
        server->forEach([&](const Key& name, const Value&) { s.wanted.insert(name.text()); });
        gprint("get all table list");
    } else {
        server->forEach([&](const Key& name, const Value& digest) {
            Value localDigest = local->get(name);
            if (localDigest.isNil() || digestText(localDigest) != digestText(digest)) {
                gprint(name.text() + " table file is changed");
                s.wanted.insert(name.text());
                return;
            }
            const std::string file = name.text() + std::string(kPlainModuleExtension);
            auto table = loadModule(tableModuleName(name.text()));
            if (table) Cache::storeTable(name.text(), std::move(*table));
            // What stood in for a damaged file may be older than the listed digest.
            const bool damaged = moduleMetDamage(tableModuleName(name.text()));
            if (table && !damaged) {
                gprint(file + " is ok");
            } else if (damaged || !hasZippedCopy(name.text())) {
                gprint(file + " can't find or file is not valid");
                s.wanted.insert(name.text());
            }
        });
        gprint("get some table list");
    }
    gprint("want to get tablenums 获取要更新的基础表,数量: \t" + std::to_string(s.wanted.size()));
    if (!s.wanted.empty())
        getBaseTable(s.wanted);
    else
        goToMainSence();
}

void processTableData(int, int flag, const Value& data) {
    if (flag != 1) return;
    SyncState& s = sync();
    if (!s.table_list_md5.isTable()) return;  // tables that no digest reply asked for
    gprint("接收到基础表数据");
    std::set<std::string> written;
    if (const auto& tables = data.asTable()) {
        tables->forEach([&](const Key& name, const Value& rows) {
            if (!name.isText() || !isPlainIdentifier(name.text())) {
                gprint("refused table name:\t" + name.toValue().toText());
                return;
            }
            // Rows that are not a list would empty the table under the server's new digest,
            // and the next sync would see nothing to fetch: keep the old table and digest.
            const auto& list = rows.asTable();
            if (!list || list->size() != list->length()) {
                gprint("refused table " + name.text() + ": its rows are not a list");
                return;
            }
            Value map = Value::table();
            list->forEach([&](const Key&, const Value& row) {
                Value id = row.get("id");
                if (row.isTable() && (id.isNumber() || id.isText())) map.set(id.toText(), row);
            });
            Cache::storeTable(name.text(), map);
            if (writeTable(fileNameOf(name.text()), map, name.text())) written.insert(name.text());
        });
    }
    // The list comes last. A table that was asked for and not written keeps the digest of the
    // list before (or goes unnamed), so that the next synchronisation fetches it again.
    Value list(s.table_list_md5.asTable()->shallowCopy());
    for (const auto& name : s.wanted) {
        if (!written.count(name)) list.set(name, s.localList.get(name));
    }
    writeTable(fileNameOf("list"), list, std::nullopt);
    s.table_list_md5 = Value();
    goToMainSence();
}

}  // namespace qorble::BaseDataService
