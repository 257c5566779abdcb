#pragma once

// A fresh runtime with configuration tables in folders of their own: a shipped folder and a
// writable folder (searched first), as start-up lays them out, set into the engine's file
// utilities for the test and restored after it.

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

    // <root>/shipped/src/ and <root>/writable/ (whose "src/" is searched first).
    std::string shippedSrc() const { return root_ / "shipped/src/"; }
    std::string writable() const { return root_ / "writable/"; }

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
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritablePath_;
    ScopedRuntime runtime_;
};

// A row {id = id, fields...}.
platform::Value row(int id,
                    std::initializer_list<std::pair<platform::Key, platform::Value>> fields = {});
// A map from the decimal text of each row's id to the row.
platform::Value tableOf(std::initializer_list<platform::Value> rows);

}  // namespace qorble::test
