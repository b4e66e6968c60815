// 对话系统: the portraits, the bubble, typing, clicks, the skip and the end of the levels.
#include "frontend/dialogue_system.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/picture_names.h"
#include "core/pref_keys.h"
#include "core/sound_names.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "frontend/scene_basics.h"

#include <algorithm>
#include <cmath>

namespace {

// Plays one story section: start loads its entries, 显示对话 sets up the portraits and the bubble for
// one entry and starts the typing, and a click either completes the line or runs 前进 to the next
// entry. Fades, hops and fade-outs are separate sequences, kept in maps by portrait so that a
// later one can stop an earlier one. 正在隐藏 holds the portraits on their way out, which the other
// steps leave alone. 结束对话 is the common exit for the last entry, the skip button and a held
// Escape.
constexpr const char* k对话文件 = "对话文件";
constexpr eng::Color k说话者色{1, 1, 1, 1}, k沉默者色{0.5f, 0.5f, 0.5f, 1};
// Easing comes near a colour without quite reaching it, so a channel within 0.02 counts as
// arrived.
constexpr float k颜色容差 = 0.02f;

bool 立绘颜色已到(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) <= k颜色容差 && std::abs(a.g - b.g) <= k颜色容差 &&
           std::abs(a.b - b.b) <= k颜色容差 && std::abs(a.a - b.a) <= k颜色容差;
}

eng::Color 立绘颜色趋近(eng::Color c, eng::Color 目标, float 分数) {
    return {趋近(c.r, 目标.r, 分数), 趋近(c.g, 目标.g, 分数), 趋近(c.b, 目标.b, 分数),
            趋近(c.a, 目标.a, 分数)};
}

// The bytes of the next typed step from i: one character, or a whole rich-text tag, which shows nothing
// on its own and so is never waited on.
size_t 下一步长度(std::string_view 文, size_t i) {
    if (文[i] == '<') {
        // For "<b>" this gives 3. A "<" that is never closed falls through and is typed like any
        // other character.
        if (const size_t 闭 = 文.find('>', i); 闭 != std::string_view::npos) {
            return 闭 + 1 - i;
        }
    }
    // Steps over a whole UTF-8 character, so the label never shows half of one; "字" gives 3.
    size_t j = i;
    eng::next_code_point(文, j);
    return j - i;
}

bool 立绘显示中(const eng::GameObject* o) {
    return o && !o->destroy_pending() && o->active_self();
}

对话系统* 找对话系统(eng::World& 世界) {
    const auto 全部 = 世界.find_all<对话系统>();
    return 全部.empty() ? nullptr : 全部.front();
}

} // namespace

// ---- start and end

void 对话系统::start() {
    音源_ = 音响(world());
    if (eng::App::exists()) {
        // Captures the world and looks the component up at dump time, because the component goes
        // away with its scene while the section stays registered.
        eng::App::current().add_dump_section("对话", [w = &world()]() -> nlohmann::json {
            const 对话系统* 系 = 找对话系统(*w);
            return 系 ? 系->导出() : nlohmann::json();
        });
    }
    if (气泡物体) {
        气泡物体->set_active(false);
    }
    if (战斗接口::请求段落名.empty()) {
        eng::log_warning("没有请求的对话段落，直接关闭");
        结束对话();
        return;
    }
    段落 = 战斗接口::请求段落名;
    解析文本(段落);
    // The request is used up here, after 段落 has its own copy, so the next opening does not replay
    // it.
    战斗接口::请求段落名.clear();
    if (对话列表.empty()) {
        // Without the file nothing tells that the levels are over, and at 1-1 they have only begun: a
        // missing opening there is a missing section, not the end (and not an endless round of endings).
        const bool 关卡结束 = 背景::关卡模式 && 段落.ends_with("开头") && 背景::进度 != 101 &&
                              world().resources().text(k对话文件).bytes.has_value();
        // One failed condition is enough, such as a section name that does not end in "开头": the
        // conversation then just closes.
        if (!关卡结束) {
            eng::log_warning("没有找到段落：" + 段落);
            结束对话();
            return;
        }
        // False means the deck builder is already being loaded, so nothing may be shown here.
        if (!打开通关对话()) {
            return;
        }
    }
    // Set before the first entry, since update ignores all input and 导出 gives null without it.
    战斗接口::对话进行中 = true;
    显示对话(0);
}

// The levels are done: every card unlocked and the progress back at 1-1 are stored before a word of the
// closing talk, so no skip or quit can lose them.
bool 对话系统::打开通关对话() {
    if (eng::App::exists()) {
        auto& 偏好 = eng::App::current().prefs();
        偏好.set_int(偏好键::全卡解锁, 1);
        偏好.set_int(偏好键::进度, 101);
        偏好.save();
    }
    背景::进度 = 101;
    段落 = 通关段落;
    解析文本(段落);
    if (对话列表.empty()) {
        eng::log_warning(std::string("没有找到段落：") + 通关段落);
        world().load_scene("自选卡");
        return false;
    }
    // Set only once the closing talk has entries; 结束对话 reads it to load the deck builder instead
    // of closing this scene.
    通关对话 = true;
    return true;
}

void 对话系统::解析文本(const std::string& 段落名) {
    // Cleared first, so a missing file leaves an empty list, which start takes for a missing
    // section.
    对话列表.clear();
    const auto 文件 = world().resources().text(k对话文件);
    if (!文件.bytes) {
        eng::log_warning("找不到对话文件");
        return;
    }
    对话列表 = 对话文本::读取段落(*文件.bytes, 段落名);
}

void 对话系统::结束对话() {
    战斗接口::对话进行中 = false;
    if (通关对话) {
        world().load_scene("自选卡");
        return;
    }
    // Stopped before the portraits are destroyed, because the fades and hops hold plain pointers
    // to them.
    stop_all_sequences();
    立绘动画_.clear();
    跳跃动画_.clear();
    正在隐藏.clear();
    for (auto& [名, 引用] : 立绘字典) {
        if (const auto o = 引用.lock()) {
            o->destroy();
        }
    }
    立绘字典.clear();
    正在打字 = false;
    if (气泡物体) {
        气泡物体->set_active(false);
    }
    const auto 打开的 = world().open_scenes();
    if (std::ranges::find(打开的, std::string(场景名)) != 打开的.end()) {
        world().unload_scene(场景名);
    }
}

// ---- input

void 对话系统::update() {
    if (!战斗接口::对话进行中) {
        return;
    }
    if (完句标记) {
        // Shown for the first 0.5 s of every 0.8 s once the line is complete: at 1.0 s the
        // remainder is 0.2 and it shows, at 1.4 s it is 0.6 and it hides.
        完句标记->enabled = !正在打字 && std::fmod(world().time().time, 0.8) < 0.5;
    }
    const auto& 输入 = world().input();
    // Tested before the general click, so a press on the button does not also finish a line or
    // move on.
    const bool 按跳过 = 输入.button_down(0) && 跳过按钮 && world().pointer_target() == 跳过按钮;
    if (按跳过) {
        结束对话();
        return;
    }
    处理跳过();
    const bool 前进键 = 输入.button_down(0) || 输入.key_down(eng::Key::Return);
    // 处理跳过 may just have ended the conversation, so the flag is read again. While 前进 waits for a
    // portrait to leave, clicks are dropped; otherwise a second one would pass over an entry.
    if (战斗接口::对话进行中 && 前进键 && !前进_.running()) {
        点击();
    }
}

void 对话系统::处理跳过() {
    const auto& 输入 = world().input();
    if (!输入.key_held(eng::Key::Escape)) {
        按住Esc起_ = -1;
        return;
    }
    const double 现在 = world().time().time;
    // -1 means the key is not held. Pressed at 12.0 s and kept down, it ends the conversation at
    // the first update from 12.5 s on; letting go starts the count afresh.
    if (按住Esc起_ < 0) {
        按住Esc起_ = 现在;
    }
    if (现在 - 按住Esc起_ >= 跳过按住秒数) {
        按住Esc起_ = -1;
        结束对话();
    }
}

void 对话系统::点击() {
    if (音源_ && !结束一句音效.empty()) {
        音源_->play_one_shot(结束一句音效);
    }
    if (正在打字) {
        // The first click only completes the line: typing stops and the whole text replaces the
        // part shown so far. The next click moves on.
        stop_sequence(打字_);
        if (气泡文字) {
            气泡文字->text = 对话列表[size_t(当前索引)].内容;
        }
        正在打字 = false;
        return;
    }
    前进_ = start_sequence(前进());
}

eng::Sequence 对话系统::前进() {
    const std::string 说话者 = 对话列表[size_t(当前索引)].说话者;
    // Looks only at later entries. With the speakers A, B, A, the first A stays on stage because A
    // speaks again, while B fades out after the second entry.
    const bool 还会说 = std::any_of(对话列表.begin() + 当前索引 + 1, 对话列表.end(),
                                    [&](const 对话条目& 条) { return 条.说话者 == 说话者; });
    eng::GameObject* 图 = 立绘(说话者);
    if (!还会说 && 立绘显示中(图) && !正在隐藏.contains(图)) {
        // 淡出 destroys the portrait during this wait, so it is watched through a reference. The
        // wait is also capped at 隐藏最长等待, so a stuck fade cannot hold up the conversation.
        const eng::ObjectRef 引用 = 图->ref();
        隐藏立绘(图);
        const double 起 = world().time().time;
        while (立绘显示中(引用.lock().get()) && world().time().time - 起 < 隐藏最长等待) {
            co_await eng::NextFrame{};
        }
    }
    if (当前索引 + 1 < int(对话列表.size())) {
        // Raised before the call, because 逐字显示 reads its entry from 当前索引.
        显示对话(++当前索引);
    } else {
        结束对话();
    }
}

// ---- one entry

void 对话系统::显示对话(int 索引) {
    const 对话条目& 条 = 对话列表[size_t(索引)];
    if (!立绘(条.说话者)) {
        创建立绘(条.说话者);
    }
    // The first entry has no one before it, so its speaker does not hop.
    const bool 换人 = 索引 > 0 && 对话列表[size_t(索引 - 1)].说话者 != 条.说话者;
    const eng::Vec3 说话锚 = 屏幕百分比转世界坐标(条.在左边 ? 左侧立绘位置 : 右侧立绘位置);
    const eng::Vec3 对面锚 = 屏幕百分比转世界坐标(条.在左边 ? 右侧立绘位置 : 左侧立绘位置);
    for (const auto& [名, 引用] : 立绘字典) {
        eng::GameObject* o = 引用.lock().get();
        if (!o || 正在隐藏.contains(o)) {
            continue;
        }
        auto* 图 = o->get<eng::SpriteRenderer>();
        if (名 == 条.说话者) {
            移到(o, 说话锚);
            图->order_in_layer = 说话者排序;
            // This also activates a newly created portrait, so the hop check after the loop
            // already finds it showing.
            设置立绘颜色(o, k说话者色);
        } else if (立绘显示中(o)) {
            移到(o, 对面锚);
            图->order_in_layer = 沉默者排序;
            设置立绘颜色(o, k沉默者色);
        }
    }
    if (eng::GameObject* 说 = 立绘(条.说话者); 换人 && 立绘显示中(说)) {
        const eng::Vec3 起点 = 说->transform.local_position;
        if (const auto it = 跳跃动画_.find(说); it != 跳跃动画_.end()) {
            stop_sequence(it->second.序列);
        }
        跳跃动画_[说] = {start_sequence(跳(说)), 起点};
    }
    放置气泡(条.在左边);
    // The old typing must end first, or two sequences would append to the same label.
    stop_sequence(打字_);
    打字_ = start_sequence(逐字显示());
}

void 对话系统::放置气泡(bool 在左边) {
    if (!气泡物体) {
        return;
    }
    气泡物体->transform.local_position = 屏幕百分比转世界坐标(在左边 ? 左侧气泡位置 : 右侧气泡位置);
    if (auto* 图 = 气泡物体->get<eng::SpriteRenderer>(); 图 && 图->picture) {
        // Scales the picture to the wanted height: one 2 units high gets 3 / 2 = 1.5. On the right
        // the x scale is -1.5, which mirrors the bubble towards its speaker.
        const float c = 目标气泡高度 / 图->world_size().y;
        气泡物体->transform.local_scale = {在左边 ? c : -c, c, 1};
        图->sorting_layer = 立绘图层;
        图->order_in_layer = 气泡排序;
    }
    if (气泡文字) {
        气泡文字->sorting_layer = 立绘图层;
        气泡文字->order_in_layer = 气泡排序 + 1;
        if (气泡文字->object().parent() == 气泡物体) {
            气泡文字->object().transform.local_position = {};
            // Undoes the bubble's mirror, and only a mirror that happened: a bubble without a picture
            // stays as it is.
            气泡文字->object().transform.local_scale.x = 气泡物体->transform.local_scale.x < 0 ? -1 : 1;
        }
        // 逐字显示 appends to this text, so it has to start empty.
        气泡文字->text.clear();
    }
    气泡物体->set_active(true);
}

eng::Sequence 对话系统::逐字显示() {
    正在打字 = true;
    // A copy, so the text stays valid across the waits whatever happens to the list.
    const 对话条目 条 = 对话列表[size_t(当前索引)];
    std::string 声音 = "说话音效/" + 条.说话者;
    // A speaker without a sound of their own gets the default voice; if that is missing too, the
    // line is typed silently.
    if (!world().resources().sound(声音)) {
        声音 = 默认说话音效;
    }
    const bool 有声 = 音源_ && !声音.empty() && world().resources().sound(声音);
    for (size_t i = 0; i < 条.内容.size();) {
        const size_t n = 下一步长度(条.内容, i);
        // "<b>好</b>" takes three steps of 3, 3 and 4 bytes, and only the middle one sounds and
        // waits. A lone "<" does not end in ">" and so counts as a character.
        const bool 是标签 = 条.内容[i] == '<' && 条.内容[i + n - 1] == '>';
        if (气泡文字) {
            气泡文字->text += 条.内容.substr(i, n);
        }
        i += n;
        if (!是标签) {
            if (有声) {
                音源_->play_one_shot(声音, 0.5f);
            }
            co_await eng::Seconds{打字间隔};
        }
    }
    正在打字 = false;
}

// ---- portraits

eng::GameObject* 对话系统::立绘(const std::string& 角色名) const {
    // Null for a name never seen as well as for a portrait gone or about to go, so the caller can
    // simply create a new one.
    const auto it = 立绘字典.find(角色名);
    eng::GameObject* o = it == 立绘字典.end() ? nullptr : it->second.lock().get();
    return o && !o->destroy_pending() ? o : nullptr;
}

eng::GameObject* 对话系统::创建立绘(const std::string& 角色名) {
    auto& o = world().create("立绘_" + 角色名, &object());
    auto& 图 = o.add<eng::SpriteRenderer>();
    // Without a picture the object is still made and registered, so the conversation runs on with
    // an empty portrait.
    if (!图.set_picture("立绘/" + 角色名)) {
        eng::log_warning("找不到立绘：" + 角色名);
    } else {
        const float c = 目标立绘高度 / 图.world_size().y;
        o.transform.local_scale = {c, c, 1};
    }
    图.sorting_layer = 立绘图层;
    // Starts transparent and inactive; 设置立绘颜色 switches it on and fades it in.
    图.color = {1, 1, 1, 0};
    o.set_active(false);
    立绘字典[角色名] = o.ref();
    return &o;
}

void 对话系统::设置立绘颜色(eng::GameObject* 立绘, eng::Color 目标) {
    if (!立绘 || 正在隐藏.contains(立绘)) {
        return;
    }
    auto* 图 = 立绘->get<eng::SpriteRenderer>();
    if (!立绘->active_self()) {
        立绘->set_active(true);
        // Takes the goal's red, green and blue at once, so that only the alpha fades in.
        图->color = {目标.r, 目标.g, 目标.b, 0};
    }
    if (立绘颜色已到(图->color, 目标)) {
        return;
    }
    if (const auto it = 立绘动画_.find(立绘); it != 立绘动画_.end()) {
        stop_sequence(it->second);
    }
    立绘动画_[立绘] = start_sequence(渐变(立绘, 目标));
}

eng::Sequence 对话系统::渐变(eng::GameObject* 立绘, eng::Color 目标) {
    auto* 图 = 立绘->get<eng::SpriteRenderer>();
    while (!立绘颜色已到(图->color, 目标)) {
        // 渐变速度 divides the step: 6 gives a sixth, and a larger value makes the fade slower.
        图->color = 立绘颜色趋近(图->color, 目标, 1 / 渐变速度);
        co_await eng::NextFrame{};
    }
    图->color = 目标;
}

eng::Sequence 对话系统::跳(eng::GameObject* 立绘) {
    const eng::Vec3 p = 立绘->transform.local_position;
    const double T = 跳跃单程时间;
    for (int 程 = 0; 程 < 2; ++程) {
        const double 起 = world().time().time;
        for (double t = 0; t < T; t = world().time().time - 起) {
            const double u = t / T;
            // Rises quickly and slows towards the top, then falls the same way in reverse. Halfway
            // through either leg the height is 0.75 of 跳跃高度, or 0.225 units at 0.3.
            const double 高 = 程 == 0 ? 1 - (1 - u) * (1 - u) : 1 - u * u;
            立绘->transform.local_position = {p.x, p.y + 跳跃高度 * float(高), p.z};
            co_await eng::NextFrame{};
        }
    }
    立绘->transform.local_position = p;
    跳跃动画_.erase(立绘);
}

void 对话系统::停止动画(eng::GameObject* 立绘) {
    if (const auto it = 立绘动画_.find(立绘); it != 立绘动画_.end()) {
        stop_sequence(it->second);
        立绘动画_.erase(it);
    }
    if (const auto it = 跳跃动画_.find(立绘); it != 跳跃动画_.end()) {
        stop_sequence(it->second.序列);
        // A hop cut short would leave the portrait in the air, so it goes back to where the hop
        // began.
        立绘->transform.local_position = it->second.起点;
        跳跃动画_.erase(it);
    }
}

// A portrait already hopping where it should stand keeps hopping; one sent elsewhere lands there at once.
void 对话系统::移到(eng::GameObject* 立绘, eng::Vec3 位置) {
    if (const auto it = 跳跃动画_.find(立绘); it != 跳跃动画_.end()) {
        if (it->second.起点 == 位置) {
            return;
        }
        stop_sequence(it->second.序列);
        跳跃动画_.erase(it);
    }
    立绘->transform.local_position = 位置;
}

void 对话系统::隐藏立绘(eng::GameObject* 立绘) {
    if (!立绘显示中(立绘) || 正在隐藏.contains(立绘)) {
        return;
    }
    // Marked first, so that 设置立绘颜色 and 显示对话 leave it alone from here on. The running fade is
    // stopped before 淡出 takes its place in the same map.
    正在隐藏.insert(立绘);
    停止动画(立绘);
    立绘动画_[立绘] = start_sequence(淡出(立绘));
}

eng::Sequence 对话系统::淡出(eng::GameObject* 立绘) {
    auto* 图 = 立绘->get<eng::SpriteRenderer>();
    while (图->color.a > k颜色容差) {
        图->color.a = 趋近(图->color.a, 0, 1 / 渐变速度);
        co_await eng::NextFrame{};
    }
    // Searches by object, as the sequence does not know the name. All three containers let go of
    // the portrait before it is destroyed, so none keeps a dead pointer.
    std::erase_if(立绘字典, [立绘](const auto& 项) { return 项.second.lock().get() == 立绘; });
    正在隐藏.erase(立绘);
    立绘动画_.erase(立绘);
    立绘->destroy();
}

eng::Vec3 对话系统::屏幕百分比转世界坐标(eng::Vec2 比例) const {
    const eng::Camera& 镜头 = world().camera();
    const float 高 = 2 * 镜头.size, 宽 = 高 * eng::Camera::kAspect;
    // {0.5, 0.5} is the camera's centre. With the camera at the origin and size 5, a y of 0.2
    // gives (0.2 - 0.5) * 10 = -3, so larger values lie higher.
    return {镜头.position.x + (比例.x - 0.5f) * 宽, 镜头.position.y + (比例.y - 0.5f) * 高, 0};
}

nlohmann::json 对话系统::导出() const {
    // An empty list has no current entry to read the speaker from.
    if (!战斗接口::对话进行中 || 对话列表.empty()) {
        return nullptr;
    }
    return {{"段落", 段落},
            {"当前索引", 当前索引},
            {"条目数", 对话列表.size()},
            {"说话者", 对话列表[size_t(当前索引)].说话者},
            {"正在打字", 正在打字},
            {"可见文字", 气泡文字 ? 气泡文字->text : ""}};
}

// ---- the scene

namespace {

constexpr int k对话画布层次 = 5;

void 搭建对话场景(eng::World& 世界) {
    auto& o = 世界.create(对话系统::场景名);
    auto& 系 = o.add<对话系统>();
    // The portraits and the bubble stand in front of whatever the conversation opened over.
    系.立绘图层 = "UI";
    // Drawing order from back to front: silent portraits 50, the speaker 100, the bubble 200, its
    // text 201 and the mark 202.
    系.沉默者排序 = 50;
    系.默认说话音效 = 音名::说话;
    系.结束一句音效 = 音名::点击;

    auto& 泡 = 世界.create("气泡", &o);
    泡.add<eng::SpriteRenderer>().set_picture(图名::气泡);
    auto& 字物 = 世界.create("气泡文字", &泡);
    auto& 字 = 字物.add<eng::TextLabel>();
    字.font_size = 背景::正文字号(3.2f);
    字.rect = {5, 2};
    字.align = eng::TextAlign::Center;
    字.color = k纸上墨色;
    // A child of the text, so it moves with the bubble and stays on the right, since the text
    // undoes the bubble's mirroring.
    auto& 标物 = 世界.create("完句标记", &字物);
    标物.transform.local_position = {2.2f, -0.55f, 0};
    auto& 标 = 标物.add<eng::TextLabel>();
    标.text = "▼";
    标.font_size = 2.4f;
    标.align = eng::TextAlign::Center;
    标.color = 字.color;
    标.sorting_layer = 系.立绘图层;
    标.order_in_layer = 系.气泡排序 + 2;
    系.气泡物体 = &泡;
    系.气泡文字 = &字;
    系.完句标记 = &标;

    auto& 层 = 世界.create("对话画布", &o);
    层.add<eng::Canvas>().order = k对话画布层次;
    auto& 跳 = 世界.create("跳过按钮", &层);
    跳.transform.local_position = {8.1f, 4.6f, 0};
    auto& 跳字 = 跳.add<eng::TextLabel>();
    跳字.text = "跳过 ▶▶";
    跳字.font_size = 2.6f;
    跳字.align = eng::TextAlign::Center;
    跳字.color = {0.16f, 0.14f, 0.12f, 1};
    跳字.order_in_layer = 1;
    // Gives the label an area the pointer can hit; update compares the pointer's target with this
    // object.
    跳.add<eng::BoxCollider>().size = {1.3f, 0.45f};
    // A slip of paper under it, so that it reads over the desk as well as over a light backdrop.
    auto& 底 = 世界.create("底", &跳).add<eng::SpriteRenderer>();
    底.set_picture(图名::底色);
    底.size = {1.4f, 0.5f};
    底.color = {0.98f, 0.96f, 0.9f, 0.92f};
    底.object().transform.local_position = {0, 0, 0.01f};
    系.跳过按钮 = &跳;
}

} // namespace

void 注册对话场景(eng::World& 世界) {
    世界.register_scene(对话系统::场景名, 搭建对话场景);
}
