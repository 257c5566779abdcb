#pragma once

// A fresh runtime with configuration tables in folders of their own, laid out as start-up lays
// them: the shipped assets as the resource root, the client's writable folder
// (LOCAL_STORAGEPATH) with its folders searched first, and the engine's own writable path in a
// root of its own. Set into the engine's file utilities for the test and restored after it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/TableFiles.h"
#include "platform/Value.h"
#include "support/TempDir.h"

namespace qorble::test {

class TableFixture {
  public:
    TableFixture();
    ~TableFixture();

    // <root>/shipped/src/, <root>/writable/ (LOCAL_STORAGEPATH, whose "src/" is searched
    // first) and <root>/engine/ (the engine's writable path, on no search path).
    std::string shippedSrc() const { return root_ / "shipped/src/"; }
    std::string writable() const { return root_ / "writable/"; }
    std::string engineWritable() const { return root_ / "engine/"; }

    // The next start of the client's logic: a fresh runtime on the same folders.
    void restart();

    // Writes a file under a folder, making its folders.
    void writeFile(const std::string& path, const std::string& text);
    std::string readFile(const std::string& path) const;
    bool exists(const std::string& path) const { return std::filesystem::exists(path); }

    // A shipped table module of rows (id -> fields) with its guard, and a shipped list.
    void shipTable(const std::string& name, const platform::Value& map);
    void shipList(const std::map<std::string, std::string>& digests);
    // A zipped copy: the fixture's zip reader answers `text` for it.
    void shipZippedCopy(const std::string& name, const std::string& text);

    // Every line printed through the global print since the fixture began.
    std::vector<std::string> lines;
    bool printed(const std::string& line) const;
    std::map<std::string, std::string> zipTexts;  // relative path -> text the host answers

  private:
    testsupport::TempDir root_;
    void start();

    std::vector<std::string> savedSearchPaths_;
    std::string savedWritablePath_;
    std::string savedResourceRoot_;
    ScopedRuntime runtime_;
};

// A row {id = id, fields...}.
platform::Value row(int id,
                    std::initializer_list<std::pair<platform::Key, platform::Value>> fields = {});
// A map from the decimal text of each row's id to the row.
platform::Value tableOf(std::initializer_list<platform::Value> rows);

}  // namespace qorble::test
