// 牌克隆体 in the lists outside the battle (roles 3, 4, 5, 6, 9, 11): where each places itself, the hover
// size, the shared scroll of the rows, the clicks with their refusals, the jelly bounce, the falling picks
// of the new-card screen and the fly-off that takes a card off its list.
#include "hand/card_list.h"

#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "battle/visibility.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/card.h"
#include "hand/card_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using 卡 = 牌克隆体;

void 提示(const std::string& 文本) {
    MessageCenter::Broadcast(消息::提示文字, 文本);
}

bool 滚动角色(int 阵营) {
    return 阵营 == 卡::图鉴 || 阵营 == 卡::卡组查看 || 阵营 == 卡::构筑池;
}

std::string 独一无二提示(const std::string& 名字) {
    return "「" + 名字 + "」带有独一无二，一副套牌只能携带1张！";
}

float 行目标(int ID) {
    return 列表视图::状态.瀑布偏移 - float(ID / 5) * 列表视图::行距;
}

// On screen now, or a row from the screen with its row's place there too: the second half keeps the
// cards that start at the bottom and glide down to rows far below from drawing a face on their way.
bool 近屏(eng::World& 世界, float y, float 半高, int ID, float 图高) {
    const float 半视 = 世界.camera().size;
    const float 边 = std::abs(y) - 半高;
    return 边 < 半视 ||
           (边 < 半视 + 列表视图::行距 && std::abs(行目标(ID)) < 半视 + 图高 + 2 * 列表视图::行距);
}

constexpr float k面高 = 6.25f; // a face's world height at scale 1

卡* 行的卡(const 列表视图::行& r) {
    const auto o = r.对象.lock();
    return o ? o->get<卡>() : nullptr;
}

// Trembling text draws from the game's random numbers every frame, on screen or not: such a card keeps its
// object, or a seeded run would draw differently after a list.
bool 颤字(const std::string& 名字) {
    return 背景::查技能(名字).find(抖动开) != std::string::npos;
}

// A card that is doing nothing but following its row: no armed second click, no bounce, no fly-off.
bool 闲着(const 卡& c, const 列表视图::行& r) {
    return c.阵营 == r.阵营 && c.被点击 && !c.果冻动画中 && !c.出场中 && !c.有抖动文字 &&
           !c.object().destroy_pending();
}

void 记数() {
    列表视图::状态.瀑布流数量 = int(列表视图::状态.行表.size());
}

// 当场: a card made as the scroll brings its row near is started now, face and all, as a card that had been
// there would be drawn this frame.
void 造卡(eng::World& 世界, 列表视图::行& r, bool 当场 = false) {
    if (卡* c = 新建卡牌(世界, r.名字, r.阵营)) {
        c->ID = r.ID;
        c->行键 = r.键;
        r.对象 = c->object().ref();
        if (当场) {
            世界.start_now(c->object());
            c->按可见取图();
        }
    }
}

} // namespace

void 列表视图::重置滚动() {
    状态.行表.clear();
    状态.瀑布流数量 = 0;
    状态.瀑布流速 = 0;
    状态.瀑布偏移 = 顶部偏移;
}

float 列表视图::滚动上限() {
    // Rounds up to whole rows of five. Eleven cards make 3 rows and a limit of 2 × 4.5 − 2.5 =
    // 6.5, which leaves the last row at y = −2.5. One row would give −2.5, so the top offset is
    // used instead.
    const int 行数 = (状态.瀑布流数量 + 4) / 5;
    return std::max(顶部偏移, float(行数 - 1) * 行距 - 2.5f);
}

void 列表视图::滚动一帧(eng::World& 世界) {
    auto& s = 状态;
    const long long 帧 = 世界.time().frame;
    if (s.瀑布滚动帧 == 帧) {
        return;
    }
    s.瀑布滚动帧 = 帧;
    // The floor keeps the divisions below finite when no game time passes in a frame.
    const float dt = std::max(float(世界.time().delta), 1e-6f);
    const auto& 输入 = 世界.input();
    if (const float a = 输入.wheel(); a != 0) {
        // A wheel step moves the rows at once and also adds speed, so they coast on after it.
        s.瀑布偏移 += -4 * a;
        s.瀑布流速 += -4 * a / dt;
    } else if (输入.button_held(0)) {
        const float 滑 = 背景::滑动;
        if (std::abs(滑) > 0.00001f) {
            s.瀑布偏移 -= 滑;
            s.瀑布流速 = -滑 / dt;
        } else {
            // Holding the pointer still clears the speed, so a release after a pause does not
            // fling the rows.
            s.瀑布流速 = 0;
        }
    } else {
        // The decay depends on elapsed time, not on the frame count: after half a second about
        // 5.5% of the speed is left, after a second 0.3%.
        s.瀑布流速 *= std::pow(0.003f, dt);
        if (std::abs(s.瀑布流速) < 0.05f) {
            s.瀑布流速 = 0;
        }
        s.瀑布偏移 += s.瀑布流速 * dt;
    }
    if (s.瀑布偏移 < 顶部偏移) {
        s.瀑布偏移 = 顶部偏移;
        s.瀑布流速 = 0;
    }
    // The limit is never below 顶部偏移, so this clamp cannot undo the one above. Both clear the speed
    // so that coasting does not keep pushing against an end.
    if (const float 上限 = 滚动上限(); s.瀑布偏移 > 上限) {
        s.瀑布偏移 = 上限;
        s.瀑布流速 = 0;
    }
}

float 列表视图::列x(int 阵营, int ID) {
    // The first column stands clear of the leave button in the top left corner, cost and all.
    return 阵营 == 卡::构筑池 ? float(ID % 5) * 2.7f - 4 : float(ID % 5) * 3 - 5.3f;
}

float 列表视图::初始缩放(int 阵营) {
    return 阵营 == 卡::构筑池 ? 0.4f : 0.6f;
}

// A pool or deck-view card enters the codex with its row, as the card of every row once did when it started.
void 列表视图::加入(eng::World& 世界, const std::string& 名字, int 阵营, int ID) {
    卡::登记图鉴(名字, 阵营);
    const float s = 初始缩放(阵营);
    行& r = 状态.行表.emplace_back();
    r.键 = 状态.下个键++;
    r.名字 = 名字;
    r.阵营 = 阵营;
    r.ID = ID;
    r.缩放 = {s, s, s};
    r.加入帧 = 世界.time().frame;
    记数();
    if (颤字(名字) || 近屏(世界, r.y, k面高 * s / 2, ID, k面高)) {
        造卡(世界, r);
    }
}

void 列表视图::清空(int 阵营) {
    std::erase_if(状态.行表, [阵营](const 行& r) {
        if (r.阵营 != 阵营) {
            return false;
        }
        if (const auto o = r.对象.lock()) {
            o->destroy();
        }
        return true;
    });
    记数();
}

void 列表视图::放下远行(int 阵营) {
    std::erase_if(状态.行表, [阵营](const 行& r) { return r.阵营 == 阵营 && r.对象.expired(); });
    记数();
}

// A row made this frame has a card that has not started: it goes without a flight, as that card would.
void 列表视图::全部出场(eng::World& 世界, int 阵营) {
    const long long 帧 = 世界.time().frame;
    std::erase_if(状态.行表, [&](行& r) {
        if (r.阵营 != 阵营) {
            return false;
        }
        if (卡* c = 行的卡(r)) {
            c->播放出场();
            return false;
        }
        if (r.加入帧 == 帧) {
            return true;
        }
        const auto 漂 = 卡::抽飞离(世界.random());
        r.飞离 = std::array{漂.x漂, 漂.y漂, 漂.旋};
        造卡(世界, r);
        return false;
    });
    记数();
}

void 列表视图::卡组全部飞离(eng::World& 世界) {
    for (行& r : 状态.行表) {
        卡* c = 行的卡(r);
        if (r.阵营 != 卡::卡组查看 || (c && c->阵营 != 卡::卡组查看)) {
            continue;
        }
        const auto 漂 = 卡::抽飞离(世界.random());
        if (c) {
            c->飞离列表(漂);
        } else {
            r.飞离 = std::array{漂.x漂, 漂.y漂, 漂.旋};
            造卡(世界, r);
        }
    }
}

std::vector<std::string> 列表视图::名单(int 阵营) {
    std::vector<const 行*> 留;
    for (const 行& r : 状态.行表) {
        const 卡* c = 行的卡(r);
        if (r.阵营 == 阵营 && (!c || (c->阵营 == 阵营 && !c->object().destroy_pending()))) {
            留.push_back(&r);
        }
    }
    std::ranges::stable_sort(留, {}, &行::ID);
    std::vector<std::string> 名字;
    for (const 行* r : 留) {
        名字.push_back(r->名字);
    }
    return 名字;
}

列表视图::行* 列表视图::找行(int 键) {
    const auto i = std::ranges::lower_bound(状态.行表, 键, {}, &行::键);
    return i != 状态.行表.end() && i->键 == 键 ? &*i : nullptr;
}

void 列表视图::对象离开(int 键, bool 放开) {
    行* r = 找行(键);
    if (!r) {
        return;
    }
    if (放开) {
        r->对象.reset();
        return;
    }
    状态.行表.erase(状态.行表.begin() + (r - 状态.行表.data()));
    记数();
}

// The cards follow their rows after this, in their own frames, so a card let go here leaves its row this
// frame's step to take; the calling card alone has already eased its size.
void 列表视图::行一帧(eng::World& 世界, const 卡& 调用者) {
    const long long 帧 = 世界.time().frame;
    if (状态.行帧 == 帧) {
        return;
    }
    状态.行帧 = 帧;
    滚动一帧(世界);
    const float 目标大小 = 0.6f;
    for (行& r : 状态.行表) {
        bool 放开 = false, 已缩放 = false;
        if (卡* c = 行的卡(r)) {
            const auto& t = c->object().transform;
            if (!闲着(*c, r) ||
                近屏(世界, t.local_position.y, c->图高() * t.local_scale.y / 2, r.ID, c->图高())) {
                continue;
            }
            r.y = t.local_position.y;
            r.就位 = c->瀑布已就位;
            r.缩放 = t.local_scale;
            已缩放 = c == &调用者;
            c->远离放开 = 放开 = true;
            c->object().destroy();
        }
        if (r.加入帧 < 帧) {
            // What the card's own frame would have done: its size and its glide to its row.
            if (!已缩放) {
                r.缩放 = 缓动::趋近(r.缩放, {目标大小, 目标大小, 目标大小}, 1.f / 15);
            }
            const float 目标 = 行目标(r.ID);
            if (!r.就位) {
                r.y = 缓动::趋近(r.y, 目标, 0.1f);
                r.就位 = std::abs(r.y - 目标) < 0.02f;
            }
            if (r.就位) {
                r.y = 目标;
            }
        }
        if (!放开 && 近屏(世界, r.y, k面高 * r.缩放.y / 2, r.ID, k面高)) {
            造卡(世界, r, true);
        }
    }
}

nlohmann::json 列表视图::导出(const eng::World& 世界) {
    nlohmann::json 卡牌 = nlohmann::json::array();
    const auto 加 = [&卡牌](const std::string& 名字, int 阵营, int ID, float x, float y) {
        卡牌.push_back({{"名字", 名字}, {"阵营", 阵营}, {"ID", ID}, {"位置", {x, y}}});
    };
    for (const 卡* c : 世界.find_all<卡>()) {
        if (c->是列表角色() && c->行键 < 0) {
            const auto& p = c->object().transform.local_position;
            加(c->名字, c->阵营, c->ID, p.x, p.y);
        }
    }
    for (const 行& r : 状态.行表) {
        if (const 卡* c = 行的卡(r)) {
            if (c->是列表角色()) {
                const auto& p = c->object().transform.local_position;
                加(c->名字, c->阵营, c->ID, p.x, p.y);
            }
        } else {
            加(r.名字, r.阵营, r.ID, 列x(r.阵营, r.ID), r.y);
        }
    }
    return {{"卡牌", 卡牌}, {"瀑布偏移", 状态.瀑布偏移}};
}

bool 牌克隆体::是列表角色() const {
    return 阵营 == 商店 || 阵营 == 新增 || 阵营 == 初始预览 || 滚动角色(阵营);
}

bool 牌克隆体::独一无二超限() const {
    return 背景::查技能(名字).find("独一无二") != std::string::npos &&
           std::ranges::find(背景::构筑, 名字) != 背景::构筑.end();
}

void 牌克隆体::列表设置() {
    auto& t = object().transform;
    const auto 缩放 = [&t](float s) { t.local_scale = {s, s, s}; };
    t.local_euler = {};
    // A list is read by its names: the player picks, buys and looks up cards without hovering each one.
    显示名字(true);
    if (阵营 == 商店) {
        缩放(0.5f);
        t.local_position = {float(ID % 4) * 2.4f - 0.4f, float(ID / 4) * 3.4f - 1.2f, 0};
        我是第几张牌 = world().random().range(1, 10);
        if (技能文字) {
            技能文字->text = "<sprite name=\"纸片\">×" + std::to_string(我是第几张牌);
            技能文字->auto_size = false;
            技能文字->font_size = 6;
        }
    } else if (阵营 == 新增) {
        设排序(ID * 2, ID * 2 + 1);
        音响播放(音源, 音效[0]);
        缩放(0.6f);
        t.local_position = {0, 7, float(-ID)};
        start_sequence(下落());
    } else if (阵营 == 初始预览) {
        MessageCenter::Subscribe(消息::隐藏初始卡组预览, 消息处理(*this, &牌克隆体::隐藏预览));
        缩放(0.4f);
        t.local_position = 角度;
        设排序层("UI");
        const int 序 = int(t.local_position.z) * 2;
        设排序(序, 序 + 1);
    } else {
        if (阵营 == 卡组查看) {
            设在选卡层(true);
            MessageCenter::Subscribe(消息::关闭卡组查看, 消息处理(*this, &牌克隆体::关闭卡组));
        }
        被点击 = true;
        我是第几张牌 = 0;
        按需取图 = true;
        const 列表视图::行* r = 列表视图::找行(行键);
        t.local_scale = r ? r->缩放 : eng::Vec3{1, 1, 1} * 列表视图::初始缩放(阵营);
        t.local_position = {列表视图::列x(阵营, ID), r ? r->y : -7, -202};
        瀑布已就位 = r && r->就位;
        if (r && r->飞离) {
            迟到飞离({(*r->飞离)[0], (*r->飞离)[1], (*r->飞离)[2]});
        }
    }
}

void 牌克隆体::on_destroy() {
    if (行键 >= 0) {
        列表视图::对象离开(行键, 远离放开);
    }
}

void 牌克隆体::列表每帧() {
    if (操作 && !果冻动画中 && 阵营 != 初始预览) {
        float 目标 = 0.5f + (滚动角色(阵营) ? 0.1f : 0) + (阵营 == 新增 ? 0.2f : 0);
        目标 += 可能悬停() && 碰到鼠标() ? 0.05f : 0;
        auto& s = object().transform.local_scale;
        s = 缓动::趋近(s, {目标, 目标, 目标}, 1.f / 15);
    }
    if (滚动角色(阵营) && !出场中) {
        列表视图::行一帧(world(), *this);
        跟随滚动();
    }
    if (阵营 == 构筑池 && world().input().key_down(eng::Key::B) && 可能悬停() && 碰到鼠标() &&
        列表视图::状态.切换ban) {
        列表视图::状态.切换ban(名字);
    }
    if (阵营 == 构筑池 && 禁卡印) {
        设可见(*禁卡印, 列表视图::状态.被禁 && 列表视图::状态.被禁(名字));
    }
}

void 牌克隆体::跟随滚动() {
    auto& p = object().transform.local_position;
    const float 目标 = 列表视图::状态.瀑布偏移 - float(ID / 5) * 列表视图::行距;
    // A new card eases up from below until it is within 0.02 of its row, then locks to it, so
    // later scrolling moves it without lag. ID 12 is in row 2, 9 units under the first.
    if (!瀑布已就位) {
        p.y = 缓动::趋近(p.y, 目标, 0.1f);
        瀑布已就位 = std::abs(p.y - 目标) < 0.02f;
    }
    if (瀑布已就位) {
        p.y = 目标;
    }
}

bool 牌克隆体::在可见带内() const {
    const float 半视 = world().camera().size;
    const float y = object().transform.local_position.y;
    const float 半高 = 图高_ * object().transform.local_scale.y / 2;
    if (出场中) {
        return std::abs(y) - 半高 < 半视 + 列表视图::行距;
    }
    return 近屏(world(), y, 半高, ID, 图高_);
}

// A face that scrolls away goes back to the picture budget; one that comes near is looked up again.
void 牌克隆体::按可见取图() {
    if (!SR) {
        return;
    }
    const bool 要 = 在可见带内();
    近屏_ = 要;
    if (要 && !SR->picture) {
        选择图片();
        if (SR->picture) {
            图高_ = SR->world_size().y;
        }
    } else if (!要 && SR->picture) {
        SR->picture = nullptr;
    }
}

void 牌克隆体::列表点击() {
    if (阵营 == 商店) {
        商店点击();
    } else if (阵营 == 新增) {
        if (独一无二超限()) {
            提示(独一无二提示(名字));
            return;
        }
        // 点击 ignores a card whose 操作 is false, so a second click during the shrink cannot add the
        // name again.
        操作 = false;
        音响播放(音源, 音效[1]);
        背景::构筑.push_back(名字);
        start_sequence(缩小消失());
    } else if (阵营 == 图鉴) {
        图鉴点击();
    } else if (阵营 == 卡组查看) {
        卡组查看点击();
    } else if (阵营 == 构筑池) {
        if (列表视图::状态.构筑池加入 && 列表视图::状态.构筑池加入(名字)) {
            音响播放(音源, 音效[1]);
            果冻弹跳();
        }
    }
}

void 牌克隆体::商店点击() {
    if (背景::纸片 < 我是第几张牌) {
        提示("你的<sprite name=\"纸片\">不够咯~");
    } else if (独一无二超限()) {
        提示(独一无二提示(名字));
    } else {
        操作 = false;
        音响播放(音源, 音效[5]);
        背景::构筑.push_back(名字);
        背景::纸片 -= 我是第几张牌;
        提示("还剩" + std::to_string(背景::纸片) + "片……");
        start_sequence(买下());
    }
}

void 牌克隆体::图鉴点击() {
    if (std::ranges::find(背景::DIY卡牌, 名字) == 背景::DIY卡牌.end()) {
        提示("若需要放大卡牌请右键点击或长按。");
    } else if (被点击) {
        被点击 = false;
        提示("再次点击以删除卡牌。");
        // Confirmation has to come within a second; after that the next click asks again.
        start_sequence(重新武装());
    } else {
        if (列表视图::状态.删除DIY卡牌) {
            列表视图::状态.删除DIY卡牌(名字);
        }
        离开列表();
    }
}

void 牌克隆体::卡组查看点击() {
    if (被点击) {
        被点击 = false;
        提示("再次点击以移除卡牌。");
        start_sequence(重新武装());
        return;
    }
    if (auto i = std::ranges::find(背景::构筑, 名字); i != 背景::构筑.end()) {
        // Removes one copy; further copies of the same name stay in the deck.
        背景::构筑.erase(i);
    }
    离开列表();
}

// Deleted or removed: the card stops whatever it was doing and flies off with a louder thud.
void 牌克隆体::离开列表() {
    // Comes before the fly-off starts, which it would otherwise stop as well; a pending 重新武装 ends
    // here too.
    stop_all_sequences();
    音响播放(音源, 音效[0], 2.5f);
    阵营 = 离开;
    出场中 = true;
    start_sequence(买下());
}

void 牌克隆体::关闭卡组(const 消息数据&) {
    if (阵营 == 卡组查看) {
        列表视图::卡组全部飞离(world());
    }
}

void 牌克隆体::飞离列表(飞离漂移 漂移, int 补步) {
    设排序(ID * 2, ID * 2 + 1);
    阵营 = 离开;
    出场中 = true;
    start_sequence(买下(漂移, 补步));
}

// Made after its list began to fly off: the step the others took then is taken now, so it stands where it
// would have.
void 牌克隆体::迟到飞离(飞离漂移 漂移) {
    if (阵营 == 卡组查看) {
        飞离列表(漂移, 1);
        return;
    }
    操作 = false;
    出场中 = true;
    start_sequence(买下(漂移, 1));
}

void 牌克隆体::隐藏预览(const 消息数据&) {
    if (阵营 == 初始预览) {
        object().destroy();
    }
}

// A second of simulation steps, so a recording or a script re-arms the card on the same step in a window and
// at every animation speed.
eng::Sequence 牌克隆体::重新武装() {
    co_await eng::Seconds{1};
    被点击 = true;
}

void 牌克隆体::播放出场() {
    if (出场中) {
        return;
    }
    操作 = false;
    出场中 = true;
    // A scrolling list's card off screen has let its face go, but would fly into view.
    if (!SR || (!SR->picture && !按需取图) || !SR->enabled) {
        object().destroy();
        return;
    }
    start_sequence(买下());
}

void 牌克隆体::果冻弹跳() {
    stop_sequence(果冻协程);
    if (果冻动画中) {
        // A bounce cut short leaves the card stretched. Its size is restored first because 果冻
        // takes the current scale as its base, and quick clicks would otherwise distort the card
        // for good.
        object().transform.local_scale = {果冻原大小_.x, 果冻原大小_.y, object().transform.local_scale.z};
    }
    果冻协程 = start_sequence(果冻());
}

eng::Sequence 牌克隆体::果冻() {
    auto& s = object().transform.local_scale;
    果冻原大小_ = {s.x, s.y};
    果冻动画中 = true;
    for (double t = 0; t < 0.5; t += world().time().delta) {
        // A fading wave, three swings in the half second. At its first peak, t = 1/24, k is about
        // 0.22: the card is 22% wider and 22% shorter.
        const float k = float(std::exp(-7 * t) * std::sin(12 * std::numbers::pi * t) * 0.3);
        s.x = 果冻原大小_.x * (1 + k);
        s.y = 果冻原大小_.y * (1 - k);
        co_await eng::NextFrame{};
    }
    s.x = 果冻原大小_.x;
    s.y = 果冻原大小_.y;
    果冻动画中 = false;
}

eng::Sequence 牌克隆体::下落() {
    auto& t = object().transform;
    auto& 随机 = world().random();
    t.local_euler.z = float(随机.range(-30, 30));
    // Adding 270° makes an untilted card move straight down.
    const float 弧 = (t.local_euler.z + 270) * std::numbers::pi_v<float> / 180;
    const eng::Vec2 方向{std::cos(弧), std::sin(弧)};
    float v = 随机.range(5.f, 7.f);
    // Losing a fifteenth of v each frame, the card travels about 1.4 times its starting speed in
    // all: 7 units for v = 5.
    while (std::floor(v * 1000) > 0) {
        v -= v / 15;
        // Along the card's own rotated axes: the direction is given in its frame, turned by its angle.
        const float z = t.local_euler.z * std::numbers::pi_v<float> / 180;
        const eng::Vec2 局部{方向.x * v / 10, 方向.y * v / 10};
        t.local_position.x += 局部.x * std::cos(z) - 局部.y * std::sin(z);
        t.local_position.y += 局部.x * std::sin(z) + 局部.y * std::cos(z);
        co_await eng::NextFrame{};
    }
}

eng::Sequence 牌克隆体::缩小消失() {
    auto& s = object().transform.local_scale;
    while (eng::round_half_even(s.x * 1000) != 0 && eng::round_half_even(s.y * 1000) != 0) {
        s = s - s * (1.f / 15);
        co_await eng::NextFrame{};
    }
    object().destroy();
}
