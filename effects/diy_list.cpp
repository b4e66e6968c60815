// DIY卡牌列表.
#include "effects/diy_list.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "effects/diy_editor.h"
#include "effects/diy_storage.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/world.h"
#include "hand/card.h"
#include "hand/card_list.h"

#include <algorithm>

DIY卡牌列表* 找DIY卡牌列表(const eng::World& 世界) {
    const auto 全部 = 世界.find_all<DIY卡牌列表>();
    return 全部.empty() ? nullptr : 全部.front();
}

void DIY卡牌列表::start() {
    // The hook sits in the shared 列表视图::状态, not in this component, so it outlives the list unless
    // on_destroy sets it back to null.
    列表视图::状态.删除DIY卡牌 = DIY存储::删除;
    列表视图::重置滚动();
    刷新();
    MessageCenter::Broadcast(消息::提示文字, std::string(提示));
    if (eng::App::exists()) {
        // The section captures the world and looks the list up again at each dump, so it holds no
        // pointer to this component; with no list open it yields a null JSON value.
        eng::App::current().add_dump_section("DIY卡牌", [w = &world()]() -> nlohmann::json {
            const DIY卡牌列表* 列表 = 找DIY卡牌列表(*w);
            return 列表 ? 列表->导出() : nlohmann::json();
        });
    }
}

void DIY卡牌列表::on_destroy() {
    列表视图::状态.删除DIY卡牌 = nullptr;
    列表视图::清空(牌克隆体::图鉴);
}

// The editor's text box takes the pointer while it is open: a drag there selects text, not the list.
void DIY卡牌列表::update() {
    if (找卡牌编辑器(world())) {
        背景::滑动 = 0;
        return;
    }
    if (world().input().button_down(0)) {
        // Cleared before 更新滑动 runs, so the press does not start with speed left from an earlier
        // drag.
        列表视图::状态.瀑布流速 = 0;
    }
    背景::更新滑动(world());
}

void DIY卡牌列表::刷新() {
    // Emptied first, or a second refresh would show each card twice. The index passed along is the
    // card's position in 背景::DIY卡牌.
    列表视图::清空(牌克隆体::图鉴);
    列表视图::状态.瀑布偏移 = 列表视图::顶部偏移;
    列表视图::状态.瀑布流速 = 0;
    for (size_t i = 0; i < 背景::DIY卡牌.size(); ++i) {
        列表视图::加入(world(), 背景::DIY卡牌[i], 牌克隆体::图鉴, int(i));
    }
}

nlohmann::json DIY卡牌列表::导出() const {
    nlohmann::json 列 = 列表视图::名单(牌克隆体::图鉴);
    // Stays null in the dump when the button is not found.
    nlohmann::json 按钮;
    if (const eng::GameObject* o = world().find(新建按钮名)) {
        const eng::Vec3 p = o->transform.position();
        按钮 = {p.x, p.y};
    }
    return {{"列", 列}, {"新建按钮", 按钮}};
}
