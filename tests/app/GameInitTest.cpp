/*
 * Checks the start-up sequence that GameInit runs on a fresh runtime. Its steps are a fixed,
 * numbered list; load() runs once per start, and Runtime::restart() makes it possible again. The
 * other tests look at what a load leaves behind: empty records, global subscribers and a working
 * texture clean-up.
 */
#include <gtest/gtest.h>

#include "app/GameInit.h"
#include "app/Runtime.h"
#include "app/common/GData.h"
#include "app/manager/LoopManager.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/ToString.h"
#include "platform/TextureCache.h"
#include "support/ImageFiles.h"
#include "support/LocalMedia.h"

namespace qorble {
namespace {

TEST(GameInit, StepsRunInTheirFixedOrderOncePerStart) {
    const auto& steps = GameInit::steps();
    // Step numbers count from 1 and indexes from 0, so steps[3] below is step 4. Adding or moving
    // a step means changing these numbers.
    ASSERT_EQ(steps.size(), 42u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].number, int(i) + 1);
    EXPECT_EQ(steps[3].modules, "Player");
    EXPECT_EQ(steps[8].modules, "gData");
    EXPECT_EQ(steps[9].modules, "ViewConst") << "the view registry before its annotators";
    EXPECT_EQ(steps[28].modules, "ViewAsynOpen");

    ScopedRuntime runtime;
    EXPECT_FALSE(GameInit::isLoaded());
    EXPECT_TRUE(GameInit::load());
    EXPECT_FALSE(GameInit::load()) << "a second load does nothing";
    EXPECT_TRUE(GameInit::isLoaded());
    Runtime::restart();
    EXPECT_FALSE(GameInit::isLoaded());
    EXPECT_TRUE(GameInit::load());
}

TEST(GameInit, CreatesEmptyStartRecords) {
    ScopedRuntime runtime;
    GameInit::load();
    EXPECT_TRUE(table::isEmpty(g_Data()));
    EXPECT_TRUE(table::isEmpty(g_LoginServer()));
    EXPECT_EQ(functions::globalSubscriberCount("NetEvent"), 2u)
        << "the battle controller and the red packet manager listen";

    g_LoginServer().set("token", "t");
    EXPECT_EQ(g_LoginServer().get("token"), platform::Value("t"));
    platform::Value before = g_LoginServer();
    resetLoginServer();
    EXPECT_TRUE(table::isEmpty(g_LoginServer()));
    EXPECT_NE(g_LoginServer(), before) << "logout replaces the record";
    Runtime::restart();
    EXPECT_TRUE(table::isEmpty(g_LoginServer()));
}

TEST(GameInit, TheFrameLoopReleasesTheTexturesNothingUses) {
    testsupport::LocalMedia media;
    media.write("held.png", testsupport::pngFile(8, 8));
    media.write("dropped.png", testsupport::pngFile(8, 8));
    // The cache is shared by the whole process, so it is emptied before and after to keep textures
    // of other tests out.
    platform::TextureCache::resetShared();
    ScopedRuntime runtime;
    GameInit::load();
    auto& textures = platform::TextureCache::shared();
    // Keeping the returned pointer is what marks this texture as used. The next call drops its
    // result, which leaves the cache as the only holder.
    auto held = textures.addImage("held.png");
    textures.addImage("dropped.png");

    LoopManager::getInstance().onRemoveUnUsedCache();  // no battle runs before the controller
    EXPECT_TRUE(textures.getTextureForKey("held.png"));
    EXPECT_FALSE(textures.getTextureForKey("dropped.png"));
    platform::TextureCache::resetShared();
}

}  // namespace
}  // namespace qorble
