#pragma once

// The development server's state: one SQLite file in its data folder, made on first start and
// stamped with a schema version. Every change of a request runs in one transaction, so that a
// write that fails leaves the file as it was.
//
//   Store store("debugruntime/devserver");
//   store.transaction([&] { store.setCurrency(roleId, "coin", 900); });  // throws StoreError

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Value.h"

struct sqlite3;

namespace devserver {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The owned-object kinds, each a table of (role, id, record).
enum class Kind { Monster, Equip, Item, Chip, Fruit };

class Store {
  public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kFileName = "devserver.sqlite3";

    // Opens (or makes) the file in `folder`, which is made when missing. Throws StoreError.
    explicit Store(const std::string& folder);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& path() const { return path_; }

    // Runs `change` inside one transaction: committed when it returns, rolled back when it
    // throws (the exception goes on). Nested calls join the outer transaction.
    void transaction(const std::function<void()>& change);

    // Accounts; the password is kept as a salted digest.
    std::optional<std::int64_t> addAccount(const std::string& name, const std::string& password);
    std::optional<std::int64_t> checkAccount(const std::string& name,
                                             const std::string& password);

    // Roles: the record without its currencies, which have a table of their own.
    std::optional<platform::Value> role(std::int64_t userId, std::int64_t serverId);
    platform::Value roleById(std::int64_t roleId);
    std::int64_t addRole(std::int64_t userId, std::int64_t serverId, const platform::Value& role);
    void saveRole(const platform::Value& role);
    double currency(std::int64_t roleId, const std::string& name);
    void setCurrency(std::int64_t roleId, const std::string& name, double amount);

    // Owned objects, each a record with its `id`.
    std::int64_t newObjectId();
    std::vector<platform::Value> objects(std::int64_t roleId, Kind kind);
    std::optional<platform::Value> object(std::int64_t roleId, Kind kind, std::int64_t id);
    void putObject(std::int64_t roleId, Kind kind, const platform::Value& record);
    void removeObject(std::int64_t roleId, Kind kind, std::int64_t id);

    // Campaign: stars and attempts left per pass, chapters whose star award was taken.
    struct Pass {
        int stars = 0;
        int fightsLeft = 0;
    };
    std::optional<Pass> pass(std::int64_t roleId, std::int64_t passId);
    void setPass(std::int64_t roleId, std::int64_t passId, const Pass& pass);
    bool chapterAwardTaken(std::int64_t roleId, std::int64_t chapterId);
    void takeChapterAward(std::int64_t roleId, std::int64_t chapterId);

    // Tutorial: the last step done.
    std::int64_t tutorialStep(std::int64_t roleId);
    void setTutorialStep(std::int64_t roleId, std::int64_t step);

    // Mail: records in the mailbox's shape (`id`, `type`, `state`, `name`, `intro`, `content`,
    // `awards`, `time`).
    std::int64_t addMail(std::int64_t roleId, const platform::Value& mail);
    std::vector<platform::Value> mails(std::int64_t roleId);
    void setMailState(std::int64_t roleId, std::int64_t mailId, int state);

    // World chat, the newest `limit` lines oldest first.
    void addChat(const platform::Value& line);
    std::vector<platform::Value> chat(int limit);

    // Tasks: progress and whether the reward was taken.
    struct Task {
        int progress = 0;
        bool claimed = false;
    };
    Task task(std::int64_t roleId, std::int64_t taskId);
    void setTask(std::int64_t roleId, std::int64_t taskId, const Task& task);

  private:
    struct Statement;
    void exec(const char* sql);
    int schemaVersion();

    sqlite3* db_ = nullptr;
    std::string path_;
    int depth_ = 0;
};

}  // namespace devserver
