// 随机事件: the event table and the room.
#include "run/random_events.h"

#include "core/background.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "run/event_option.h"

#include <array>

namespace {

// The margin of the story's paper around its lines.
constexpr float k纸边 = 0.35f;

// A row's name is also its picture's name and the key 选择 compares with, so a new or renamed row
// needs a matching branch there; without one, both its options change nothing. Of the two option
// texts the first belongs to position 1, the second to position 2.
constexpr 随机事件条目 k随机事件[] = {
    {"强欲之壶",
     "你发现了一个长着邪恶笑脸的壶<br>看上去既危险又珍贵<br>要把它带走吗？",
     {"失去5点血量，将3张<u>强欲之壶</u>加入你的构筑。", "离开。"}},
    {"魔弹射手",
     "硝烟背后，一个人形轮廓持枪而立。<br>它的脸隐没在绝对的黑暗中，像被抹去了身份，只余下刺鼻的焦烟味。<br>"
     "你本能地按住了腰侧的卡组。<br>你知道，降服它，将是此行最大的利刃；<br>但稍有不慎，自己也会被它吞噬。",
     {"与<u>魔弹射手</u>战斗，胜利后将他加入构筑。", "逃跑。"}},
    {"科技研发",
     "夜色渐浓，月光如水<br>你路过一栋幽静的别墅，恍惚间，似乎瞥见屋顶上立着两个人影<br>"
     "一个胡须蓬乱，头顶倒扣着一只平底锅<br>另一个身穿白大褂，光秃秃的脑袋在月色下反射着冷光<br>"
     "你忍不住凑近几步，想要看个真切——<br>屋顶上空空荡荡，只剩夜色与凉风。",
     {"将1张<u>戴夫科技研发</u>加入你的构筑。", "将1张<u>僵尸博士科技研发</u>加入你的构筑。"}},
    {"天童爱丽丝",
     "你在探索一栋废墟时，<br>在一间破旧的房间里发现了一个人形机器人。<br>"
     "她静静地躺在椅子上，双眼紧闭，全身沾满灰尘。"
     "<br>四周寂静无声，只有你的脚步声和呼吸声。<br>你走近她，轻轻擦去她脸上的灰尘。",
     {"将1张<u>废墟中的机器人</u>加入你的构筑。", "默默离开。"}},
    {"宝石商石榴",
     "你遇见了<u>宝石商石榴</"
     "u>。<br>他笑着说：“你的路还长，拿点路费吧。”<br>他转过身去整理货架，后背毫无防备。<br>"
     "你可以走。也可以……把剩下的也带走。<br>他会伤到你的手，但袋子会满。",
     {"获得10片<sprite name=\"纸片\">。",
      "失去4点血量，获得35片<sprite name=\"纸片\">。<u>宝石商石榴</u>永远不会加入你的构筑。"}},
    {"巨型坚果",
     "一群<u>坚果</u>挡住了去路，它们似乎正在举行保龄球比赛<br><u>坚果</u>群中还立着一颗<u>巨型坚果</u><br>"
     "比人还高，微微倾斜，仿佛随时会碾过来<br>是去搬那个“大家伙”，还是顺走几个“小家伙”？",
     {"将1张<u>巨型坚果</u>加入你的构筑。", "将3张<u>坚果</u>加入你的构筑。"}},
    {"白夜",
     "你遇见了一位奇怪的医生<br>他戴着鸦嘴面具，身披漆黑长袍<br>但当你靠近时，一股神圣的光辉却扑面而来——<br>"
     "你不自觉地向他走去……",
     {"将1张<u>白夜</u>加入你的构筑。", "选择上面的选项。"}},
};

// Shown when the lower option is pressed with 4 hit points or fewer.
constexpr const char* k石榴收手提示 =
    "你盯着那袋纸片，手已经伸出一半。但你低头看了看自己的伤口……你收回手，转身走了。下次吧。";

// The copies go to the end of the deck. 张数 is turned into an unsigned count, so it must not be
// negative.
void 加入构筑(const char* 名字, int 张数 = 1) {
    背景::构筑.insert(背景::构筑.end(), size_t(张数), 名字);
}

} // namespace

// Unknown names change nothing: a name outside the table is logged where the event starts.
事件结果 随机事件::选择(std::string_view 名字, int 位置) {
    // Whatever is not 1 counts as the lower option. An option that only leaves has no branch below
    // and falls through to the empty result: no toast, no fight.
    const bool 上 = 位置 == 1;
    if (名字 == "强欲之壶" && 上) {
        背景::我方本体血量 -= 5;
        加入构筑("强欲之壶", 3);
    } else if (名字 == "魔弹射手" && 上) {
        // The card is not added here: this only names the boss, and 开战 tells the caller to start
        // the fight.
        背景::boss名 = "魔弹射手";
        return {.提示 = std::nullopt, .开战 = true};
    } else if (名字 == "科技研发") {
        加入构筑(上 ? "戴夫科技研发" : "僵尸博士科技研发");
    } else if (名字 == "天童爱丽丝" && 上) {
        加入构筑("废墟中的机器人");
    } else if (名字 == "宝石商石榴") {
        if (上) {
            背景::纸片 += 10;
        } else if (背景::我方本体血量 > 4) {
            // The test is for more than 4 so that paying never ends the run: 5 hit points become 1
            // and bring 35 scraps, while 4 stay 4 and bring 10, as the upper option does.
            背景::我方本体血量 -= 4;
            背景::纸片 += 35;
        } else {
            背景::纸片 += 10;
            return {.提示 = k石榴收手提示};
        }
    } else if (名字 == "巨型坚果") {
        上 ? 加入构筑("巨型坚果") : 加入构筑("坚果", 3);
    } else if (名字 == "白夜") {
        加入构筑("白夜");
    }
    return {};
}

namespace {

随机事件* 找随机事件(const eng::World& 世界) {
    const auto 全部 = 世界.find_all<随机事件>();
    return 全部.empty() ? nullptr : 全部.front();
}

} // namespace

std::span<const 随机事件条目> 随机事件::事件表() {
    return k随机事件;
}

const 随机事件条目* 随机事件::查事件(std::string_view 名字) {
    for (const 随机事件条目& 条 : k随机事件) {
        if (名字 == 条.名字) {
            return &条;
        }
    }
    return nullptr;
}

void 随机事件::start() {
    if (!背景::指定随机事件背景.empty()) {
        // Emptied as it is read, so a named event serves one room and the next one draws at
        // random.
        名字 = std::exchange(背景::指定随机事件背景, "");
    } else {
        名字 = k随机事件[size_t(world().random().range(0, int(std::size(k随机事件))))].名字;
    }
    const 随机事件条目* 条 = 查事件(名字);
    if (!条) {
        eng::log_warning("没有这个随机事件：" + 名字);
    }
    if (背景图 && 条) {
        背景图->set_picture(名字);
    }
    if (文字 && 条) {
        文字->text = 条->故事;
    }
    // The story stands on paper of its own, so that neither the desk's grain nor its props show through.
    if (文字 && 文字底) {
        // Measured after the text is set, because the height follows from the story. The margin
        // counts once for each side: 0.35 adds 0.7 to both width and height.
        文字底->size = {文字->rect.x + 2 * k纸边, 文字->preferred_height() + 2 * k纸边};
    }
    for (int 位置 : {1, 2}) {
        if (条) {
            选项文字[size_t(位置 - 1)] = 条->选项[位置 - 1];
        }
        新建随机事件选项(world(), object(), 位置, 选项文字[size_t(位置 - 1)]);
    }
    if (eng::App::exists()) {
        // Captures the world and looks the room up at each dump, since this component may be gone
        // by then; without a room the section is null.
        eng::App::current().add_dump_section("事件", [w = &world()]() -> nlohmann::json {
            const 随机事件* 事件 = 找随机事件(*w);
            return 事件 ? 事件->导出() : nlohmann::json();
        });
    }
}

nlohmann::json 随机事件::导出() const {
    return {{"名字", 名字}, {"选项", 选项文字}};
}

void 打开随机事件(eng::World& 世界, const std::string& 名字) {
    // Set before the scene loads, because the room's start reads it.
    背景::指定随机事件背景 = 名字;
    世界.load_scene(随机事件::场景名);
}
