// 图鉴.
#include "decks/codex.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "decks/card_search.h"
#include "decks/deck_rules.h"
#include "decks/trivia.h"
#include "effects/diy_storage.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "hand/card.h"
#include "hand/card_list.h"

#include <algorithm>

namespace {

// The lock is released on return, so use the pointer at once and don't store it; 搜索框_ keeps the
// reference instead.
eng::GameObject* 在场(const eng::ObjectRef& r) {
    const auto o = r.lock();
    return o && !o->destroy_pending() ? o.get() : nullptr;
}

const 图鉴* 找图鉴(const eng::World& 世界) {
    const auto 全部 = 世界.find_all<图鉴>();
    return 全部.empty() ? nullptr : 全部.front();
}

std::vector<std::string> 读取收集() {
    return 分割去空(eng::App::current().prefs().get_string(偏好键::图鉴, ""), "&");
}

} // namespace

// Filtering can only drop names, so comparing the two counts is enough to tell whether the stored
// list must be written back.
std::vector<std::string> 图鉴::清理收集(eng::Preferences& 偏好) {
    const auto 原 = 分割去空(偏好.get_string(偏好键::图鉴, ""), "&");
    const auto 留 = 构筑规则::只留卡牌(原);
    if (留.size() != 原.size()) {
        偏好.set_string(偏好键::图鉴, 连接(留, "&"));
        偏好.save();
    }
    return 留;
}

void 图鉴::start() {
    列表视图::重置滚动();
    if (!eng::App::exists()) {
        return;
    }
    列表视图::状态.打开趣闻 = [](eng::World& 世界, const std::string& 名字) { 打开趣闻(世界, 名字); };
    列表视图::状态.删除DIY卡牌 = DIY存储::删除;
    收集_ = 清理收集(eng::App::current().prefs());
    建立列(收集_);
    MessageCenter::Broadcast(消息::提示文字, "已收集" + std::to_string(收集_.size()) + "/" +
                                                 std::to_string(背景::名字列表.size()) + "，按[F]以搜索。");
    // The section captures the world and looks the codex up at each call, so a dump taken after
    // the component is gone yields a null value.
    eng::App::current().add_dump_section("图鉴", [w = &world()]() -> nlohmann::json {
        const 图鉴* 鉴 = 找图鉴(*w);
        return 鉴 ? 鉴->导出() : nlohmann::json();
    });
}

void 图鉴::update() {
    auto& 输入 = world().input();
    if (输入.key_down(eng::Key::F) && !在场(搜索框_)) {
        if (图鉴搜索* 框 = 打开搜索框(world(), [this](const std::string& t) { 应用搜索(t); })) {
            框->音效 = 搜索音效;
            搜索框_ = 框->object().ref();
        }
    }
    if (输入.button_down(0)) {
        列表视图::状态.瀑布流速 = 0;
    }
    背景::更新滑动(world());
}

void 图鉴::on_destroy() {
    // These handlers sit in list state shared with the deck builder and outlive this component, so
    // they are taken out here.
    列表视图::状态.打开趣闻 = nullptr;
    列表视图::状态.删除DIY卡牌 = nullptr;
    列表视图::清空(牌克隆体::图鉴);
    for (图鉴搜索* 框 : world().find_all<图鉴搜索>()) {
        框->object().destroy();
    }
}

void 图鉴::建立列(const std::vector<std::string>& 名单) {
    const auto 有序 = 构筑规则::按表排序(名单);
    for (size_t i = 0; i < 有序.size(); ++i) {
        列表视图::加入(world(), 有序[i], 牌克隆体::图鉴, int(i));
    }
}

// The column is rebuilt from scratch on each change of the text, starting again at its top row
// with no leftover speed.
void 图鉴::应用搜索(const std::string& 文本) {
    列表视图::状态.瀑布流速 = 0;
    列表视图::状态.瀑布偏移 = 列表视图::顶部偏移;
    列表视图::清空(牌克隆体::图鉴);
    if (全是空白(文本)) {
        // Blank text reads the preference again instead of using 收集_, so changes stored since the
        // start show up; it also closes the box.
        建立列(读取收集());
        if (auto* 框 = 在场(搜索框_)) {
            框->destroy();
        }
        return;
    }
    // No range is passed, so the search covers the whole card table, cards not yet collected
    // included.
    const auto 结果 = 构筑规则::搜索(文本);
    for (size_t i = 0; i < 结果.size(); ++i) {
        列表视图::加入(world(), 结果[i], 牌克隆体::图鉴, int(i));
    }
}

nlohmann::json 图鉴::导出() const {
    return {{"收集", 收集_}, {"列", 列表视图::名单(牌克隆体::图鉴)}, {"搜索中", 在场(搜索框_) != nullptr}};
}
