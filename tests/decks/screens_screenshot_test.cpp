// The deck builder and the codex drawn headless with the generated art, written to the build folder to be
// looked at, and read back for what a new player needs from them: every list card's name written on its
// face, the cost curve under the deck list, the screen's toast in the strip above the cards where it
// covers none of them, and the trivia note beside an enlarged codex card.
#include "decks/trivia.h"
#include "tests/decks/decks_support.h"
#include "tests/support/screenshot.h"

#include "core/pref_keys.h"
#include "engine/text_label.h"
#include "frontend/art.h"

namespace {

using 测试::像素区;
using 测试::截图;

const auto k墨迹 = [](测试::颜色 c) { return c.亮度() < 90; };

class 卡组截图 : public 测试::卡组夹具 {
  protected:
    void 有图启动(const std::string& 收集 = "") {
        启动([&](eng::Preferences& p) { p.set_string(偏好键::图鉴, 收集); });
        注册美术资源(世界().resources(), 按数据库查卡面, 目录.path);
    }
    截图 拍(const std::string& 文件) {
        截图 图 = 测试::拍进构建目录(*app, 文件);
        EXPECT_EQ(图.宽() * 图.高(), 1280 * 720);
        return 图;
    }
    像素区 区(eng::Vec2 甲, eng::Vec2 乙) { return 测试::屏幕像素区(世界().camera(), 甲, 乙); }
    // The band of the face where the name stands, at the card's present size.
    像素区 名字区(const 牌克隆体& 牌) {
        const eng::Vec2 心 = 牌.名字文字->object().transform.position().xy();
        const eng::Vec2 半 = eng::Vec2{1.2f, 0.25f} * 牌.object().transform.local_scale.x;
        return 区(心 - 半, 心 + 半);
    }
    // Each card of the role: its name is inked on its face, and the toast of 有提示 left its face as 无提示
    // shows it.
    void 检查列表(int 阵营, const 截图& 有提示, const 截图& 无提示) {
        int 在屏 = 0;
        for (const 牌克隆体* 牌 : 角色卡牌(世界(), 阵营)) {
            const 像素区 面 = 测试::精灵内区(世界().camera(), *牌->SR);
            if (面.x < 0 || 面.y < 0 || 面.x + 面.w > 1280 || 面.y + 面.h > 720) {
                continue; // scrolled out of sight
            }
            ++在屏;
            SCOPED_TRACE(牌->名字);
            ASSERT_NE(牌->名字文字, nullptr);
            EXPECT_GT(无提示.比例(名字区(*牌), k墨迹), 0.04) << "the name is written on the face";
            EXPECT_LT(有提示.不同比例(无提示, 面, 8), 0.01) << "the toast covers the card";
        }
        EXPECT_GE(在屏, 5) << "a full row at least";
    }
    // The toast stood somewhere on the screen while it was up: the checks above are about a real toast.
    void 提示出现过(const 截图& 有提示, const 截图& 无提示) {
        EXPECT_GT(有提示.比较(无提示, 有提示.全部(), 8).数, 3000) << "no toast to keep clear of the cards";
    }
};

TEST_F(卡组截图, TheDeckBuilderWithADeckItsCostCurveAndNamedCards) {
    有图启动();
    自选卡& 选 = 打开自选卡();
    const 截图 空卡组 = 拍("deck_builder_screenshot_empty.png");
    // The fifth of a name is refused with a toast, shown while the player is at the cards.
    for (const char* 名 : {"普通僵尸", "普通僵尸", "普通僵尸", "普通僵尸", "路障僵尸", "剩饭", "普通僵尸"}) {
        ASSERT_NE(池卡(名), nullptr) << 名;
        点击(池卡(名)->object().transform.position().xy());
    }
    EXPECT_EQ(最后提示(), "一副套牌最多包含4张同名卡牌！");
    移到({-7, -4.6f}); // clear of every card, so none is raised
    帧(60);
    const 截图 有提示 = 拍("deck_builder_screenshot_toast.png");
    帧(240);
    const 截图 构筑图 = 拍("deck_builder_screenshot.png");
    ASSERT_EQ(背景::构筑.size(), 6u);

    提示出现过(有提示, 构筑图);
    检查列表(牌克隆体::构筑池, 有提示, 构筑图);
    const eng::Vec2 栏 = 选.object().transform.position().xy();
    const 像素区 曲线 =
        区(栏 + eng::Vec2{自选卡::文字左 - 0.1f, -3.3f}, 栏 + eng::Vec2{自选卡::文字左 + 2.3f, -2.2f});
    EXPECT_GT(构筑图.比较(空卡组, 曲线, 8).数, 200) << "the bars of costs 0 to 2 rose under the list";
    const 像素区 列表 = 区(栏 + eng::Vec2{自选卡::文字左, 自选卡::文字顶 + 0.15f},
                           栏 + eng::Vec2{自选卡::文字右, 自选卡::文字顶 - 6 * 自选卡::行高});
    EXPECT_GT(构筑图.比较(空卡组, 列表, 8).数, 300) << "the deck list names the cards taken";
}

TEST_F(卡组截图, TheCodexNamesEveryCardAndKeepsItsCountClearOfThem) {
    有图启动("坚果&普通僵尸&豌豆射手&向日葵&路障僵尸&铁桶僵尸&三倍体");
    世界().load_scene("图鉴");
    移到({-7, -4.6f});
    帧(90);
    const 截图 有提示 = 拍("codex_screenshot_toast.png");
    帧(200);
    const 截图 图鉴图 = 拍("codex_screenshot.png");
    提示出现过(有提示, 图鉴图);
    检查列表(牌克隆体::图鉴, 有提示, 图鉴图);
}

TEST_F(卡组截图, AnEnlargedCodexCardTellsItsStoryBesideIt) {
    有图启动("坚果&普通僵尸&路障僵尸");
    世界().load_scene("图鉴");
    移到({-7, -4.6f});
    帧(240); // the count toast is gone
    const 截图 之前 = 拍("codex_screenshot_trivia_before.png");
    const auto 列 = 角色卡牌(世界(), 牌克隆体::图鉴);
    const auto 僵尸 = std::ranges::find(列, std::string("普通僵尸"), &牌克隆体::名字);
    ASSERT_NE(僵尸, 列.end());
    点击((*僵尸)->object().transform.position().xy(), 1);
    移到({-7, -4.6f});
    帧(200); // unfolded, the story typed out
    const auto 面板 = 世界().find_all<趣闻>();
    ASSERT_EQ(面板.size(), 1u);
    const auto 放大 = 角色卡牌(世界(), 牌克隆体::放大查看);
    ASSERT_EQ(放大.size(), 1u);
    const 截图 趣闻图 = 拍("codex_screenshot_trivia.png");

    const eng::Vec2 闻 = 面板[0]->object().transform.position().xy();
    const 像素区 文字区 = 区(闻 + eng::Vec2{-2.3f, 1.15f}, 闻 + eng::Vec2{2.3f, -1.15f});
    // The desk's own pencil lies there too: the story is the ink that was not there before.
    EXPECT_GT(趣闻图.比例(文字区, k墨迹), 之前.比例(文字区, k墨迹) + 0.02)
        << "the story is written on its note";
    const 像素区 卡区 = 测试::精灵内区(世界().camera(), *放大[0]->SR);
    EXPECT_GT(卡区.面积(), 2 * 测试::精灵内区(世界().camera(), *(*僵尸)->SR).面积())
        << "enlarged, not at its column size";
    EXPECT_GT(趣闻图.不同比例(之前, 卡区, 8), 0.5) << "the enlarged card is drawn where it stands";
    EXPECT_GT(趣闻图.比例(名字区(*放大[0]), k墨迹), 0.04) << "with its name";
    EXPECT_GT(文字区.x, 卡区.x + 卡区.w) << "the note stands beside the card, not over it";
}

} // namespace
