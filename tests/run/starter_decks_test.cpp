// The first screen of a run on the real scene: a stored run resumes on the map at once, otherwise the ten
// icons show, the real decks preview their cards and a press takes one on to the follow-up sets.
#include "frontend/paper_button.h"
#include "frontend/run_start_panel.h"
#include "run/starter_deck_icon.h"
#include "run/starter_decks.h"
#include "tests/run/rooms_support.h"

#include "engine/sprite.h"
#include "engine/text_label.h"

#include <map>

namespace {

// Opens the first screen with different stored records, checks which buttons and icons it offers,
// then hovers and presses icons to see the previews and the deck taken. A stored record has to be
// written in the callback of 启动, before the scene loads and reads it. A press on a real deck fills
// 背景::构筑 at once, while the next scene becomes active only some frames later.
class StarterDecks : public 测试::房间夹具 {
  protected:
    初始卡组图标* 图标(int 位置) {
        return 找<初始卡组图标>([位置](const 初始卡组图标& i) { return i.位置 == 位置; });
    }
    std::vector<牌克隆体*> 预览() { return 角色卡牌(世界(), 牌克隆体::初始预览); }
};

TEST_F(StarterDecks, AStoredRunOffersToGoOnOrGiveUpAndOnlyANewRunShowsTheIcons) {
    struct 例 {
        const char* 说明;
        std::string 存档;
        bool 续局;
        // Null for the resumed run, whose branch does not read it.
        const char* 提示;
    };
    // The full record gives seed 77, row 3, 12 scraps and health 21, as the checks below read
    // them. The damaged one breaks off after three fields and must be treated like no record.
    const 例 例们[] = {
        {"no run stored", "", false, 初始卡组::开场提示},
        {"a stored run", "77,0,3,-200,12,21,坚果&坚果&豌豆射手,坚果&豌豆射手,", true,
         nullptr}, // a node of seed 77
        {"a damaged record", "77,1,3", false, 初始卡组::开场提示},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.说明);
        启动([&](eng::Preferences& p) { p.set_string(偏好键::存档, e.存档); });
        测试::游戏提示().clear();
        打开("初始卡组");
        EXPECT_FALSE(开着(地图)) << "the map waits for 继续";
        EXPECT_EQ(世界().find_all<初始卡组图标>().size(), e.续局 ? 0u : size_t(初始卡组::槽数));
        EXPECT_NE(世界().find("离开按钮"), nullptr);
        std::vector<std::string> 按钮;
        for (const 纸条按钮* 钮 : 世界().find_all<纸条按钮>()) {
            按钮.push_back(钮->标签->text);
        }
        // Sorting makes the comparison independent of the order in which the buttons are found.
        std::ranges::sort(按钮);
        if (e.续局) {
            EXPECT_EQ(按钮, (std::vector<std::string>{"放弃本局", "继续"}));
        } else {
            ASSERT_EQ(按钮.size(), 2u);
            EXPECT_EQ(按钮[1], 种子输入框::空白提示);
            EXPECT_EQ(按钮[0], "每日挑战");
        }
        if (e.续局) {
            EXPECT_EQ(背景::种子, 77);
            EXPECT_EQ(背景::玩家位置.y, 3);
            EXPECT_EQ(背景::纸片, 12);
            EXPECT_EQ(背景::我方本体血量, 21);
            EXPECT_EQ(背景::构筑, (std::vector<std::string>{"坚果", "坚果", "豌豆射手"}));
            EXPECT_FALSE(背景::第一次生成) << "the run goes on from its node, not from row 1";
        } else {
            EXPECT_EQ(背景::我方本体血量, 30);
            EXPECT_TRUE(背景::第一次生成);
            EXPECT_EQ(最后提示(), e.提示);
        }
    }
}

TEST_F(StarterDecks, RealDecksPreviewInStackedColumnsAndGreySlotsDoNothing) {
    启动();
    打开("初始卡组");
    // The grey slots run from 4 to the last; a red value of 0.5 marks them.
    for (int i = 4; i < 初始卡组::槽数; ++i) {
        ASSERT_NE(图标(i), nullptr);
        EXPECT_EQ(图标(i)->object().get<eng::SpriteRenderer>()->color.r, 0.5f) << "slot " << i << " is grey";
    }
    移到(图标(0)->object().transform.position().xy());
    帧(3);
    const auto 牌 = 预览();
    ASSERT_EQ(牌.size(), 39u);
    // Cards of one column share the same x, so counting by x gives the height of each column.
    std::map<float, int> 列高;
    for (const 牌克隆体* c : 牌) {
        列高[c->角度.x] += 1;
    }
    EXPECT_EQ(列高.size(), 9u) << "a column per name";
    // The empty braces keep the default comparison, and the projection applies it to the card
    // counts instead of the x positions.
    EXPECT_EQ(std::ranges::max_element(列高, {}, [](auto& p) { return p.second; })->second, 5);

    移到(图标(5)->object().transform.position().xy());
    帧(3);
    EXPECT_TRUE(预览().empty()) << "leaving slot 0 hid its preview and slot 5 shows none";
    点击(图标(5)->object());
    // Gives a wrongly accepted press time to show itself before the deck and the curtain are
    // checked.
    帧(30);
    EXPECT_TRUE(背景::构筑.empty());
    EXPECT_EQ(世界().find("转场"), nullptr);

    点击(图标(1)->object());
    EXPECT_EQ(背景::构筑, 初始卡组::卡组(1));
    EXPECT_EQ(背景::构筑.size(), 30u);
    EXPECT_FALSE(图标(2)->操作) << "no second deck can be taken";
    // Stops as soon as the scene changes, or after 300 frames, when the check below fails.
    for (int i = 0; i < 300 && 世界().active_scene() != "后续卡组"; ++i) {
        帧();
    }
    EXPECT_EQ(世界().active_scene(), "后续卡组");
}

} // namespace
