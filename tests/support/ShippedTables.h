#pragma once

// A fresh runtime with the tables shipped under assets/src/basedata loaded as start-up loads
// them, and every line printed meanwhile collected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/TableStore.h"
#include "app/utils/Print.h"
#include "platform/FileUtils.h"

namespace qorble::test {

class ShippedTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setPrintSink([this](std::string_view line) { lines.emplace_back(line); });
        auto& files = platform::FileUtils::shared();
        savedSearchPaths_ = files.searchPaths();
        files.setSearchPaths({QORBLE_ASSETS "/src/"});
        loadLocalData();
    }
    void TearDown() override { platform::FileUtils::shared().setSearchPaths(savedSearchPaths_); }

    ScopedRuntime runtime;
    std::vector<std::string> lines;

  private:
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace qorble::test
