// 自选卡: the start of the scene, the level configuration, the text column and its clicks, the deck
// rules, the deck code, the search and the exit into the battle.
#include "decks/deck_builder.h"

#include "battle/outside_links.h"
#include "battle/template_names.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "decks/card_search.h"
#include "decks/deck_rules.h"
#include "decks/saved_decks.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/rich_text.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_list.h"
#include "online/online_state.h"

#include <algorithm>
#include <cmath>

namespace {

using 单位效果::提示;

// The object behind a reference while it is neither gone nor on its way out.
eng::GameObject* 活着(const eng::ObjectRef& r) {
    const auto o = r.lock();
    return o && !o->destroy_pending() ? o.get() : nullptr;
}

自选卡* 找自选卡(eng::World& 世界) {
    const auto 全部 = 世界.find_all<自选卡>();
    return 全部.empty() ? nullptr : 全部.front();
}

constexpr eng::Color k墨色{0.16f, 0.14f, 0.12f, 1};
constexpr eng::Color k红色{0.62f, 0.08f, 0.06f, 1};
constexpr eng::Color k蓝墨{0.23f, 0.37f, 0.62f, 0.85f};
// Positions are local to the builder. The first bar stands at x -8.1 + 0.12 = -7.98 and the eighth
// at -7.98 + 7 * 0.26 = -6.16, so with half a bar's width of 0.1 the curve ends at -6.06, just
// inside 文字右.
constexpr float k曲线底 = -2.95f, k曲线高 = 0.6f, k柱宽 = 0.2f, k柱距 = 0.26f;
// The pool's scroll bar in the strip right of its cards: where the rows shown stand among all of them.
constexpr float k滚动条x = 8.55f, k滚动条顶 = 3.9f, k滚动条底 = -4.6f, k滚动条宽 = 0.12f;
constexpr float k可见行数 = 2.2f;

eng::TextLabel& 加文字(eng::GameObject& 父, const std::string& 名, eng::Vec2 位置, float 字号,
                       const std::string& 层, int 序) {
    auto& o = 父.world().create(名, &父);
    o.transform.local_position = {位置.x, 位置.y, -0.01f};
    auto& 标签 = o.add<eng::TextLabel>();
    标签.font_size = 字号;
    标签.color = k墨色;
    标签.sorting_layer = 层;
    标签.order_in_layer = 序;
    return 标签;
}

} // namespace

// ---- the start of the scene

void 自选卡::start() {
    // Both flags are shared state that outlives a scene. Left set, they would make update and 按下按钮
    // ignore input here.
    牌本体::弹窗打开中 = false;
    战斗接口::对话进行中 = false;
    列表视图::重置滚动();
    已保存卡组::读取本地存档();
    // The handlers capture the world instead of this and look the builder up on each call, so a
    // call without a builder does nothing and reports false. Cards from the pool are checked
    // against the ban list.
    列表视图::状态.构筑池加入 = [w = &world()](const std::string& 名字) {
        自选卡* 选 = 找自选卡(*w);
        return 选 && 选->尝试加入(名字, true);
    };
    列表视图::状态.被禁 = [](const std::string& 名字) { return 联机::联机局 && 联机::被ban(名字); };
    列表视图::状态.切换ban = [](const std::string& 名字) {
        if (联机::联机局 && !牌本体::弹窗打开中) {
            联机::切换ban(名字);
        }
    };
    联机::状态.联机开始 = [w = &world()] {
        if (自选卡* 选 = 找自选卡(*w)) {
            选->联机开始();
        }
    };
    联机::状态.刷新构筑 = [w = &world()] {
        if (自选卡* 选 = 找自选卡(*w)) {
            选->刷新();
        }
    };
    for (int 分类 : {1, 2, 3}) {
        eng::GameObject* o =
            world().has_template("自选卡按钮") ? world().instantiate("自选卡按钮", &object()) : nullptr;
        if (auto* 按 = o ? o->get<自选卡按钮>() : nullptr) {
            按->分类 = 分类;
            按钮_[size_t(分类 - 1)] = o->ref();
        }
    }
    // The labels and bars must exist before 刷新 fills them, and the level configuration must be
    // read first because it sets the view and the enemy deck that 刷新 shows.
    搭建文字栏();
    搭建费用曲线();
    搭建滚动条();
    读取关卡配置();
    刷新();
    if (!当前可用牌.empty()) {
        提示("按[F]搜索卡牌。");
    }
    if (!背景::关卡模式) {
        背景::构筑 = {};
        背景::关卡模式 = true;
    }
    背景::我方本体血量 = 联机::联机局 ? 30 : 20;
    object().transform.local_position = 入场起点;
    start_sequence(入场());
    if (!联机::联机局) {
        // 进度 holds the chapter in the hundreds and the level in the rest: 111 gives "1-11开头" and
        // 205 gives "2-5开头".
        战斗接口::请求段落名 =
            std::to_string(背景::进度 / 100) + "-" + std::to_string(背景::进度 % 100) + "开头";
        if (world().has_scene("对话场景")) {
            world().load_scene("对话场景", eng::LoadMode::Additive);
        }
    }
    if (eng::App::exists()) {
        eng::App::current().add_dump_section("自选卡", [w = &world()]() -> nlohmann::json {
            const 自选卡* 选 = 找自选卡(*w);
            return 选 ? 选->导出() : nlohmann::json();
        });
    }
}

// The list and the cost curve stand on a sheet of paper: dark ink on the bare desk would not read.
void 自选卡::搭建文字栏() {
    auto& 纸 = world().create("卡组纸", &object());
    纸.transform.local_position = {(文字左 + 文字右) / 2, 0, 0};
    auto& 纸图 = 纸.add<eng::SpriteRenderer>();
    纸图.set_picture("底色");
    纸图.size = {文字右 - 文字左 + 0.3f, 文字顶 + 3.55f};
    // Set after the size because it hangs the sheet from its top edge: the height is 3.1 + 3.55 =
    // 6.65 and the top 3.3, so the centre lies at -0.025 and the bottom at -3.35, below the cost
    // labels at -3.11.
    纸.transform.local_position.y = 文字顶 + 0.2f - 纸图.size.y / 2;
    纸图.color = {0.98f, 0.96f, 0.9f, 0.94f};
    纸图.sorting_layer = 图层名;
    纸图.order_in_layer = 排序 - 1;
    for (int i = 0; i < 行数; ++i) {
        // A fixed set of labels is made once and 刷新 swaps their texts. Row 0 is at y 3.1 and row
        // 19 at 3.1 - 19 * 0.27 = -2.03, above the cost curve.
        auto& 标签 = 加文字(object(), "卡组文字", {文字左, 文字顶 - float(i) * 行高}, 2.1f, 图层名, 排序);
        标签.align = eng::TextAlign::Left;
        行标签_.push_back(&标签);
    }
}

// One bar a cost under the list, the count above it and the cost below.
void 自选卡::搭建费用曲线() {
    // The bars share one parent so that 画费用曲线 can hide the whole curve with a single call.
    曲线_ = &world().create("费用曲线", &object());
    for (size_t i = 0; i < 柱_.size(); ++i) {
        const float x = 文字左 + 0.12f + float(i) * k柱距;
        auto& 柱 = world().create("柱", 曲线_);
        柱.transform.local_position = {x, k曲线底, 0};
        auto& 图 = 柱.add<eng::SpriteRenderer>();
        图.set_picture("底色");
        图.color = k蓝墨;
        图.sorting_layer = 图层名;
        图.order_in_layer = 排序;
        柱_[i] = &图;
        auto& 数 = 加文字(*曲线_, "张数", {x, k曲线底 + 0.12f}, 2, 图层名, 排序 + 1);
        数.align = eng::TextAlign::Center;
        柱数_[i] = &数;
        auto& 费 = 加文字(*曲线_, "费用", {x, k曲线底 - 0.16f}, 2, 图层名, 排序 + 1);
        费.align = eng::TextAlign::Center;
        费.text = i == 7 ? "7+" : std::to_string(i);
    }
}

void 自选卡::搭建滚动条() {
    const auto 条 = [&](const char* 名, eng::Color 色, int 序) {
        auto& o = world().create(名, &object());
        o.transform.local_position = {k滚动条x, (k滚动条顶 + k滚动条底) / 2, 0};
        auto& 图 = o.add<eng::SpriteRenderer>();
        图.set_picture("底色");
        图.color = 色;
        图.size = {k滚动条宽, k滚动条顶 - k滚动条底};
        图.sorting_layer = 图层名;
        图.order_in_layer = 序;
        return &图;
    };
    滚动槽_ = 条("滚动槽", {k蓝墨.r, k蓝墨.g, k蓝墨.b, 0.25f}, 排序);
    滚动块_ = 条("滚动块", k蓝墨, 排序 + 1);
}

std::optional<float> 自选卡::滚动位置() const {
    const float 顶 = 列表视图::顶部偏移, 上限 = 列表视图::滚动上限();
    // Besides hiding the bar when nothing can scroll, this keeps the division below from having a
    // zero or negative range.
    if (上限 <= 顶) {
        return std::nullopt;
    }
    return std::clamp((列表视图::状态.瀑布偏移 - 顶) / (上限 - 顶), 0.f, 1.f);
}

// Shown only while the pool has rows out of sight, the block as long as the share of the rows in view.
void 自选卡::更新滚动条() {
    if (!滚动槽_ || !滚动块_) {
        return;
    }
    const auto 位置 = 滚动位置();
    for (eng::SpriteRenderer* 图 : {滚动槽_, 滚动块_}) {
        图->enabled = 位置.has_value();
    }
    if (!位置) {
        return;
    }
    // Rows hold five cards. With 23 cards there are 5 rows, so the block takes 2.2 / 5 = 0.44 of
    // the 8.5 track, 3.74, leaving 4.76 to travel. At position 0.5 its centre is 3.9 - 1.87 - 2.38
    // = -0.35, the middle of the track.
    const float 行数 = std::ceil(float(列表视图::状态.瀑布流数量) / 5);
    const float 槽长 = k滚动条顶 - k滚动条底, 块长 = 槽长 * std::min(1.f, k可见行数 / 行数);
    滚动块_->size.y = 块长;
    滚动块_->object().transform.local_position.y = k滚动条顶 - 块长 / 2 - *位置 * (槽长 - 块长);
}

void 自选卡::画费用曲线(const std::vector<std::string>& 牌) {
    const auto 曲线 = 构筑规则::费用曲线(牌);
    // At least 1, so an empty deck does not divide by zero below.
    const int 最多 = std::max(1, *std::ranges::max_element(曲线));
    for (size_t i = 0; i < 柱_.size(); ++i) {
        // Heights are relative to the fullest cost: 3 cards beside a maximum of 12 give 0.6 * 3 /
        // 12 = 0.15. An empty cost keeps a sliver of 0.02. The centre is raised by half the height
        // so that the foot stays on the base line.
        const float 高 = std::max(0.02f, k曲线高 * float(曲线[i]) / float(最多));
        柱_[i]->size = {k柱宽, 高};
        柱_[i]->object().transform.local_position.y = k曲线底 + 高 / 2;
        柱数_[i]->text = 曲线[i] > 0 ? std::to_string(曲线[i]) : "";
        柱数_[i]->object().transform.local_position.y = k曲线底 + 高 + 0.12f;
    }
    曲线_->set_active(视图模式 == 0);
}

// ---- the level configuration

void 自选卡::读取关卡配置() {
    if (!联机::联机局 && 背景::关卡模式 && 背景::进度 == 111) {
        背景::boss名 = "黑森林";
    }
    // May be none, so each use below names its own fallback: the card pool online, the unlocked
    // cards for a level without a block, and the full name list when everything is unlocked.
    const auto 非衍生 = 构筑规则::非衍生牌();
    if (联机::联机局) {
        视图模式 = 0;
        std::vector<std::string> 可用;
        for (const auto& 名 : 非衍生.value_or(背景::卡池)) {
            if (!联机::被ban(名)) {
                可用.push_back(名);
            }
        }
        // Online the opponent's deck is read from 对方构筑, so the story enemy's deck is emptied.
        背景::敌方构筑.clear();
        建立卡池(构筑规则::按表排序(可用));
        return;
    }
    if (背景::当前无卡组关卡()) {
        背景::构筑.clear();
        背景::敌方构筑.clear();
        当前可用牌.clear();
        return;
    }
    const auto 文字 = world().resources().text("关卡配置文件");
    if (!文字.bytes) {
        eng::log_error("没有拖入关卡配置文件！");
        return;
    }
    const auto 配置 = 构筑规则::解析关卡配置(*文字.bytes, 背景::进度);
    std::vector<std::string> 可用 = 配置.可用;
    if (!配置.找到) {
        eng::log_warning("关卡配置里找不到关卡：" + std::to_string(背景::进度) + "，使用所有非衍生牌");
        可用 = 非衍生.value_or(配置.已解锁);
    }
    // Comes after the level's own choice because the unlock preference overrides it, whether or
    // not the level was found.
    if (eng::App::exists() && eng::App::current().prefs().get_int(偏好键::全卡解锁) == 1) {
        可用 = 非衍生.value_or(背景::名字列表);
    }
    背景::敌方构筑 = 配置.找到 ? 构筑规则::只留卡牌(配置.敌方) : std::vector<std::string>{};
    建立卡池(构筑规则::按表排序(可用));
}

// Remembers the list as the one to restore after a search, then adds its cards. It does not clear
// the column, so a rebuild has to call 清除卡池 first.
void 自选卡::建立卡池(const std::vector<std::string>& 名单) {
    当前可用牌 = 名单;
    for (size_t i = 0; i < 名单.size(); ++i) {
        列表视图::加入(world(), 名单[i], 牌克隆体::构筑池, int(i));
    }
}

void 自选卡::清除卡池() {
    列表视图::清空(牌克隆体::构筑池);
}

// ---- the text column

std::vector<std::string> 自选卡::获取当前卡组() const {
    if (视图模式 == 1) {
        return 联机::联机局 ? 联机::对方构筑 : 背景::敌方构筑;
    }
    return 背景::构筑;
}

void 自选卡::刷新() {
    文本_.clear();
    bool 不足 = false;
    if (视图模式 == 2) {
        文本_.push_back("保存的卡组[" + std::to_string(已保存卡组::已保存.size()) + "]");
        for (const auto& 项 : 已保存卡组::已保存) {
            文本_.push_back(项.名 + "[" + std::to_string(项.牌.size()) + "]");
        }
        // Emptied so that no deck entry of the previous view stays behind the lines of saved
        // decks.
        显示列表.clear();
    } else {
        const auto 牌 = 获取当前卡组();
        const int 张数 = int(牌.size());
        const int 下限 = 构筑规则::构筑下限(牌);
        std::string 标题 = "我的卡组[" + std::to_string(张数) + "/" + std::to_string(下限) + "]";
        if (视图模式 == 1) {
            标题 = (联机::联机局 ? "对方卡组[" : "敌方卡组[") + std::to_string(张数) + "]";
        }
        auto 版 = 构筑规则::排版(牌, 标题, 当前页);
        显示列表 = std::move(版.显示列表);
        文本_ = std::move(版.行);
        // The opponent's names come from the peer: shown as written, never as markup.
        for (size_t i = 1; 视图模式 == 1 && i < 文本_.size(); ++i) {
            // Starts after the header, which is built here. 显示列表 keeps the unescaped names, so a
            // click still finds the real card.
            文本_[i] = eng::escape_rich_text(文本_[i]);
        }
        // The layout may return another page than the one asked for, for instance when removing
        // cards shortens the list, so its answer is stored back.
        当前页 = 版.当前页;
        页数_ = 版.页数;
        不足 = 视图模式 == 0 && 张数 < 下限 && !背景::当前无卡组关卡();
    }
    for (size_t i = 0; i < 行标签_.size(); ++i) {
        // Labels past the last line are blanked, or rows of a longer earlier list would remain.
        // The header turns red while the player's own deck is too small.
        行标签_[i]->text = i < 文本_.size() ? 文本_[i] : "";
        行标签_[i]->color = i == 0 && 不足 ? k红色 : k墨色;
    }
    if (曲线_) {
        画费用曲线(视图模式 == 0 ? 背景::构筑 : std::vector<std::string>{});
    }
}

eng::Vec2 自选卡::行中心(int 行) const {
    const eng::Vec3 p = object().transform.position();
    return {p.x + (文字左 + 文字右) / 2, p.y + 文字顶 - float(行) * 行高};
}

std::optional<int> 自选卡::指针所在行() const {
    const eng::Vec2 指针 = const_cast<自选卡*>(this)->world().pointer_world();
    if (指针.x < 文字左 || 指针.x > 文字右) {
        return std::nullopt;
    }
    // The top edge of row 0 is half a row above its centre: 3.1 + 0.135 = 3.235 with the builder
    // at rest. A pointer at y 2.5 gives (3.235 - 2.5) / 0.27 = 2.72, row 2. Rounding down instead
    // of toward zero makes a point just above the column -1 and not row 0.
    const float 顶 = object().transform.position().y + 文字顶 + 行高 / 2;
    const int 行 = int(std::floor((顶 - 指针.y) / 行高));
    if (行 < 0 || 行 >= int(文本_.size())) {
        return std::nullopt;
    }
    return 行;
}

void 自选卡::update() {
    更新滚动条();
    // The press that folds an enlarged card away is the card's alone.
    if (正在出场 || !背景::展示卡牌) {
        return;
    }
    // Runs ahead of the popup check, so the pool's sliding goes on being updated while a popup or
    // conversation is open.
    处理拖动();
    // A story conversation over the builder takes the clicks until it ends.
    if (牌本体::弹窗打开中 || 战斗接口::对话进行中) {
        return;
    }
    处理文字点击();
    if (world().input().key_down(eng::Key::F) && !活着(搜索框实例)) {
        if (图鉴搜索* 框 = 打开搜索框(world(), [this](const std::string& t) { 应用搜索(t); })) {
            搜索框实例 = 框->object().ref();
        }
    }
}

void 自选卡::处理拖动() {
    if (world().input().button_down(0)) {
        列表视图::状态.瀑布流速 = 0;
    }
    背景::更新滑动(world());
}

void 自选卡::处理文字点击() {
    const auto& 输入 = world().input();
    const bool 左 = 输入.button_down(0), 右 = 输入.button_down(1);
    if (!左 && !右) {
        return;
    }
    const auto 行 = 指针所在行();
    if (!行) {
        return;
    }
    // The left button acts on the line and the right one adds a copy; left wins when both go down
    // in one frame. The sound plays only if the action reports success.
    if (左 ? 行动作(*行) : 添加动作(*行)) {
        if (auto* 源 = world().find("音响")) {
            if (auto* a = 源->get<eng::AudioSource>()) {
                a->play_one_shot(操作音效);
            }
        }
    }
}

bool 自选卡::行动作(int 行) {
    if (行 == 0) {
        // Cycles through the player's deck (0), the opponent's (1) and the saved decks (2),
        // starting at the first page.
        视图模式 = (视图模式 + 1) % 3;
        当前页 = 0;
        刷新();
        return true;
    }
    if (视图模式 == 2) {
        if (size_t(行 - 1) >= 已保存卡组::已保存.size()) {
            return false;
        }
        载入保存卡组(size_t(行 - 1));
        return true;
    }
    // Row 19 is the page line only when there are more than 18 entries. It wraps around: on the
    // last of three pages, (2 + 1) % 3 returns to page 0.
    if (行 == 构筑规则::每页条数 + 1 && 条目数() > 构筑规则::每页条数) {
        当前页 = (当前页 + 1) % 页数_;
        刷新();
        return true;
    }
    const auto i = 构筑规则::行对应条目(行, 条目数(), 当前页);
    if (!i) {
        return false;
    }
    // Copied because 移除一张 calls 刷新, which replaces 显示列表 while the name is still needed.
    const std::string 名 = 显示列表[*i].first;
    if (视图模式 == 1) {
        放大查看(名);
    } else {
        移除一张(名);
    }
    return true;
}

bool 自选卡::添加动作(int 行) {
    if (视图模式 != 0 || 行 < 1) {
        return false;
    }
    const auto i = 构筑规则::行对应条目(行, 条目数(), 当前页);
    return i && 尝试加入(显示列表[*i].first, false);
}

// ---- the deck

bool 自选卡::尝试加入(const std::string& 名字, bool 查ban) {
    // The name may be a reference into 显示列表, as when 添加动作 calls this, and 刷新 replaces that list.
    // Don't read it after that call.
    if (const auto 拒绝 = 构筑规则::加入拒绝(背景::构筑, 名字, 查ban)) {
        提示(*拒绝);
        return false;
    }
    背景::构筑.push_back(名字);
    刷新();
    联机::取消准备();
    return true;
}

void 自选卡::移除一张(const std::string& 名字) {
    // Takes out the first copy only; further copies of the card stay in the deck.
    if (auto i = std::ranges::find(背景::构筑, 名字); i != 背景::构筑.end()) {
        背景::构筑.erase(i);
    }
    刷新();
    联机::取消准备();
}

namespace {
// What loading and importing apply: the ban list online, then one copy of each unique card.
struct 清理结果 {
    std::vector<std::string> 牌;
    size_t 被ban = 0, 重复 = 0;
};
清理结果 清理导入(std::vector<std::string> 牌) {
    清理结果 r;
    if (联机::联机局) {
        // Bans go first so that a banned copy is not counted twice: three copies of a banned
        // unique card count as 3 banned and 0 repeated. The repeats are then the difference in
        // size before and after the second step.
        r.被ban = size_t(std::erase_if(牌, [](const std::string& 名) { return 联机::被ban(名); }));
    }
    r.牌 = 背景::独一无二去重(牌);
    r.重复 = 牌.size() - r.牌.size();
    return r;
}
} // namespace

void 自选卡::载入保存卡组(size_t 下标) {
    // Throws when the index is out of range; 行动作 checks it beforehand. The entry is a copy, so its
    // name stays valid for the message below.
    const 保存卡组项 项 = 已保存卡组::已保存.at(下标);
    const auto r = 清理导入(构筑规则::只留卡牌(项.牌));
    // Replaces the deck without checking the minimum size, which 开始游戏 does before the battle.
    背景::构筑 = r.牌;
    视图模式 = 0;
    刷新();
    联机::取消准备();
    std::string 文本 = "已载入卡组「" + 项.名 + "」！";
    if (r.被ban > 0) {
        文本 += "其中" + std::to_string(r.被ban) + "张被ban的牌已自动拿掉！";
    }
    if (r.重复 > 0) {
        文本 += "其中" + std::to_string(r.重复) + "张重复的独一无二卡牌只保留1张！";
    }
    提示(文本);
}

void 自选卡::导入导出卡组() {
    const std::string 剪贴板 = eng::clipboard_text();
    // Only text with the code prefix is refused for its length. Other long clipboard text is no
    // deck code and leads to the export below.
    if (剪贴板.starts_with(构筑规则::代码前缀) && 剪贴板.size() > 构筑规则::代码上限字节) {
        提示("剪贴板里的卡组代码超过1 MiB，太长了，没有导入。");
        return;
    }
    const auto 代码 = 构筑规则::解析代码(剪贴板);
    // One button serves both directions: a deck code in the clipboard is imported over the current
    // deck, and anything else is overwritten with the current deck's code.
    if (!代码) {
        eng::set_clipboard_text(构筑规则::导出代码(背景::构筑));
        提示("已把当前卡组代码复制到剪切板！");
        return;
    }
    const auto r = 清理导入(*代码);
    if (r.被ban > 0) {
        提示("其中" + std::to_string(r.被ban) + "张被ban的牌已自动拿掉！");
    }
    if (r.重复 > 0) {
        提示("其中" + std::to_string(r.重复) + "张重复的独一无二卡牌只保留1张！");
    }
    背景::构筑 = r.牌;
    刷新();
    联机::取消准备();
    提示("导入成功，共" + std::to_string(背景::构筑.size()) + "张卡牌！");
}

void 自选卡::按下按钮(int 分类) {
    if (牌本体::弹窗打开中 || 战斗接口::对话进行中) {
        return;
    }
    // The order of the branches matters. Starting works in every view, the saved view then claims
    // the other two buttons for naming and deleting, and button 2 elsewhere empties the player's
    // own deck even while the opponent's is shown.
    if (分类 == 3) {
        开始游戏();
    } else if (视图模式 == 2) {
        分类 == 1 ? 打开命名窗口() : 打开删除窗口();
    } else if (分类 == 2) {
        背景::构筑 = {};
        刷新();
        联机::取消准备();
    } else if (视图模式 == 1 && 联机::联机局) {
        eng::set_clipboard_text(构筑规则::导出代码(联机::对方构筑));
        提示("已把对方卡组代码复制到剪切板，切回我的卡组即可导入！");
    } else if (背景::当前无卡组关卡()) {
        提示("这一关不需要携带卡牌！");
    } else {
        导入导出卡组();
    }
}

// ---- search and the enlarged view

void 自选卡::应用搜索(const std::string& 文本) {
    列表视图::状态.瀑布流速 = 0;
    列表视图::状态.瀑布偏移 = 列表视图::顶部偏移;
    清除卡池();
    if (去除空白(文本).empty()) {
        // Passes a copy because 建立卡池 assigns its argument to this same member.
        建立卡池(std::vector<std::string>(当前可用牌));
        if (auto* 框 = 活着(搜索框实例)) {
            框->destroy();
        }
        return;
    }
    const auto 非衍生 = 构筑规则::非衍生牌();
    // Searches the cards before the derived ones, or the whole table if that range is none, and
    // not just the level's pool. The results bypass 建立卡池 so that 当前可用牌 stays intact for the return
    // to blank text.
    const auto 结果 = 构筑规则::搜索(文本, 非衍生 ? &*非衍生 : nullptr);
    for (size_t i = 0; i < 结果.size(); ++i) {
        列表视图::加入(world(), 结果[i], 牌克隆体::构筑池, int(i));
    }
}

void 自选卡::放大查看(const std::string& 名字) {
    if (背景::展示卡牌) {
        新建卡牌(world(), 名字, 牌克隆体::放大查看);
    }
}

// ---- starting the battle

void 自选卡::开始游戏() {
    if (正在出场 || !背景::展示卡牌) {
        return;
    }
    const int 下限 = 构筑规则::构筑下限(背景::构筑);
    const int 张数 = int(背景::构筑.size());
    // Levels without a deck skip the size check. Otherwise 37 cards against a minimum of 40 are
    // refused with 3 missing.
    if (!背景::当前无卡组关卡() && 张数 < 下限) {
        提示("一副套牌至少要有" + std::to_string(下限) + "张牌！还差" + std::to_string(下限 - 张数) + "张！");
        return;
    }
    if (联机::联机局 && !联机::已连接) {
        提示("请先创建或加入房间！");
        return;
    }
    if (战斗接口::联机中()) {
        // Online a press only reports the player ready. The exit begins later, when the 联机开始
        // handler set in start is called.
        联机::玩家准备();
        return;
    }
    正在出场 = true;
    start_sequence(出场());
}

void 自选卡::联机开始() {
    // Guards against a second call, which would run two exit sequences on the same position.
    if (!正在出场) {
        正在出场 = true;
        start_sequence(出场());
    }
}

eng::Sequence 自选卡::入场() {
    auto& p = object().transform.local_position;
    float c = 0;
    // Each frame covers a tenth of the way left, and c follows the same curve as a clock. It
    // passes 999 after 66 frames, when 15 units have shrunk to about 0.014; the line after the
    // loop removes that rest.
    while (std::ceil(c) < 1000) {
        p.x += (入场终点.x - p.x) / 10;
        p.y += (入场终点.y - p.y) / 10;
        c += (1000 - c) / 10;
        co_await eng::NextFrame{};
    }
    p = {入场终点.x, 入场终点.y, p.z};
}

eng::Sequence 自选卡::出场() {
    关闭弹窗();
    // An open search is undone first, so the cards that fly out are those of the full pool and not
    // the search results.
    if (auto* 框 = 活着(搜索框实例)) {
        框->destroy();
        清除卡池();
        建立卡池(std::vector<std::string>(当前可用牌));
    }
    co_await eng::NextFrame{};
    eng::ObjectRef 离开;
    if (eng::GameObject* o = world().find("离开按钮")) {
        离开 = o->ref();
        // Its behaviour and its collider stop; its picture stays to shrink away.
        for (const auto& c : o->components()) {
            c->enabled = c->is<eng::Renderer>();
        }
    }
    // Every card of the column flies, those far from the screen too: the ones above it fall through it.
    列表视图::全部出场(world(), 牌克隆体::构筑池);
    std::vector<eng::ObjectRef> 卡牌;
    for (牌克隆体* 牌 : 角色卡牌(world(), 牌克隆体::构筑池)) {
        // Held as references because the cards disappear during the flight; the loop below waits
        // until none is alive.
        卡牌.push_back(牌->object().ref());
    }
    auto& p = object().transform.local_position;
    const auto 到起点 = [&p] { return std::hypot(p.x - 入场起点.x, p.y - 入场起点.y); };
    for (;;) {
        // Movement stops within 0.1 of the start point while the exit test accepts 0.2, so the
        // easing, which never quite arrives, cannot hold up the scene change.
        if (到起点() > 0.1f) {
            p.x += (入场起点.x - p.x) / 10;
            p.y += (入场起点.y - p.y) / 10;
        }
        if (auto* o = 活着(离开)) {
            auto& s = o->transform.local_scale;
            s = s - s * 0.1f;
            // A button that starts at scale 1 gets here after 38 frames, since 0.9 to the power of
            // 38 is about 0.018. The loop waits for its destruction too.
            if (s.x <= 0.02f) {
                o->destroy();
            }
        }
        const bool 卡走了 = std::ranges::none_of(卡牌, [](const eng::ObjectRef& r) { return eng::alive(r); });
        if (到起点() <= 0.2f && 卡走了 && !eng::alive(离开)) {
            break;
        }
        co_await eng::NextFrame{};
    }
    world().load_scene("战斗");
}

void 自选卡::on_destroy() {
    if (auto* 框 = 活着(搜索框实例)) {
        框->destroy();
    }
    // The handlers live in shared list and online state and hold a pointer to this world, so they
    // are emptied before another scene can call them.
    列表视图::状态.构筑池加入 = {};
    列表视图::状态.切换ban = {};
    列表视图::状态.被禁 = {};
    列表视图::清空(牌克隆体::构筑池);
    联机::状态.联机开始 = {};
    联机::状态.刷新构筑 = {};
}

nlohmann::json 自选卡::导出() const {
    nlohmann::json 已存 = nlohmann::json::array();
    for (const auto& 项 : 已保存卡组::已保存) {
        已存.push_back({{"名", 项.名}, {"牌", 项.牌}});
    }
    nlohmann::json 按钮 = nlohmann::json::array();
    for (const auto& r : 按钮_) {
        // Buttons that were not created or are being destroyed are left out, so a position in this
        // array need not match 分类.
        if (const auto* o = 活着(r)) {
            const auto p = o->transform.position();
            按钮.push_back({p.x, p.y});
        }
    }
    return {{"视图模式", 视图模式},
            {"当前页", 当前页},
            {"构筑", 背景::构筑},
            {"当前可用牌", 当前可用牌},
            {"敌方构筑", 背景::敌方构筑},
            {"已保存", 已存},
            {"文本", 文本_},
            {"正在出场", 正在出场},
            {"按钮", 按钮},
            {"滚动位置", 滚动位置() ? nlohmann::json(*滚动位置()) : nlohmann::json()}};
}
