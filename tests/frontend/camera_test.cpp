// The camera controller's sequences: the shake, the serialised bird pictures and the music cross-fade.
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "frontend/camera.h"
#include "frontend/scene_basics.h"
#include "frontend/white_night.h"
#include "hand/battle_body.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Drives the camera controller in a small world, mostly by broadcasting the messages the game
// sends and stepping fixed frames of a sixtieth of a second. The constructor's order matters: the
// scene creates the camera object, 启动 follows, and only then is the controller looked up. 动画队列 is
// static, so it is emptied first or tokens from an earlier test would hold up the bird pictures.
// The tests then read the camera, the queue, the picture layer or the music after a known time.
struct 镜头 {
    eng::World 世界;
    摄像机* 控制 = nullptr;
    镜头() {
        牌本体::动画队列.clear();
        世界.register_scene("测试", [](eng::World& w) { 放置场景基础(w); });
        世界.load_scene("测试");
        摄像机::启动(世界);
        控制 = 世界.find("摄像机")->get<摄像机>();
        帧(1);
    }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            世界.step(1.0 / 60);
        }
    }
};

// Answers for any bird name with a 4 by 4 white picture; null leaves other names unanswered.
eng::PicturePtr 鸟图(const std::string& name) {
    if (name.rfind("鸟CG/", 0) != 0) {
        return nullptr;
    }
    return std::make_shared<eng::Picture>(name, 4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu));
}
} // namespace

TEST(Camera, AShakeOfFourMovesTheCameraWithoutZoomingThenRests) {
    镜头 j;
    MessageCenter::Broadcast(消息::震屏, 4);
    EXPECT_FLOAT_EQ(j.世界.camera().size, 5) << "4 / 5 is 0 in integer division";
    bool 动过 = false;
    for (int i = 0; i < 20; ++i) {
        j.帧(1);
        动过 |= j.世界.camera().position.x != 0 || j.世界.camera().position.y != 0;
    }
    EXPECT_TRUE(动过);
    j.帧(400);
    EXPECT_FLOAT_EQ(j.世界.camera().size, 5);
    EXPECT_EQ(j.世界.camera().position, (eng::Vec2{0, 0}));

    // No frame is stepped before the check, so the broadcast itself applies the zoom and its first
    // easing step: 5 - 10 / 5 = 3, plus a fifteenth of the 2 taken away.
    MessageCenter::Broadcast(消息::震屏, 10);
    EXPECT_NEAR(j.世界.camera().size, 3 + 2.f / 15, 1e-5) << "amplitude 10 zooms in by 2, then eases back";
}

TEST(Camera, TwoBirdPicturesPlayOneAfterTheOther) {
    镜头 j;
    j.世界.resources().add_picture_generator(鸟图);
    MessageCenter::Broadcast(消息::鸟类插图, std::string("小鸟"));
    MessageCenter::Broadcast(消息::鸟类插图, std::string("大鸟"));
    // The queue token has no slash, unlike the picture name 鸟CG/小鸟.
    EXPECT_EQ(牌本体::动画队列, (令牌队列{"鸟CG小鸟", "鸟CG大鸟"}));
    j.帧(2 * 60);
    auto* 层 = j.世界.find("鸟CGImage");
    ASSERT_NE(层, nullptr);
    EXPECT_EQ(层->get<eng::SpriteRenderer>()->picture_name(), "鸟CG/小鸟");
    // Six seconds have now passed, so the first picture's five are over; the later checks fall at
    // eight seconds and twelve.
    j.帧(4 * 60);
    EXPECT_EQ(牌本体::动画队列, (令牌队列{"鸟CG大鸟"})) << "the first picture took five seconds";
    j.帧(2 * 60);
    EXPECT_EQ(层->get<eng::SpriteRenderer>()->picture_name(), "鸟CG/大鸟");
    j.帧(4 * 60);
    EXPECT_TRUE(牌本体::动画队列.empty());
    EXPECT_FALSE(层->active_self());
}

TEST(Camera, MissingBirdPictureFreesTheQueue) {
    镜头 j;
    // No generator is registered in this world, so the picture cannot be found. Its token must
    // still leave the queue, or whatever waits behind it would never play.
    MessageCenter::Broadcast(消息::鸟类插图, std::string("没有这只鸟"));
    j.帧(3);
    EXPECT_TRUE(牌本体::动画队列.empty());
}

TEST(Camera, MusicCrossFadesOnePercentPerFrame) {
    镜头 j;
    auto& 音乐 = j.世界.audio();
    音乐.set_music_volume(0.2f);
    音乐.play_music("甲");
    j.控制->切换BGM("乙", 0.2f);
    j.帧(10);
    EXPECT_EQ(音乐.music_clip(), "甲");
    // Ten steps of 0.01 take 0.2 down to 0.1, and the tolerance allows for one step more or less.
    // The old clip reaches silence after about 20 frames, which is why the new one is playing at
    // 25.
    EXPECT_NEAR(音乐.music_volume(), 0.1f, 0.011f);
    j.帧(15);
    EXPECT_EQ(音乐.music_clip(), "乙");
    j.帧(30);
    EXPECT_FLOAT_EQ(音乐.music_volume(), 0.2f);
}

TEST(WhiteNight, ApostleLinesNameTheirUnits) {
    EXPECT_EQ(特效::使徒台词(4, "乙", "甲"), "甲与乙，你们是同一只手上的两根手指。");
    const std::string 六 = 特效::使徒台词(6, "丙", "");
    size_t n = 0;
    // Searching on from p + 1 is sound in UTF-8, since a match cannot begin inside a character.
    for (size_t p = 六.find("丙"); p != std::string::npos; p = 六.find("丙", p + 1)) {
        ++n;
    }
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(特效::使徒台词(12, "丁", "").find("丁"), std::string::npos);
}

// With 减少晃动 the camera stays at rest through a shake, yet the shake takes the same random numbers, so
// the rest of the battle draws what it would have drawn.
TEST(Camera, ReducedMotionHoldsTheCameraStillAndKeepsTheDraws) {
    float 之后[2] = {};
    for (const bool 减少 : {false, true}) {
        背景::减少晃动 = 减少;
        镜头 j;
        MessageCenter::Broadcast(消息::震屏, 10);
        bool 动过 = false;
        for (int i = 0; i < 200; ++i) {
            // Looked at before each step, because the zoom is already there when the broadcast
            // returns.
            动过 |= j.世界.camera().size != 5 || j.世界.camera().position != eng::Vec2{0, 0};
            j.帧(1);
        }
        EXPECT_EQ(动过, !减少);
        // The next number drawn reveals how many the shake used: one draw more or less would shift
        // the sequence and change it.
        之后[减少] = j.世界.random().value();
    }
    // The setting is static and would otherwise keep the camera still in later tests.
    背景::减少晃动 = false;
    EXPECT_EQ(之后[0], 之后[1]);
}
