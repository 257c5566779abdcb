// The development server's store.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

#include "Store.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

TEST(DevServerStore, KeepsItsSchemaVersionAndRefusesAnother) {
    testsupport::TempDir dir;
    const std::string folder = dir.path() + "data";
    std::string path;
    {
        // Each store lives in its own block, so the file is closed before the next one opens it
        // and later checks read what reached the disk.
        devserver::Store store(folder);
        path = store.path();
        store.transaction([&] { ASSERT_TRUE(store.addAccount("ann", "secret")); });
    }
    {
        devserver::Store store(folder);
        EXPECT_TRUE(store.checkAccount("ann", "secret"));
        // Differs from the stored password in one capital letter, so the comparison must be exact.
        EXPECT_FALSE(store.checkAccount("ann", "Secret"));
    }
    const std::string bytes = testsupport::readFile(path);
    EXPECT_EQ(bytes.find("secret"), std::string::npos) << "no password in the clear";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Changes the version through SQLite directly, so the next constructor meets a file it did not
    // write.
    sqlite3_exec(db, "UPDATE meta SET value = 99 WHERE key = 'schema_version'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    try {
        // The constructor itself must throw; only a StoreError counts as the refusal.
        devserver::Store store(folder);
        ADD_FAILURE() << "a file of another schema is opened";
    } catch (const devserver::StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("schema version 99"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qorble
