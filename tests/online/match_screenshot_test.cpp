// An online battle from the host's side, drawn headless with the generated art and written to the build
// folder to be looked at: the opponent's face-down hand fanned along the top and a quick message of the
// opponent right of the open battle log, over a board with units of both sides, and the card the opponent
// hovers.
#include "tests/online/match_support.h"
#include "tests/support/screenshot.h"

namespace {

using 测试::像素区;
using 测试::截图;

class 联机截图 : public 测试::联机对局夹具 {
  protected:
    截图 拍(const std::string& 文件) { return 测试::拍进构建目录(应用(), 文件); }
    像素区 屏幕区(eng::Vec2 甲, eng::Vec2 乙) { return 测试::屏幕像素区(世界().camera(), 甲, 乙); }
};

TEST_F(联机截图, 对方的背面手牌和快捷消息) {
    联机开战({.卡组 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "豌豆射手", "向日葵"}, .美术 = true});
    发送(消息::抽牌, 5);
    放置("路障僵尸", 17, 1, 1);
    放置("双重射手", 12, 1, 2);
    放置("铁桶僵尸", 7, 2, 150001);
    放置("普通僵尸", 11, 2, 150002);
    ASSERT_TRUE(等动画(900));
    帧(300);           // every cell has faded in
    按键(eng::Key::L); // the battle log open in the upper left corner
    帧(10);
    const 截图 之前 = 拍("online_screenshot_before.png");
    牌本体::回合阶段 = 2;
    收("N|30|27|4|6|18|1|4|50001:铁桶僵尸:2:7:3:2:7:|50002:普通僵尸:2:11:1:2:2:|100001:路障僵尸:1:17:2:2:4:|"
       "100002:双重射手:1:12:4:2:3:");
    收("M|后生可畏 <b>not bold</b>");
    帧(150);
    const 截图 之后 = 拍("online_screenshot.png");

    const 像素区 背面手牌 = 屏幕区({-5, 5}, {5, 4.6f});
    EXPECT_GT(之后.不同比例(之前, 背面手牌, 8), 0.4) << "six card backs peek along the top";
    const 像素区 对方本体 = 屏幕区({5.1f, 4.6f}, {5.5f, 4.2f});
    EXPECT_LT(之后.不同比例(之前, 对方本体, 8), 0.1) << "the fan passes behind the opponent's hero";
    // Row 0 has no cells online, but its place and the opponent's hero's number stay in sight.
    for (int 格 = 0; 格 < 5; ++格) {
        const 像素区 心 = 屏幕区(棋盘::格子中心(格).xy() - eng::Vec2{0.1f, 0.1f},
                                 棋盘::格子中心(格).xy() + eng::Vec2{0.1f, 0.1f});
        EXPECT_LT(之后.不同比例(之前, 心, 8), 0.01) << "the fan covers the centre of row 0's cell " << 格;
    }
    const 像素区 对方血量 = 屏幕区({5.0f, 3.55f}, {5.6f, 3.05f});
    EXPECT_LT(之后.不同比例(之前, 对方血量, 8), 0.01) << "the fan covers the opponent's health";
    // The opponent's message lands right of the open battle log's note, over row 0's empty place.
    const 测试::差异 消息 = 之后.比较(之前, {0, 130, 1000, 40}, 8);
    EXPECT_GT(消息.数, 2000) << "the opponent's message";
    const 像素区 便签 = 测试::精灵内区(世界().camera(), *世界().find("战报面板")->get<eng::SpriteRenderer>());
    EXPECT_GT(消息.左, 便签.x + 便签.w * 9 / 8) << "the message keeps clear of the log's note";
    // The card the opponent hovers dips toward the board, under the opponent's units.
    局().对方悬停索引 = 4;
    帧(60);
    const 截图 悬停 = 拍("online_screenshot_hover.png");
    EXPECT_LT(悬停.不同比例(之后, 屏幕区({0.1f, 2.1f}, {0.7f, 1.3f}), 8), 0.05)
        << "the 铁桶僵尸 on cell 7 stays over the dipped card";
    EXPECT_GT(悬停.不同比例(之后, 屏幕区({0.7f, 3.9f}, {1.6f, 3.1f}), 8), 0.3)
        << "the card dipped into row 0's place";
    EXPECT_NE(按ID(1), nullptr) << "the snapshot left this side's units standing";
    EXPECT_NE(按ID(2), nullptr);
}

} // namespace
