#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/FileText.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace platform {
namespace {

std::string pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return text;
}

// Whole files on both sides of the size from which files are mapped, read by one FileText in
// turn (large, small, large: what the previous file left must not show) and by the file
// utilities' one-read path.
TEST(FileText, ReadsWholeFilesOfEverySizeOneAfterAnother) {
    testsupport::TempDir dir;
    const std::size_t sizes[] = {
        FileText::kMapFrom + 1, 0, 1, 4095, FileText::kMapFrom - 1, 3 * 1024 * 1024 + 17, 10,
        FileText::kMapFrom};
    FileText text;
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string contents = pattern(size);
        const std::string path = dir.write("f" + std::to_string(size), contents);
        ASSERT_TRUE(text.load(path));
        EXPECT_EQ(text.text().size(), size);
        EXPECT_TRUE(text.text() == contents);
        auto read = FileUtils::shared().getStringFromFile(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == contents);
    }
    text.assign("given");
    EXPECT_EQ(text.text(), "given");
    text.clear();
    EXPECT_TRUE(text.text().empty());
}

// A text taken over (a short one inside the buffer, a read one, a mapped one) stays readable
// after the FileText it came from loads another file or goes.
TEST(FileText, ATextTakenOverOutlivesItsSource) {
    testsupport::TempDir dir;
    const std::size_t sizes[] = {5, 4095, FileText::kMapFrom * 2};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string contents = pattern(size);
        auto source = std::make_unique<FileText>();
        ASSERT_TRUE(source->load(dir.write("f" + std::to_string(size), contents)));
        FileText kept(std::move(*source));
        EXPECT_TRUE(source->text().empty());
        ASSERT_TRUE(source->load(dir.write("other", pattern(size + 1))));
        source.reset();
        EXPECT_TRUE(kept.text() == contents);
        EXPECT_TRUE(kept.isRegular());
    }
}

// A file that measures 0 and holds more (the kernel's own files) is read to its end; a file read
// again after it grew is read at its new length.
TEST(FileText, ReadsToTheEndWhatItsLengthDoesNotTell) {
    FileText text;
    ASSERT_TRUE(text.load("/proc/self/status"));
    EXPECT_GT(text.text().size(), 100u);
    EXPECT_EQ(text.text().back(), '\n');
    EXPECT_NE(text.text().find("VmRSS"), std::string_view::npos) << "the whole of it";

    testsupport::TempDir dir;
    const std::string path = dir.write("grows", pattern(100));
    ASSERT_TRUE(text.load(path));
    EXPECT_EQ(text.text().size(), 100u);
    dir.write("grows", pattern(5000));
    ASSERT_TRUE(text.load(path));
    EXPECT_TRUE(text.text() == pattern(5000));
}

TEST(FileText, WhatCannotBeReadLeavesAnEmptyText) {
    testsupport::TempDir dir;
    FileText text;
    ASSERT_TRUE(text.load(dir.write("big", pattern(FileText::kMapFrom * 2))));
    EXPECT_FALSE(text.load(dir / "missing"));
    EXPECT_TRUE(text.text().empty());
    ASSERT_TRUE(text.load(dir.write("small", "x")));
    EXPECT_FALSE(text.load(dir.path()));
    EXPECT_TRUE(text.text().empty()) << "a folder is not a file";
}

}  // namespace
}  // namespace platform
