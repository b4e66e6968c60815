// 初始卡组.
#include "run/starter_decks.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/world.h"
#include "run/run_seed.h"
#include "run/starter_deck_icon.h"

namespace {

// Defines the starter decks and decides how a run begins. Each deck is a list of names with
// counts, which 卡组 expands into single cards for the icons. start() reads the stored run first: a
// restored one opens the map and returns, while a missing or damaged one resets the run state and
// lays out the icons.
struct 初始卡组条目 {
    const char* 名字;
    int 张数;
};

constexpr 初始卡组条目 k初始卡组0[] = {{"飞贼僵尸", 4},    {"旗帜僵尸", 4}, {"小鬼僵尸", 5},
                                       {"盗贼僵尸", 5},    {"普通僵尸", 5}, {"路障僵尸", 5},
                                       {"E版撑杆僵尸", 5}, {"铁桶僵尸", 3}, {"洋葱圈", 3}};
constexpr 初始卡组条目 k初始卡组1[] = {{"向日葵", 4}, {"向日葵射手", 4}, {"山胡桃石", 3},
                                       {"高坚果", 4}, {"Z号药剂", 4},    {"腐尸豆荚", 2},
                                       {"激光豆", 4}, {"叶绿素补给", 4}, {"火炬木", 1}};
constexpr 初始卡组条目 k初始卡组2[] = {{"疫医", 1},     {"咬咬碑", 4},     {"高坚果", 4},
                                       {"山胡桃石", 3}, {"双胞向日葵", 5}, {"向日葵骑士", 3},
                                       {"花盆战法", 4}, {"僵尸盲盒", 4},   {"铁桶僵尸", 4}};
constexpr 初始卡组条目 k初始卡组3[] = {{"废墟中的机器人", 1}};
// The index is the slot number, which also selects the icon's picture, so reordering the decks
// mismatches them.
constexpr std::span<const 初始卡组条目> k初始卡组[] = {k初始卡组0, k初始卡组1, k初始卡组2, k初始卡组3};

void 初始卡组提示(const std::string& 文字) {
    MessageCenter::Broadcast(消息::提示文字, 文字);
}

} // namespace

std::vector<std::string> 初始卡组::卡组(int 位置) {
    if (位置 < 0 || 位置 >= int(std::size(k初始卡组))) {
        return {空槽};
    }
    std::vector<std::string> 牌;
    for (const 初始卡组条目& 条 : k初始卡组[位置]) {
        // {"疫医", 1} and {"咬咬碑", 4} become five entries; equal names stay adjacent, which the
        // icon's preview needs to stack them.
        牌.insert(牌.end(), size_t(条.张数), 条.名字);
    }
    return 牌;
}

void 初始卡组::start() {
    switch (背景::读取存档()) {
    case 存档状态::已恢复:
        if (离开按钮) {
            离开按钮(world());
        }
        if (存档选项) {
            存档选项(world());
        } else {
            world().load_scene(地图场景, eng::LoadMode::Additive);
        }
        return;
    case 存档状态::已损坏:
        初始卡组提示(背景::存档损坏提示);
        break;
    case 存档状态::无存档:
        break;
    }
    新的一局();
}

// A damaged record was cleared by the reading, so both ways lead to a fresh run.
void 初始卡组::新的一局() {
    // A seed set before (typed, the same seed again, --run-seed) waits for this run.
    背景::本局 = {};
    背景::第一次生成 = true;
    背景::我方本体血量 = 30;
    // As in a fresh process: a run started after another in the same session carries nothing of it over, so
    // the same seed gives the same run.
    背景::纸片 = 0;
    背景::小卡池.clear();
    背景::整局效果.clear();
    for (int i = 0; i < 槽数; ++i) {
        新建初始卡组图标(world(), i);
    }
    if (离开按钮) {
        离开按钮(world());
    }
    if (开局选项) {
        开局选项(world());
    }
    初始卡组提示(开场提示);
}

std::string 初始卡组::放弃本局(eng::World& 世界) {
    return 背景::结束整局(局记录::放弃, 局记录::放弃, 世界.time().time);
}

int 初始卡组::每日卡组(int 种子) {
    return int(uint32_t(种子) % 3);
}

void 初始卡组::开始每日挑战(eng::World& 世界) {
    const std::string 日期 = 局种子::今日日期();
    背景::种子 = 局种子::今日种子();
    背景::本局.每日 = true;
    背景::本局.日期 = 日期;
    背景::本局.重玩 = false;
    if (eng::App::exists()) {
        for (const 局记录& 旧 : 读取局记录(eng::App::current().data_dir())) {
            背景::本局.重玩 = 背景::本局.重玩 || (旧.每日 && 旧.日期 == 日期);
        }
    }
    背景::本局.初始卡组 = 每日卡组(背景::种子);
    背景::构筑 = 卡组(背景::本局.初始卡组);
    MessageCenter::Broadcast(消息::初始卡组已选);
    MessageCenter::Broadcast(消息::隐藏初始卡组预览);
    战斗接口::转场到(世界, 初始卡组图标::下一场景);
}
