/*
 * Runs the texture cache against small image files written for each test, covering lookup,
 * placeholders, eviction and the text summary. Eviction depends on shared ownership: a texture
 * goes when the cache is its last holder, so whether a test stores or discards the result of
 * addImage decides what a later removeUnusedTextures call removes. Failed loads are cached like
 * good ones, which keeps the log to one line per bad image.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/TextureCache.h"
#include "support/ImageFiles.h"
#include "support/LogCapture.h"
#include "support/MediaFiles.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The reference is bound to an object reached through media, so media must stay declared first.
// GoogleTest builds a new fixture for each test, so no entries carry over.
struct TextureCacheTest : ::testing::Test {
    testsupport::MediaFiles media;
    TextureCache& cache = *media.textures;
};

TEST_F(TextureCacheTest, LoadsOnceBySearchPathAndTakesTheSizeFromTheHeader) {
    // write returns the full path, which is what the texture must report although it was asked for
    // by its short name.
    const std::string png = media.write("ui/bg.png", testsupport::pngFile(640, 960));
    media.write("ui/photo.jpg", testsupport::jpegFile(120, 80));

    const auto bg = cache.addImage("ui/bg.png");
    EXPECT_EQ(bg->getPath(), png);
    EXPECT_EQ(bg->getContentSize(), Size(640, 960));
    EXPECT_FALSE(bg->isPlaceholder());
    EXPECT_EQ(cache.addImage("ui/photo.jpg")->getContentSize(), Size(120, 80));

    // By name or by full path, it is the same entry.
    EXPECT_EQ(cache.addImage(png), bg);
    EXPECT_EQ(cache.getTextureForKey("ui/bg.png"), bg);
    EXPECT_EQ(cache.textureCount(), 2u);
    // A lookup by key never loads: an unknown name gives null, not a placeholder.
    EXPECT_EQ(cache.getTextureForKey("ui/none.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrDamagedImageGivesAPlaceholderAndOneLogLine) {
    media.write("ui/broken.png", "not an image");
    testsupport::LogCapture log;

    for (const char* name : {"ui/missing.png", "ui/broken.png"}) {
        SCOPED_TRACE(name);
        // This handle ends with each round of the loop, leaving the cache as sole holder. The
        // removal of both placeholders further down relies on that.
        const auto texture = cache.addImage(name);
        EXPECT_TRUE(texture->isPlaceholder());
        EXPECT_EQ(texture->getPixelsWide(), TextureCache::kPlaceholderSize);
        EXPECT_EQ(texture->getPixelsHigh(), TextureCache::kPlaceholderSize);
        // Asked again: the cached placeholder, without a second line.
        EXPECT_EQ(cache.addImage(name), texture);
    }
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr("ui/missing.png"));
    EXPECT_THAT(log.lines[0], HasSubstr("not found"));
    EXPECT_THAT(log.lines[1], HasSubstr("ui/broken.png"));
    EXPECT_THAT(log.lines[1], HasSubstr("neither a PNG nor a JPEG"));

    // Once the file exists and the placeholder is dropped, the real image loads.
    media.write("ui/missing.png", testsupport::pngFile(8, 4));
    // Writing the file does not refresh the entry by itself; the cached placeholder has to go
    // before addImage reads the disk again.
    EXPECT_EQ(cache.removeUnusedTextures(), 2u);
    EXPECT_EQ(cache.addImage("ui/missing.png")->getContentSize(), Size(8, 4));
}

TEST_F(TextureCacheTest, PurgeDropsOnlyTexturesNothingElseHolds) {
    media.write("a.png", testsupport::pngFile(2, 2));
    media.write("b.png", testsupport::pngFile(4, 4));
    media.write("c.png", testsupport::pngFile(8, 8));
    auto held = cache.addImage("a.png");
    // The result is dropped on purpose, so b.png is the one entry without a holder.
    cache.addImage("b.png");
    auto alsoHeld = cache.addImage("c.png");

    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_EQ(cache.getTextureForKey("a.png"), held);
    EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("c.png"), alsoHeld);

    // Removing by key drops the entry; the holder keeps a working texture.
    EXPECT_TRUE(cache.removeTextureForKey("c.png"));
    EXPECT_FALSE(cache.removeTextureForKey("c.png"));
    EXPECT_EQ(alsoHeld->getPixelsWide(), 8);
    // A new load gives a new object. The old one is still alive here, so the two addresses cannot
    // coincide by reuse.
    EXPECT_NE(cache.addImage("c.png"), alsoHeld);

    held.reset();
    alsoHeld.reset();
    // The two entries are a.png and the reloaded c.png, whose handle was a temporary. The texture
    // alsoHeld referred to had left the cache earlier and is not counted.
    EXPECT_EQ(cache.removeUnusedTextures(), 2u);
    EXPECT_EQ(cache.textureCount(), 0u);
}

TEST_F(TextureCacheTest, SummaryListsEachTextureWithItsHoldersAndATotal) {
    media.write("big.png", testsupport::pngFile(64, 32));
    const auto held = cache.addImage("big.png");
    testsupport::LogCapture log;
    cache.addImage("gone.png");
    const std::string info = cache.getCachedTextureInfo();
    // The holder count leaves out the cache's own reference. The size is 4 bytes a pixel: 64 x 32
    // x 4 = 8192 bytes, 8 KB, and the 64 x 64 placeholder takes 16 KB, giving the total of 24.
    EXPECT_THAT(info, HasSubstr("big.png\" holders=1 64 x 32 = 8 KB\n"));
    EXPECT_THAT(info, HasSubstr("\"gone.png\" holders=0 64 x 64 = 16 KB (placeholder)\n"));
    EXPECT_THAT(info, ::testing::EndsWith("2 textures, 24 KB"));
}

}  // namespace
}  // namespace platform
