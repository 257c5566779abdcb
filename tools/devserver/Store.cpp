/*
 * Keeps accounts, roles, owned objects, progress, mail and chat in one SQLite file, with the
 * variable-shaped records as JSON text and the looked-up fields as columns. Methods prepare a
 * Statement, bind its parameters in order and step through the rows; an SQLite error found in
 * preparing or stepping becomes a StoreError. Methods that take several statements open no
 * transaction themselves, so callers wrap them in transaction() to have them succeed or fail
 * together. The connection and the nesting depth are shared by all methods without a lock here, so
 * callers on several threads must take turns.
 */
#include "Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "platform/Json.h"
#include "platform/host/MD5.h"

namespace devserver {

using platform::Value;

namespace {

// SQL cannot bind a table name as a parameter, so the object queries paste in one of these fixed
// names. A new kind needs a case here and a place in the constructor's table list.
const char* tableOf(Kind kind) {
    switch (kind) {
        case Kind::Monster: return "monsters";
        case Kind::Equip: return "equipment";
        case Kind::Item: return "items";
        case Kind::Chip: return "chips";
        case Kind::Fruit: return "fruit";
    }
    return "items";
}

// Run once on an empty file, inside the constructor's transaction. It holds many statements, so it
// goes through exec(), as a Statement compiles only the first. The object tables and the schema
// version are added after it.
constexpr const char* kSchema = R"(
CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE accounts (user_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,
                       salt TEXT NOT NULL, digest TEXT NOT NULL);
CREATE TABLE roles (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, server_id INTEGER NOT NULL,
                    record TEXT NOT NULL, UNIQUE (user_id, server_id));
CREATE TABLE currencies (role_id INTEGER NOT NULL, name TEXT NOT NULL, amount REAL NOT NULL,
                         PRIMARY KEY (role_id, name));
CREATE TABLE passes (role_id INTEGER NOT NULL, pass_id INTEGER NOT NULL, stars INTEGER NOT NULL,
                     fights_left INTEGER NOT NULL, PRIMARY KEY (role_id, pass_id));
CREATE TABLE chapter_awards (role_id INTEGER NOT NULL, chapter_id INTEGER NOT NULL,
                             PRIMARY KEY (role_id, chapter_id));
CREATE TABLE tutorial (role_id INTEGER PRIMARY KEY, step INTEGER NOT NULL);
CREATE TABLE mail (id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL, record TEXT NOT NULL);
CREATE TABLE chat (id INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE tasks (role_id INTEGER NOT NULL, task_id INTEGER NOT NULL, progress INTEGER NOT NULL,
                    claimed INTEGER NOT NULL, PRIMARY KEY (role_id, task_id));
INSERT INTO meta VALUES ('next_object_id', 1);
)";

// Text that does not parse reads as an empty table, so one bad record does not stop a whole list
// from loading.
Value parse(const std::string& text) {
    auto value = platform::tryParseJson(text);
    return value ? *value : Value::table();
}

// Sixteen hex digits, each from one draw of the random device.
std::string randomSalt() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string salt;
    for (int i = 0; i < 16; ++i) salt += kHex[device() % 16];
    return salt;
}

// addAccount() and checkAccount() must build the digest the same way; a change here makes the
// stored accounts fail their password check.
std::string digestOf(const std::string& salt, const std::string& password) {
    return platform::MD5::EncodeString(salt + ":" + password);
}

}  // namespace

// One prepared statement, finalized when it goes out of scope. Calls chain: bind() fills the next
// placeholder from the left, then step() or run() executes. Parameters count from 1 but result
// columns count from 0.
struct Store::Statement {
    sqlite3_stmt* stmt = nullptr;
    sqlite3* db;
    int next = 1;

    Statement(sqlite3* database, const char* sql) : db(database) {
        // On an error SQLite leaves stmt null, so nothing is left to finalize although the
        // destructor will not run.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(stmt); }
    [[noreturn]] void fail() const { throw StoreError(std::string("store: ") + sqlite3_errmsg(db)); }

    Statement& bind(std::int64_t value) {
        sqlite3_bind_int64(stmt, next++, value);
        return *this;
    }
    // Without this overload an int argument would be ambiguous between the 64-bit and the double
    // version.
    Statement& bind(int value) { return bind(static_cast<std::int64_t>(value)); }
    Statement& bind(double value) {
        sqlite3_bind_double(stmt, next++, value);
        return *this;
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the call.
    Statement& bind(const std::string& value) {
        sqlite3_bind_text(stmt, next++, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there.
    bool step() {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        // Anything but a row or the end throws, including a constraint violation or a lock that
        // outlasts the busy timeout.
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    void run() { step(); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt, column); }
    double real(int column) const { return sqlite3_column_double(stmt, column); }
    // A NULL column gives an empty string. The length comes from SQLite, so the text is not cut at
    // an embedded zero byte.
    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(stmt, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                     : std::string();
    }
};

Store::Store(const std::string& folder) {
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the file below
    // fails and reports it.
    std::filesystem::create_directories(folder, error);
    path_ = (std::filesystem::path(folder) / kFileName).string();
    if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite can hand
        // out a handle even when opening fails, and that handle needs closing too.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError("store: cannot open " + path_ + ": " + why);
    }
    // Waits up to 200 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 200);
    try {
        exec("PRAGMA foreign_keys = ON");
        const int version = schemaVersion();
        if (version == 0) {
            // Tables and version stamp are committed together, so a first start that fails midway
            // leaves an empty schema and the next start tries again.
            transaction([&] {
                exec(kSchema);
                for (Kind kind : {Kind::Monster, Kind::Equip, Kind::Item, Kind::Chip, Kind::Fruit})
                    exec((std::string("CREATE TABLE ") + tableOf(kind) +
                          " (role_id INTEGER NOT NULL, id INTEGER NOT NULL, record TEXT NOT NULL,"
                          " PRIMARY KEY (role_id, id))")
                             .c_str());
                Statement(db_, "INSERT INTO meta VALUES ('schema_version', ?)")
                    .bind(kSchemaVersion)
                    .run();
            });
        } else if (version != kSchemaVersion) {
            throw StoreError("store: " + path_ + " has schema version " +
                             std::to_string(version) + ", this server knows " +
                             std::to_string(kSchemaVersion) + "; move the file away");
        }
    } catch (...) {
        // A throwing constructor skips the destructor, so the connection is closed here.
        sqlite3_close(db_);
        throw;
    }
}

Store::~Store() { sqlite3_close(db_); }

void Store::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is copied into a string before SQLite's buffer is freed.
        const std::string why = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StoreError("store: " + why);
    }
}

// Gives 0 for a file without a meta table, which the constructor fills, and -1 for a meta table
// without a version row, which it refuses like any other unknown version.
int Store::schemaVersion() {
    Statement tables(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'meta'");
    if (!tables.step() || tables.integer(0) == 0) return 0;
    Statement version(db_, "SELECT value FROM meta WHERE key = 'schema_version'");
    return version.step() ? static_cast<int>(version.integer(0)) : -1;
}

// Only the outermost call begins and commits. An exception from a nested call undoes the work only
// if it reaches the outermost one; if the outer change catches it, the nested writes so far are
// committed with the rest.
void Store::transaction(const std::function<void()>& change) {
    if (depth_ > 0) {
        change();
        return;
    }
    // Takes the write lock at the start, so a competing writer is met before the change runs. A
    // failure here throws with the depth still 0 and nothing to undo.
    exec("BEGIN IMMEDIATE");
    ++depth_;
    try {
        change();
        --depth_;
        exec("COMMIT");
    } catch (...) {
        // Set to 0 rather than counted down, because a failed COMMIT arrives here with the depth
        // already lowered.
        depth_ = 0;
        // Called directly, not through exec(), so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Gives the new user id, or nothing when the name is taken. Ids go one above the highest present:
// 10001 in an empty table, then 10002.
std::optional<std::int64_t> Store::addAccount(const std::string& name,
                                              const std::string& password) {
    Statement known(db_, "SELECT user_id FROM accounts WHERE name = ?");
    if (known.bind(name).step()) return std::nullopt;
    const std::string salt = randomSalt();
    Statement insert(db_, "INSERT INTO accounts (user_id, name, salt, digest) VALUES "
                          "((SELECT coalesce(max(user_id), 10000) + 1 FROM accounts), ?, ?, ?)");
    insert.bind(name).bind(salt).bind(digestOf(salt, password)).run();
    // user_id is the table's integer primary key, so the last row id is the user id.
    return sqlite3_last_insert_rowid(db_);
}

// An unknown name and a wrong password give the same empty result.
std::optional<std::int64_t> Store::checkAccount(const std::string& name,
                                                const std::string& password) {
    Statement account(db_, "SELECT user_id, salt, digest FROM accounts WHERE name = ?");
    if (!account.bind(name).step()) return std::nullopt;
    if (digestOf(account.text(1), password) != account.text(2)) return std::nullopt;
    return account.integer(0);
}

std::optional<Value> Store::role(std::int64_t userId, std::int64_t serverId) {
    Statement row(db_, "SELECT id FROM roles WHERE user_id = ? AND server_id = ?");
    if (!row.bind(userId).bind(serverId).step()) return std::nullopt;
    return roleById(row.integer(0));
}

// Puts a role back together from its JSON record and its currency rows. The id and the amounts are
// set last, so they win over fields of the same name in the record. An unknown role gives an empty
// Value.
Value Store::roleById(std::int64_t roleId) {
    Statement row(db_, "SELECT record FROM roles WHERE id = ?");
    if (!row.bind(roleId).step()) return Value();
    Value role = parse(row.text(0));
    role.set("id", static_cast<double>(roleId));
    Statement money(db_, "SELECT name, amount FROM currencies WHERE role_id = ?");
    money.bind(roleId);
    while (money.step()) role.set(money.text(0), money.real(1));
    return role;
}

std::int64_t Store::addRole(std::int64_t userId, std::int64_t serverId, const Value& role) {
    // The id is known only after the insert, so the row starts with an empty record and saveRole()
    // fills it in.
    Statement insert(db_, "INSERT INTO roles (user_id, server_id, record) VALUES (?, ?, '{}')");
    insert.bind(userId).bind(serverId).run();
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    // The copy keeps the new id out of the caller's table.
    Value record(role.asTable()->shallowCopy());
    record.set("id", static_cast<double>(id));
    saveRole(record);
    return id;
}

namespace {
// The fields saveRole() moves out of the record into the currencies table. roleById() does not use
// this list: it merges whatever rows the role has.
constexpr const char* kCurrencies[] = {"money", "coin", "badge", "fatigue", "soul", "chipCount",
                                       "exp", "vipExp"};
}

// Updates the row named by the record's own id; it does not create one. A currency that is missing
// or not a number keeps its stored amount: a role with coin 900 and no badge sets coin and leaves
// the badge row alone.
void Store::saveRole(const Value& role) {
    const std::int64_t id = role.get("id").toInt().value_or(0);
    Value record(role.asTable()->shallowCopy());
    for (const char* name : kCurrencies) {
        if (record.get(name).isNumber()) setCurrency(id, name, record.get(name).asNumber());
        // Cleared even when it was not a number, so the amount lives in one place.
        record.set(name, Value());
    }
    Statement update(db_, "UPDATE roles SET record = ? WHERE id = ?");
    update.bind(platform::toJson(record)).bind(id).run();
}

// A currency never stored counts as 0.
double Store::currency(std::int64_t roleId, const std::string& name) {
    Statement row(db_, "SELECT amount FROM currencies WHERE role_id = ? AND name = ?");
    return row.bind(roleId).bind(name).step() ? row.real(0) : 0;
}

void Store::setCurrency(std::int64_t roleId, const std::string& name, double amount) {
    Statement(db_, "INSERT OR REPLACE INTO currencies VALUES (?, ?, ?)")
        .bind(roleId)
        .bind(name)
        .bind(amount)
        .run();
}

// One counter serves all kinds and roles, so ids do not repeat between the object tables. On a new
// file the first call gives 1 and stores 2.
std::int64_t Store::newObjectId() {
    Statement next(db_, "SELECT value FROM meta WHERE key = 'next_object_id'");
    const std::int64_t id = next.step() ? next.integer(0) : 1;
    Statement(db_, "UPDATE meta SET value = ? WHERE key = 'next_object_id'").bind(id + 1).run();
    return id;
}

std::vector<Value> Store::objects(std::int64_t roleId, Kind kind) {
    const std::string sql =
        std::string("SELECT record FROM ") + tableOf(kind) + " WHERE role_id = ? ORDER BY id";
    Statement rows(db_, sql.c_str());
    rows.bind(roleId);
    std::vector<Value> list;
    while (rows.step()) list.push_back(parse(rows.text(0)));
    return list;
}

std::optional<Value> Store::object(std::int64_t roleId, Kind kind, std::int64_t id) {
    const std::string sql =
        std::string("SELECT record FROM ") + tableOf(kind) + " WHERE role_id = ? AND id = ?";
    Statement row(db_, sql.c_str());
    if (!row.bind(roleId).bind(id).step()) return std::nullopt;
    return parse(row.text(0));
}

// Inserts or replaces under the record's own id, so the caller sets that first, for instance from
// newObjectId(); a record without a numeric id is filed under 0.
void Store::putObject(std::int64_t roleId, Kind kind, const Value& record) {
    const std::string sql = std::string("INSERT OR REPLACE INTO ") + tableOf(kind) +
                            " (role_id, id, record) VALUES (?, ?, ?)";
    Statement(db_, sql.c_str())
        .bind(roleId)
        .bind(record.get("id").toInt().value_or(0))
        .bind(platform::toJson(record))
        .run();
}

void Store::removeObject(std::int64_t roleId, Kind kind, std::int64_t id) {
    const std::string sql =
        std::string("DELETE FROM ") + tableOf(kind) + " WHERE role_id = ? AND id = ?";
    Statement(db_, sql.c_str()).bind(roleId).bind(id).run();
}

// Empty for a pass with no row, which differs from a stored pass with 0 stars.
std::optional<Store::Pass> Store::pass(std::int64_t roleId, std::int64_t passId) {
    Statement row(db_, "SELECT stars, fights_left FROM passes WHERE role_id = ? AND pass_id = ?");
    if (!row.bind(roleId).bind(passId).step()) return std::nullopt;
    return Pass{static_cast<int>(row.integer(0)), static_cast<int>(row.integer(1))};
}

void Store::setPass(std::int64_t roleId, std::int64_t passId, const Pass& pass) {
    Statement(db_, "INSERT OR REPLACE INTO passes VALUES (?, ?, ?, ?)")
        .bind(roleId)
        .bind(passId)
        .bind(pass.stars)
        .bind(pass.fightsLeft)
        .run();
}

bool Store::chapterAwardTaken(std::int64_t roleId, std::int64_t chapterId) {
    Statement row(db_, "SELECT 1 FROM chapter_awards WHERE role_id = ? AND chapter_id = ?");
    return row.bind(roleId).bind(chapterId).step();
}

// Taking the same award again replaces the row with itself, so a repeat is no error. Whether it
// was already taken is for the caller to ask first.
void Store::takeChapterAward(std::int64_t roleId, std::int64_t chapterId) {
    Statement(db_, "INSERT OR REPLACE INTO chapter_awards VALUES (?, ?)")
        .bind(roleId)
        .bind(chapterId)
        .run();
}

std::int64_t Store::tutorialStep(std::int64_t roleId) {
    Statement row(db_, "SELECT step FROM tutorial WHERE role_id = ?");
    return row.bind(roleId).step() ? row.integer(0) : 0;
}

void Store::setTutorialStep(std::int64_t roleId, std::int64_t step) {
    Statement(db_, "INSERT OR REPLACE INTO tutorial VALUES (?, ?)").bind(roleId).bind(step).run();
}

// Works like addRole(): insert to get the id, then write a copy of the record that carries it.
std::int64_t Store::addMail(std::int64_t roleId, const Value& mail) {
    Statement(db_, "INSERT INTO mail (role_id, record) VALUES (?, '{}')").bind(roleId).run();
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    Value record(mail.asTable()->shallowCopy());
    record.set("id", static_cast<double>(id));
    Statement(db_, "UPDATE mail SET record = ? WHERE id = ?")
        .bind(platform::toJson(record))
        .bind(id)
        .run();
    return id;
}

std::vector<Value> Store::mails(std::int64_t roleId) {
    Statement rows(db_, "SELECT record FROM mail WHERE role_id = ? ORDER BY id");
    rows.bind(roleId);
    std::vector<Value> list;
    while (rows.step()) list.push_back(parse(rows.text(0)));
    return list;
}

void Store::setMailState(std::int64_t roleId, std::int64_t mailId, int state) {
    // The role is part of the lookup, so a mail id of another role changes nothing; the update
    // below can then go by id alone.
    Statement row(db_, "SELECT record FROM mail WHERE role_id = ? AND id = ?");
    if (!row.bind(roleId).bind(mailId).step()) return;
    Value record = parse(row.text(0));
    record.set("state", state);
    Statement(db_, "UPDATE mail SET record = ? WHERE id = ?")
        .bind(platform::toJson(record))
        .bind(mailId)
        .run();
}

void Store::addChat(const Value& line) {
    Statement(db_, "INSERT INTO chat (record) VALUES (?)").bind(platform::toJson(line)).run();
}

// The inner query picks the newest lines, the outer one turns them back into time order: with ids
// 1 to 5 and a limit of 2 it picks 5 and 4 and returns 4, 5.
std::vector<Value> Store::chat(int limit) {
    Statement rows(db_, "SELECT record FROM (SELECT id, record FROM chat ORDER BY id DESC LIMIT ?) "
                        "ORDER BY id");
    rows.bind(limit);
    std::vector<Value> list;
    while (rows.step()) list.push_back(parse(rows.text(0)));
    return list;
}

Store::Task Store::task(std::int64_t roleId, std::int64_t taskId) {
    Statement row(db_, "SELECT progress, claimed FROM tasks WHERE role_id = ? AND task_id = ?");
    // A task never stored reads as progress 0, unclaimed.
    if (!row.bind(roleId).bind(taskId).step()) return {};
    return Task{static_cast<int>(row.integer(0)), row.integer(1) != 0};
}

void Store::setTask(std::int64_t roleId, std::int64_t taskId, const Task& task) {
    Statement(db_, "INSERT OR REPLACE INTO tasks VALUES (?, ?, ?, ?)")
        .bind(roleId)
        .bind(taskId)
        .bind(task.progress)
        .bind(task.claimed ? 1 : 0)
        .run();
}

}  // namespace devserver
