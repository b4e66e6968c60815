// The conversation scene: typing and clicks, the speakers' portraits (bright, grey, hop, fading out), the
// bubble's side, the voices, the skip and the ways a conversation ends at once.
#include "battle/outside_links.h"
#include "core/background.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/picture.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/dialogue_system.h"
#include "frontend/sound.h"
#include "tests/core/core_support.h"
#include "tests/support/battle_statics.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs whole conversations in a headless world: a section name is requested, the dialogue scene is
// loaded on top of a base scene, and clicks, keys and frames move it along. Each script line gives
// a side, 左 or 右, then the speaker and the words. The five lines have indexes 0 to 4, and 甲 speaks
// for the last time at 3, which the fading test relies on. The request and the running flag are
// static members of 战斗接口, so 对话局 resets them at both ends of its life.
constexpr const char* k对话 = "开场\n"
                              "左甲：一二三\n"
                              "右乙：四五\n"
                              "右乙：六七\n"
                              "左甲：八\n"
                              "右乙：九\n";

// A headless world with the dialogue file, a sound source, voices for 甲 and the default, a bubble 1 unit
// tall and a portrait 200 pixels tall for 甲 only.
struct 对话局 {
    TempDir 目录;
    std::unique_ptr<eng::World> 世界;

    // Passing null writes no file at all, which is how the missing-file case is set up.
    explicit 对话局(const char* 文件 = k对话) {
        测试::重置战斗静态();
        if (文件) {
            EXPECT_TRUE(eng::write_file_atomic(目录.file("对话文件.txt"), 文件));
        }
        世界 = std::make_unique<eng::World>(目录.path);
        世界->resources().add_sound_generator([](const std::string& 名) -> std::optional<eng::SoundData> {
            // Only 甲 and the default voice exist, so 乙 has to fall back.
            if (名 == "说话音效/甲" || 名 == "音效/说话") {
                return eng::SoundData{std::vector<float>(100, 0.1f)};
            }
            return std::nullopt;
        });
        世界->resources().add_picture_generator([](const std::string& 名) -> eng::PicturePtr {
            // Height 0 marks a name without a picture; 立绘/乙 is one of these.
            const int 高 = 名 == "立绘/甲" ? 200 : 名 == "气泡" ? 100 : 0;
            if (高 == 0) {
                return nullptr;
            }
            return std::make_shared<eng::Picture>(名, 100, 高,
                                                  std::vector<uint32_t>(size_t(100 * 高), 0xffffffffu));
        });
        世界->register_scene("底", [](eng::World& w) { w.create("音响").add<eng::AudioSource>(); });
        世界->load_scene("底");
        注册对话场景(*世界);
    }
    ~对话局() { 测试::重置战斗静态(); }

    void 打开(const std::string& 段落) {
        // The request must be in place before the scene loads, since the scene reads it when it
        // starts. The frame that follows lets the first character appear.
        战斗接口::请求段落名 = 段落;
        世界->load_scene(对话系统::场景名, eng::LoadMode::Additive);
        帧(1);
    }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            世界->step(1.0 / 60);
        }
    }
    // Press and release each get a frame, so a click also moves time on by a thirtieth of a
    // second. Typing and fades advance during it.
    void 点击() {
        世界->input().push(eng::InputEvent::press(0));
        帧(1);
        世界->input().push(eng::InputEvent::release(0));
        帧(1);
    }
    // Null once the scene has closed. 可见 and 立绘 use the result unchecked, so they may be called
    // only while a conversation is open.
    对话系统* 系() const {
        const auto 全部 = 世界->find_all<对话系统>();
        return 全部.empty() ? nullptr : 全部.front();
    }
    std::string 可见() const { return 系()->气泡文字->text; }
    eng::SpriteRenderer* 立绘(const char* 名) const {
        eng::GameObject* o = 系()->立绘(名);
        return o ? o->get<eng::SpriteRenderer>() : nullptr;
    }
    bool 开着() const {
        for (const auto& s : 世界->open_scenes()) {
            if (s == 对话系统::场景名) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

TEST(Dialogue, AClickDuringTypingShowsTheWholeLineAndTheNextClickGoesOn) {
    对话局 局;
    局.打开("开场");
    ASSERT_NE(局.系(), nullptr);
    EXPECT_TRUE(战斗接口::对话进行中);
    EXPECT_TRUE(局.系()->正在打字);
    EXPECT_EQ(局.可见(), "一") << "one character a twentieth of a second";
    // Three frames are 3 / 60 = 0.05 seconds, the time for one more character.
    局.帧(3);
    EXPECT_EQ(局.可见(), "一二");
    EXPECT_FALSE(局.系()->完句标记->enabled) << "no ▼ while the line is being typed";
    局.点击();
    EXPECT_EQ(局.可见(), "一二三");
    EXPECT_FALSE(局.系()->正在打字);
    EXPECT_EQ(局.系()->当前索引, 0) << "the first click only finished the line";
    int 亮 = 0;
    for (int i = 0; i < 60; ++i) {
        局.帧(1);
        // Counts the frames in which the mark is lit. A steady mark would give 60 and a missing
        // one 0, so a count between 20 and 50 shows that it really blinks.
        亮 += 局.系()->完句标记->enabled;
    }
    EXPECT_GT(亮, 20) << "the ▼ blinks under the complete line";
    EXPECT_LT(亮, 50);
    局.点击();
    EXPECT_EQ(局.系()->当前索引, 1);
    EXPECT_EQ(局.可见(), "四");
    局.帧(20);
    EXPECT_EQ(局.可见(), "四五") << "typing ends with the line";
    EXPECT_FALSE(局.系()->正在打字);
}

TEST(Dialogue, TheSpeakerIsBrightInFrontAndTheOtherGreyOnTheOppositeSide) {
    对话局 局;
    局.打开("开场");
    // Going on takes two clicks: one completes the line that is still being typed, the next leaves
    // it.
    局.点击();
    局.点击(); // 乙 speaks, on the right
    局.帧(60);
    auto* 甲 = 局.立绘("甲");
    auto* 乙 = 局.立绘("乙");
    ASSERT_TRUE(甲 && 乙);
    EXPECT_EQ(乙->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(甲->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_GT(乙->order_in_layer, 甲->order_in_layer);
    EXPECT_GT(乙->object().transform.local_position.x, 0) << "the right-hand anchor";
    EXPECT_LT(甲->object().transform.local_position.x, 0) << "the silent one stands opposite";
    // 200 pixels are 2 units at 100 pixels a unit, so a height of 10 needs a scale of 5.
    EXPECT_FLOAT_EQ(甲->object().transform.local_scale.y, 10.f / 2) << "200 pixels drawn 10 units tall";
    EXPECT_FLOAT_EQ(局.系()->气泡物体->transform.local_scale.x, -3)
        << "a right-hand bubble is mirrored, 3 tall";
    // The text must undo the bubble's negative scale, so the scale is taken over all its parents.
    EXPECT_GT(局.系()->气泡文字->object().transform.lossy_scale().x, 0) << "its text reads the right way";
}

TEST(Dialogue, OnlyAChangeOfSpeakerMakesThePortraitHop) {
    对话局 局;
    局.打开("开场");
    局.点击();
    局.点击(); // 乙 after 甲
    局.帧(3);
    auto* 乙 = 局.立绘("乙");
    // The resting height is computed from the same layout setting the scene uses, so the check
    // does not depend on a fixed number.
    const float 地 = 局.系()->屏幕百分比转世界坐标(局.系()->右侧立绘位置).y;
    EXPECT_GT(乙->object().transform.local_position.y, 地) << "the new speaker hops";
    局.帧(30);
    // Compared exactly: a hop that ended a little off would let the portrait drift with each
    // change of speaker.
    EXPECT_EQ(乙->object().transform.local_position.y, 地) << "and lands exactly where it stood";
    局.点击();
    局.点击(); // 乙 again
    局.帧(3);
    EXPECT_EQ(乙->object().transform.local_position.y, 地) << "the same speaker again stays put";
    int 乙的立绘 = 0;
    for (const auto& o : 局.世界->objects()) {
        // An object waiting to be destroyed may still be in the list, so it is not counted.
        乙的立绘 += o->name == "立绘_乙" && !o->destroy_pending();
    }
    EXPECT_EQ(乙的立绘, 1) << "one portrait a speaker, however often they speak";
}

TEST(Dialogue, ASpeakerWhoNeverSpeaksAgainFadesOutBeforeTheNextLine) {
    对话局 局;
    局.打开("开场");
    // Six clicks are three pairs of finishing a line and going on, which leads from index 0 to
    // index 3.
    for (int i = 0; i < 6; ++i) { // through 甲's last line 八
        局.点击();
    }
    局.帧(30);
    ASSERT_EQ(局.系()->当前索引, 3);
    // The line 八 has a single character and is complete after the 30 frames, so the first click
    // already asks for the next line and starts the fade. The second click falls into the fade and
    // must not move the index either.
    局.点击();
    局.点击();
    EXPECT_EQ(局.系()->当前索引, 3) << "the next line waits for the fade";
    EXPECT_TRUE(局.系()->正在隐藏.size() == 1);
    局.帧(60);
    EXPECT_EQ(局.系()->当前索引, 4);
    EXPECT_EQ(局.系()->立绘("甲"), nullptr) << "the faded portrait is gone";
    EXPECT_NE(局.立绘("乙"), nullptr);
}

TEST(Dialogue, TheLastClickClosesTheSceneAndEverythingInIt) {
    对话局 局;
    局.打开("开场");
    // The limit of 30 rounds makes a conversation that never ends fail the test instead of hanging
    // it.
    for (int i = 0; i < 30 && 战斗接口::对话进行中; ++i) {
        局.点击();
        局.帧(40);
    }
    EXPECT_FALSE(战斗接口::对话进行中);
    局.帧(1);
    EXPECT_FALSE(局.开着());
    EXPECT_EQ(局.世界->find("立绘_乙"), nullptr);
    EXPECT_NE(局.世界->find("音响"), nullptr) << "the scene below stays";
}

TEST(Dialogue, VoicesAndPortraitsFallBack) {
    对话局 局;
    // Recording has to start before the scene opens, because the warning about a missing portrait
    // is logged along the way.
    测试::日志记录 日志;
    局.打开("开场");
    EXPECT_EQ(局.世界->audio().last_clip(), "说话音效/甲");
    ASSERT_NE(局.立绘("甲"), nullptr);
    EXPECT_NE(局.立绘("甲")->picture, nullptr);
    局.点击();
    局.点击();
    EXPECT_EQ(局.世界->audio().last_clip(), "音效/说话") << "乙 has no voice: the default one";
    ASSERT_NE(局.立绘("乙"), nullptr) << "乙 has no picture and still gets a portrait";
    EXPECT_EQ(局.立绘("乙")->picture, nullptr);
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "找不到立绘：乙"));
    EXPECT_FALSE(日志.含有(eng::LogLevel::Warning, "找不到立绘：甲"));
    EXPECT_TRUE(战斗接口::对话进行中);
}

TEST(Dialogue, HoldingEscapeHalfASecondSkipsAndSoDoesTheButton) {
    对话局 局;
    局.打开("开场");
    局.世界->input().push(eng::InputEvent::key_press(eng::Key::Escape));
    // Escape is pressed and not released, so it counts as held: 20 frames are 0.33 seconds, and
    // the 15 that follow bring it to 0.58, past the half second.
    局.帧(20);
    EXPECT_TRUE(战斗接口::对话进行中) << "a short press is not a skip";
    局.帧(15);
    EXPECT_FALSE(战斗接口::对话进行中);
    局.帧(1);
    EXPECT_FALSE(局.开着());

    // Released before the scene is opened again; a key still held could skip the second
    // conversation before the button is tried.
    局.世界->input().push(eng::InputEvent::key_release(eng::Key::Escape));
    局.打开("开场");
    ASSERT_TRUE(战斗接口::对话进行中);
    // The button is given in canvas units, while the input expects screen positions, hence the
    // conversion.
    局.世界->input().push(eng::InputEvent::move(局.世界->camera().canvas_to_screen({8.1f, 4.6f})));
    局.点击();
    EXPECT_FALSE(战斗接口::对话进行中);
}

TEST(Dialogue, ANameAnEmptySectionOrNoFileEndsAtOnce) {
    struct 用例 {
        const char* 名;
        const char* 文件;
        const char* 段落;
        const char* 警告;
    };
    // The first case has a good file but no section name, the second a name the file lacks, the
    // third no file. The last two give the same kind of warning, as a missing file looks like a
    // file without the section.
    for (const 用例& c : {用例{"no request", k对话, "", "没有请求的对话段落，直接关闭"},
                          用例{"a section not in the file", k对话, "没有", "没有找到段落：没有"},
                          用例{"no dialogue file", nullptr, "开场", "没有找到段落：开场"}}) {
        对话局 局(c.文件);
        测试::日志记录 日志;
        局.打开(c.段落);
        EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, c.警告)) << c.名;
        EXPECT_FALSE(战斗接口::对话进行中) << c.名;
        局.帧(1);
        EXPECT_FALSE(局.开着()) << c.名;
        // The request is used up even when it fails, so it cannot start a conversation later on.
        EXPECT_TRUE(战斗接口::请求段落名.empty()) << c.名;
    }
}

TEST(Dialogue, TheFourSpeakersEachTalkWithAVoiceOfTheirOwn) {
    eng::World 世界;
    注册音效(世界.resources(), {});
    std::vector<std::vector<float>> 声;
    for (const char* 名 :
         {"说话音效/你", "说话音效/村民", "说话音效/爱丽丝", "说话音效/守林鸟", 音名::说话}) {
        const auto s = 世界.resources().sound(名);
        ASSERT_NE(s, nullptr) << 名;
        // Each sound is compared with all those before it, so the five of them, the default
        // included, must differ pairwise.
        for (const auto& 别的 : 声) {
            EXPECT_NE(s->samples, 别的) << 名 << " sounds like another speaker";
        }
        声.push_back(s->samples);
    }
    EXPECT_EQ(世界.resources().sound("说话音效/路人"), nullptr) << "anyone else talks with the default voice";
}

TEST(Dialogue, LargeTextMakesTheBubblesLettersAQuarterLarger) {
    float 字号[2] = {};
    for (const bool 大 : {false, true}) {
        对话局 局;
        // Set before the scene opens, so that the bubble is built with the setting already in
        // force.
        背景::大号文字 = 大;
        局.打开("开场");
        ASSERT_NE(局.系(), nullptr);
        字号[大] = 局.系()->气泡文字->font_size;
    }
    背景::大号文字 = false;
    // Only the ratio is checked, which leaves the normal letter size free to change.
    EXPECT_FLOAT_EQ(字号[1], 字号[0] * 1.25f);
}
