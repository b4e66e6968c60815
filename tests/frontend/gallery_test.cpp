// The gallery draws the pictures of the page it shows and no others: laying out the later sections must
// not draw them all up front.
#include "engine/picture.h"
#include "engine/world.h"
#include "frontend/gallery.h"
#include "tests/core/core_support.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(画廊, 只画翻到的那一页上的图) {
    eng::World 世界(std::string(PD_SOURCE_DIR) + "/assets");
    std::vector<std::string> 画过;
    世界.resources().add_picture_generator([&](const std::string& 名) {
        画过.push_back(名);
        return std::make_shared<eng::Picture>(名, 10, 10, std::vector<uint32_t>(100));
    });
    注册画廊(世界);
    for (const char* 节 : {"画廊/战斗", "画廊/场景", "画廊/卡牌"}) {
        SCOPED_TRACE(节);
        画过.clear();
        世界.load_scene(节);
        世界.step(1.0 / 60);
        EXPECT_FALSE(画过.empty());
        for (const std::string& 名 : 画过) {
            EXPECT_NE(世界.find(名), nullptr) << 名 << " was drawn but is not on the page";
        }
    }
    测试::清空背景();
}
