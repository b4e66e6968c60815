// 店员.
#include "run/shop.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/card.h"

#include <cmath>

namespace {
constexpr eng::Vec2 k店员站位{-5, -3.5f};

店员* 找店员(const eng::World& 世界) {
    const auto 全部 = 世界.find_all<店员>();
    return 全部.empty() ? nullptr : 全部.front();
}
} // namespace

std::string 进店提示(int 纸片) {
    return "你现在有" + std::to_string(纸片) + "片<sprite name=\"纸片\">，想买啥就买啥吧……";
}

void 店员::start() {
    MessageCenter::Broadcast(消息::提示文字, 进店提示(背景::纸片));
    // A run never starts with an empty pool; an empty shop is what a room opened by hand shows.
    if (背景::小卡池.empty()) {
        eng::log_warning("小卡池是空的，商店没有商品");
    }
    for (int i = 0; i < 商品数 && !背景::小卡池.empty(); ++i) {
        const std::string& 名 = world().random().pick(背景::小卡池);
        if (牌克隆体* 牌 = 新建卡牌(world(), 名, 牌克隆体::商店)) {
            牌->ID = i;
            商品_.push_back({名, 牌->object().ref()});
        }
    }
    if (离开按钮) {
        离开按钮(world());
    }
    if (eng::App::exists()) {
        eng::App::current().add_dump_section("商店", [w = &world()]() -> nlohmann::json {
            const 店员* 店 = 找店员(*w);
            return 店 ? 店->导出() : nlohmann::json();
        });
    }
}

void 店员::update() {
    auto& t = object().transform;
    const float 时 = float(world().time().time);
    t.local_position.x += (k店员站位.x - t.local_position.x) / 20;
    t.local_position.y += (k店员站位.y - std::sin(时) / 5 - t.local_position.y) / 20;
    t.local_euler.z = 1.5f * std::sin(2 * 时);
    记下商品();
}

// Prices are drawn when an offer starts, so they are read off the cards rather than known at creation.
void 店员::记下商品() {
    for (商品项& 项 : 商品_) {
        if (auto o = 项.牌.lock()) {
            if (const auto* 牌 = o->get<牌克隆体>()) {
                项.价格 = 牌->我是第几张牌;
                项.已买 = !牌->操作;
            }
        }
    }
}

nlohmann::json 店员::导出() const {
    nlohmann::json 商品 = nlohmann::json::array();
    for (const 商品项& 项 : 商品_) {
        商品.push_back({{"名字", 项.名字}, {"价格", 项.价格}, {"已买", 项.已买}});
    }
    return {{"纸片", 背景::纸片}, {"商品", 商品}};
}
