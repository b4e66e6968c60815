// 战报面板: the open state and its preference, the L key, the wheel, and the newest lines that fit the note.
#include "frontend/battle_log_panel.h"

#include "battle/battle_log.h"
#include "battle/outside_links.h"
#include "core/pref_keys.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/rich_text.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/scene_basics.h"
#include "frontend/sound.h"
#include "hand/battle_body.h"

#include <algorithm>

namespace {

// Between the top edge and the cost sun, left of the board.
constexpr eng::Vec2 k便签中心{-6.68f, 3.6f};
constexpr eng::Vec2 k便签尺寸{4.3f, 2.7f};
constexpr eng::Vec2 k文字框{3.95f, 2.1f};
constexpr float k字号 = 2.f;
constexpr eng::Vec2 k按钮位置{-6.15f, -0.62f};
constexpr eng::Vec2 k按钮尺寸{0.92f, 0.5f};
constexpr eng::Color k标题色{0.25f, 0.23f, 0.21f, 1}; // pencil grey, still 4.5:1 on the note's top strip

eng::TextLabel& 加字(eng::GameObject& 父, const char* 名, eng::Vec2 位置, float 字号) {
    eng::GameObject& o = 父.world().create(名, &父);
    o.transform.local_position = {位置.x, 位置.y, -0.01f};
    auto& 标签 = o.add<eng::TextLabel>();
    标签.font_size = 字号;
    标签.face = eng::FontFace::Body;
    标签.color = k纸上墨色;
    标签.sorting_layer = "UI";
    标签.order_in_layer = 11;
    return 标签;
}

eng::SpriteRenderer& 加纸(eng::GameObject& o, eng::Vec2 尺寸, int 次序) {
    auto& 纸 = o.add<eng::SpriteRenderer>();
    纸.set_picture(提示框图名(int(尺寸.x * 100), int(尺寸.y * 100)));
    纸.size = 尺寸;
    纸.sorting_layer = "UI";
    纸.order_in_layer = 次序;
    return 纸;
}

} // namespace

void 战报面板::start() {
    展开 = eng::App::exists() && eng::App::current().prefs().get_int(偏好键::战报展开, 0) == 1;
    if (便签) {
        便签->set_active(展开);
    }
}

void 战报面板::update() {
    处理输入();
    if (展开) {
        刷新文字();
    }
}

void 战报面板::处理输入() {
    const auto& 输入 = world().input();
    if ((输入.key_down(eng::Key::L) && !牌本体::正在打字()) || 按下按钮()) {
        切换();
    }
    const float 滚 = 输入.wheel();
    if (展开 && std::abs(滚) > 0.001f && 指针在便签上()) {
        const size_t 最多 = 战报::全部().empty() ? 0 : 战报::全部().size() - 1;
        翻回_ = 滚 > 0 ? std::min(翻回_ + 1, 最多) : 翻回_ - std::min<size_t>(翻回_, 1);
    }
}

void 战报面板::切换() {
    展开 = !展开;
    if (便签) {
        便签->set_active(展开);
    }
    播放音效(world(), 音名::点击);
    if (eng::App::exists()) {
        auto& 偏好 = eng::App::current().prefs();
        偏好.set_int(偏好键::战报展开, 展开 ? 1 : 0);
        偏好.save();
    }
}

// The battle's own pop-ups and a story conversation keep the press for themselves.
bool 战报面板::按下按钮() const {
    return 按钮 && world().input().button_down(0) && !牌本体::弹窗打开中 && !战斗接口::对话进行中 &&
           world().collider_at(world().pointer_world()) == 按钮;
}

bool 战报面板::指针在便签上() const {
    const eng::Vec2 p = world().pointer_world();
    return std::abs(p.x - k便签中心.x) <= k便签尺寸.x / 2 && std::abs(p.y - k便签中心.y) <= k便签尺寸.y / 2;
}

// The newest lines (before the paged-back ones) that fit the note once wrapped, oldest first.
void 战报面板::刷新文字() {
    const auto& 行们 = 战报::全部();
    // Compared whole: a full log keeps its size while its lines move on.
    if (!文字 || (行们 == 已示行_ && 翻回_ == 已示翻回_)) {
        return;
    }
    已示行_ = 行们;
    已示翻回_ = 翻回_ = std::min(翻回_, 行们.empty() ? 0 : 行们.size() - 1);
    if (行们.empty()) {
        文字->text = 空白文字;
        return;
    }
    const size_t 止 = 行们.size() - 翻回_;
    for (size_t n = std::min<size_t>(最多行数, 止); n > 0; --n) {
        std::string 文;
        for (size_t i = 止 - n; i < 止; ++i) {
            if (!文.empty()) {
                文 += '\n';
            }
            文 += eng::escape_rich_text(行们[i]);
        }
        文字->text = 文;
        if (n == 1 || 文字->preferred_height() <= k文字框.y) {
            return;
        }
    }
}

战报面板& 放置战报面板(eng::World& 世界) {
    eng::GameObject& 根 = 世界.create("战报");
    auto& 面板 = 根.add<战报面板>();

    eng::GameObject& 签 = 世界.create("战报面板", &根);
    签.transform.local_position = {k便签中心.x, k便签中心.y, 0};
    加纸(签, k便签尺寸, 10);
    auto& 题 = 加字(签, "标题", {-k文字框.x / 2, k便签尺寸.y / 2 - 0.22f}, 1.7f);
    题.align = eng::TextAlign::Left;
    题.text = 战报面板::便签标题;
    题.color = k标题色;
    auto& 文 = 加字(签, "文字", {0, -0.17f}, k字号);
    文.rect = k文字框;
    文.align = eng::TextAlign::BottomLeft;
    面板.便签 = &签;
    面板.文字 = &文;

    eng::GameObject& 钮 = 世界.create("战报按钮", &根);
    钮.transform.local_position = {k按钮位置.x, k按钮位置.y, 0};
    加纸(钮, k按钮尺寸, 10);
    auto& 碰撞 = 钮.add<eng::BoxCollider>();
    碰撞.size = k按钮尺寸;
    面板.按钮 = &碰撞;
    auto& 钮字 = 加字(钮, "文字", {0, 0.01f}, 2.3f);
    钮字.align = eng::TextAlign::Center;
    钮字.text = 战报面板::标题;
    return 面板;
}
