/*
 * Writes small JSON sheets and PNG files through the fixture, loads them with a SpriteFrameCache
 * and checks the frames that come out. A frame is found by name and holds its texture, so purges
 * of the two caches are linked: the frames have to go before their texture can. Several tests give
 * each source its own rect or image size, so that one number tells which sheet, picture or piece
 * of code supplied the frame. The last test works on the shared caches instead of the fixture's
 * and resets them around itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ResourceError.h"
#include "platform/SpriteFrameCache.h"
#include "support/ImageFiles.h"
#include "support/LogCapture.h"
#include "support/MediaFiles.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

// The texture name is relative to the sheet's own folder. The first frame gives only name and
// rect, to show the defaults; the second adds rotation, an offset and a source size larger than
// its rect.
constexpr const char* kEmotionSheet = R"({
  "texture": "emotion.png",
  "frames": [
    {"name": "e01.png", "rect": [0, 0, 32, 32]},
    {"name": "e02.png", "rect": [32, 0, 30, 28], "rotated": true, "offset": [1, -2],
     "sourceSize": [32, 32]}
  ]
})";

struct SpriteFrameCacheTest : ::testing::Test {
    // Has to stay the first member: members are initialised in declaration order, and the two
    // references below are taken from it.
    testsupport::MediaFiles media;
    SpriteFrameCache& frames = *media.frames;
    TextureCache& textures = *media.textures;
};

TEST_F(SpriteFrameCacheTest, SheetFramesAreFoundByNameOnTheSheetsTexture) {
    media.write("resource/emotion.plist", kEmotionSheet);
    media.write("resource/emotion.png", testsupport::pngFile(64, 32));
    frames.addSpriteFramesWithFile("resource/emotion.plist");

    const auto plain = frames.getSpriteFrameByName("e01.png");
    const auto turned = frames.getSpriteFrameByName("e02.png");
    ASSERT_TRUE(plain && turned);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 32, 32));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->getOriginalSize(), Size(32, 32));
    EXPECT_EQ(turned->getRect(), Rect(32, 0, 30, 28));
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOffset(), Vec2(1, -2));
    EXPECT_EQ(turned->getOriginalSize(), Size(32, 32));
    // The texture is the one next to the sheet, shared by both frames and the texture cache.
    EXPECT_EQ(plain->getTexture(), turned->getTexture());
    EXPECT_EQ(plain->getTexture(), textures.getTextureForKey("resource/emotion.png"));
    EXPECT_EQ(plain->getTexture()->getContentSize(), Size(64, 32));
    EXPECT_EQ(frames.getSpriteFrameByName("e03.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureDefaultsToTheSheetsNameAndTheCallerCanNameIt) {
    // No texture field here, so the picture is looked up under the sheet's path with the extension
    // changed, a/icons.json giving a/icons.png.
    media.write("a/icons.json", R"({"frames": [{"name": "i", "rect": [0, 0, 1, 1]}]})");
    media.write("a/icons.png", testsupport::pngFile(16, 16));
    media.write("b/other.png", testsupport::pngFile(8, 8));
    media.write("b/named.plist", R"({"frames": [{"name": "n", "rect": [0, 0, 1, 1]}]})");
    frames.addSpriteFramesWithFile("a/icons.json");
    // The caller's path is used as given, not taken relative to the sheet's folder. The widths 16
    // and 8 below tell the pictures apart.
    frames.addSpriteFramesWithFile("b/named.plist", "b/other.png");
    EXPECT_EQ(frames.getSpriteFrameByName("i")->getTexture()->getPixelsWide(), 16);
    EXPECT_EQ(frames.getSpriteFrameByName("n")->getTexture()->getPixelsWide(), 8);
}

// A sheet loaded again reads what its file holds now: one rewritten in place, to the same
// length, within the same tick of the file clock, and one named with another texture.
TEST_F(SpriteFrameCacheTest, ASheetLoadedAgainReadsWhatItsFileHoldsNow) {
    media.write("a/one.png", testsupport::pngFile(16, 16));
    media.write("a/two.png", testsupport::pngFile(8, 8));
    // The two texts differ only in digits. Keep their lengths equal when editing them, or a check
    // of the file size alone would notice the change.
    const char* kFirst = R"({"frames": [{"name": "f", "rect": [0, 0, 4, 4]}]})";
    const char* kSecond = R"({"frames": [{"name": "f", "rect": [1, 2, 3, 4]}]})";
    media.write("a/s.plist", kFirst);
    frames.addSpriteFramesWithFile("a/s.plist", "a/one.png");
    EXPECT_EQ(frames.getSpriteFrameByName("f")->getRect(), Rect(0, 0, 4, 4));
    frames.removeSpriteFramesFromFile("a/s.plist");
    media.write("a/s.plist", kSecond);
    frames.addSpriteFramesWithFile("a/s.plist", "a/one.png");
    EXPECT_EQ(frames.getSpriteFrameByName("f")->getRect(), Rect(1, 2, 3, 4));
    frames.removeSpriteFramesFromFile("a/s.plist");
    // The sheet is unchanged since the last load; only the picture differs, so the width has to
    // drop from 16 to 8.
    frames.addSpriteFramesWithFile("a/s.plist", "a/two.png");
    EXPECT_EQ(frames.getSpriteFrameByName("f")->getTexture()->getPixelsWide(), 8);
}

TEST_F(SpriteFrameCacheTest, MissingTextureStillLoadsTheFramesOnAPlaceholder) {
    media.write("s.plist",
                R"({"texture": "gone.png", "frames": [{"name": "f", "rect": [0, 0, 4, 4]}]})");
    testsupport::LogCapture log;
    frames.addSpriteFramesWithFile("s.plist");
    ASSERT_NE(frames.getSpriteFrameByName("f"), nullptr);
    EXPECT_TRUE(frames.getSpriteFrameByName("f")->getTexture()->isPlaceholder());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SpriteFrameCacheTest, MalformedSheetsFailNamingTheFileAndFieldAndAddNothing) {
    // Each pair is a sheet and a piece of the message it must produce. Indices in messages count
    // from 0, so frames[1] is the second frame. A name repeated within one sheet is an error,
    // unlike one repeated across sheets.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json {", "not JSON"},
        {"[1, 2]", "top level must be an object"},
        {R"({"texture": "t.png"})", "frames: missing"},
        {R"({"frames": {"a": 1}})", "frames: must be an array"},
        {R"({"frames": [{"rect": [0, 0, 1, 1]}]})", "frames[0].name: missing"},
        {R"({"frames": [{"name": "a", "rect": [0, 0, 1]}]})",
         "frames[0].rect: must be an array of 4"},
        {R"({"frames": [{"name": "a", "rect": [0, 0, -1, 1]}]})",
         "frames[0].rect: must hold numbers"},
        {R"({"frames": [{"name": "a", "rect": [0, 0, 1, 1], "rotated": 1}]})",
         "frames[0].rotated: must be true or false"},
        {R"({"frames": [{"name": "a", "rect": [0,0,1,1]}, {"name": "a", "rect": [0,0,1,1]}]})",
         "frames[1]: a second frame 'a'"},
        {R"({"texture": "../../etc/passwd", "frames": []})", "texture: must be a name inside"},
        {R"({"texture": 5, "frames": []})", "texture: must be a text"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // A good first frame: nothing of a bad sheet may stay behind.
        media.write("bad.plist", text);
        try {
            frames.addSpriteFramesWithFile("bad.plist");
            ADD_FAILURE() << "loaded";
        } catch (const ResourceError& error) {
            EXPECT_EQ(error.file(), "bad.plist");
            EXPECT_THAT(error.what(), HasSubstr("bad.plist: "));
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
        // In the repeated-name case a valid frame comes before the bad one, so a count of 0 shows
        // that it was not kept.
        EXPECT_EQ(frames.frameCount(), 0u);
        EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("bad.plist"));
    }
    EXPECT_EQ(textures.textureCount(), 0u);
    try {
        frames.addSpriteFramesWithFile("none.plist");
        ADD_FAILURE() << "loaded";
    } catch (const ResourceError& error) {
        EXPECT_STREQ(error.what(), "none.plist: sprite sheet not found");
    }
}

TEST_F(SpriteFrameCacheTest, PurgeKeepsHeldFramesAndTheirTexture) {
    media.write("resource/emotion.plist", kEmotionSheet);
    media.write("resource/emotion.png", testsupport::pngFile(64, 32));
    media.write("lone.png", testsupport::pngFile(2, 2));
    frames.addSpriteFramesWithFile("resource/emotion.plist");
    textures.addImage("lone.png");

    // The frames in the cache hold the sheet's texture: a texture purge keeps it.
    EXPECT_EQ(textures.removeUnusedTextures(), 1u);
    EXPECT_NE(textures.getTextureForKey("resource/emotion.png"), nullptr);

    auto held = frames.getSpriteFrameByName("e02.png");
    EXPECT_EQ(frames.removeUnusedSpriteFrames(), 1u);
    EXPECT_EQ(frames.getSpriteFrameByName("e01.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("e02.png"), held);
    EXPECT_EQ(textures.removeUnusedTextures(), 0u);

    // Loading the sheet again brings back what was dropped and keeps what was held.
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("resource/emotion.plist"));
    // The purge took e01.png, so the sheet no longer counts as loaded, and this call has to read
    // it again to bring that frame back.
    frames.addSpriteFramesWithFile("resource/emotion.plist");
    EXPECT_NE(frames.getSpriteFrameByName("e01.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("e02.png"), held);

    // Once nothing holds frames or texture, both go.
    held.reset();
    frames.removeSpriteFramesFromFile("resource/emotion.plist");
    EXPECT_EQ(frames.frameCount(), 0u);
    // Gives 1 only because held was reset and the sheet removed first; a frame left in either
    // place would have kept the texture alive.
    EXPECT_EQ(textures.removeUnusedTextures(), 1u);
    EXPECT_EQ(textures.textureCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, LaterSheetTakesOverSharedNamesAndKeepsThemWhenTheFirstGoes) {
    media.write("one.plist", R"({"frames": [{"name": "x", "rect": [0, 0, 1, 1]},
                                            {"name": "only1", "rect": [0, 0, 1, 1]}]})");
    media.write("two.plist", R"({"frames": [{"name": "x", "rect": [0, 0, 2, 2]}]})");
    testsupport::LogCapture log;  // the textures are placeholders
    frames.addSpriteFramesWithFile("one.plist");
    frames.addSpriteFramesWithFile("two.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("x")->getRect().size, Size(2, 2));

    // x now belongs to two.plist, so removing one.plist takes away only1 and must leave x.
    frames.removeSpriteFramesFromFile("one.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("only1"), nullptr);
    ASSERT_NE(frames.getSpriteFrameByName("x"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("x")->getRect().size, Size(2, 2));
}

// A name passes from sheet to code to sheet, with the sheet that filed it first read again in
// between (the cache files names as the sheets spell them, without copies): each lookup finds
// the frame last put under it.
TEST_F(SpriteFrameCacheTest, ANamePassingBetweenSheetsAndCodeFindsItsLastFrame) {
    media.write("one.plist", R"({"frames": [{"name": "shared-frame-name", "rect": [0, 0, 1, 1]},
                                            {"name": "only-in-one", "rect": [0, 0, 1, 1]}]})");
    media.write("two.plist", R"({"frames": [{"name": "shared-frame-name", "rect": [0, 0, 2, 2]}]})");
    testsupport::LogCapture log;  // the textures are placeholders
    // Returns -1 x -1 for a missing frame, a size no frame in this test has, so a failed lookup
    // shows as a plain mismatch instead of a null access.
    const auto size = [&](std::string_view name) {
        const auto frame = frames.getSpriteFrameByName(name);
        return frame ? frame->getRect().size : Size(-1, -1);
    };
    frames.addSpriteFramesWithFile("one.plist");
    // Sizes mark the source: 1 and 4 come from the two texts of one.plist, 2 from two.plist and 3
    // from this frame made in code.
    auto mine = std::make_shared<SpriteFrame>(nullptr, Rect(0, 0, 3, 3), false, Vec2(), Size());
    // The name is a temporary string that dies with this statement, so a cache that kept only a
    // view of it would be left with a dangling key.
    frames.addSpriteFrame(mine, std::string("shared-frame-name"));
    EXPECT_EQ(size("shared-frame-name"), Size(3, 3));
    media.write("one.plist", R"({"frames": [{"name": "only-in-one", "rect": [0, 0, 4, 4]}]})");
    frames.removeSpriteFramesFromFile("one.plist");
    frames.addSpriteFramesWithFile("one.plist");
    // Code took the name over before one.plist was removed, so neither the removal nor the reload
    // touches it. The new text no longer lists it.
    EXPECT_EQ(size("shared-frame-name"), Size(3, 3));
    EXPECT_EQ(size("only-in-one"), Size(4, 4));
    frames.removeSpriteFramesFromFile("one.plist");
    EXPECT_EQ(size("only-in-one"), Size(-1, -1));

    frames.addSpriteFramesWithFile("two.plist");  // takes the name over from code
    EXPECT_EQ(size("shared-frame-name"), Size(2, 2));
    frames.addSpriteFrame(mine, std::string("shared-frame-name"));
    frames.removeSpriteFramesFromFile("two.plist");
    EXPECT_EQ(size("shared-frame-name"), Size(3, 3));
    frames.removeSpriteFrameByName("shared-frame-name");
    EXPECT_EQ(size("shared-frame-name"), Size(-1, -1));
    EXPECT_EQ(frames.frameCount(), 0u);
}

TEST(SharedMediaCaches, AreChainedAndResetTogether) {
    // These caches outlive a single test, so whatever an earlier one left has to go first.
    testsupport::resetSharedMedia();
    testsupport::LogCapture log;  // the texture is a placeholder
    EXPECT_EQ(&SpriteFrameCache::shared().textureCache(), &TextureCache::shared());
    auto frame = std::make_shared<SpriteFrame>(TextureCache::shared().addImage("none.png"),
                                               Rect(0, 0, 1, 1));
    SpriteFrameCache::shared().addSpriteFrame(frame, "f");
    // frame is still held here, and through it the texture, so the reset has to empty both caches
    // regardless of outside holders.
    testsupport::resetSharedMedia();
    EXPECT_EQ(SpriteFrameCache::shared().getSpriteFrameByName("f"), nullptr);
    EXPECT_EQ(TextureCache::shared().textureCount(), 0u);
    testsupport::resetSharedMedia();
}

}  // namespace
}  // namespace platform
