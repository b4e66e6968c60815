// 初始卡组图标.
#include "run/starter_deck_icon.h"

#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/card.h"
#include "run/starter_decks.h"

namespace {
// Makes the icon of a starter-deck slot and carries it through hover and press. Creation copies
// the slot's deck into the icon, and whether that copy is empty decides the picture, the colour
// and whether the pointer has any effect. Hovering creates preview cards at places worked out from
// the deck; leaving or choosing broadcasts the message that hides them. Choosing also stores the
// deck in the run and locks the icons through a message before the scene changes.
constexpr eng::Vec2 k图标尺寸{0.22f, 0.28f};
constexpr float k图标大小 = 7, k悬停图标大小 = 8;
constexpr eng::Color k空槽色{0.5f, 0.5f, 0.5f, 1};
} // namespace

初始卡组图标* 新建初始卡组图标(eng::World& 世界, int 位置) {
    eng::GameObject& o = 世界.create("初始卡组图标");
    o.transform.local_scale = {k图标大小, k图标大小, 1};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.sorting_layer = "UI";
    图.size = k图标尺寸;
    o.add<eng::BoxCollider>().size = k图标尺寸;
    auto& 图标 = o.add<初始卡组图标>();
    图标.位置 = 位置;
    图标.卡组 = 初始卡组::卡组(位置);
    图标.音效 = 音名::点击;
    图.set_picture(图标.是空槽() ? 图名::空初始卡组 : "初始卡组/" + std::to_string(位置));
    if (图标.是空槽()) {
        图.color = k空槽色;
    }
    // Five icons to a row, the second row above the first: slot 0 stands at (-4, 1), slot 7 at (0,
    // 3.5).
    o.transform.local_position = {float(位置 % 5) * 2 - 4, float(位置 / 5) * 2.5f + 1, 0};
    return &图标;
}

bool 初始卡组图标::是空槽() const {
    return 卡组.empty() || 卡组.front() == 初始卡组::空槽;
}

void 初始卡组图标::start() {
    音源 = 找音响(world());
    // Locking goes through the message, so the daily challenge, which broadcasts it too, also
    // stops the icons.
    MessageCenter::Subscribe(消息::初始卡组已选, 消息处理(*this, &初始卡组图标::选中初始卡组));
}

void 初始卡组图标::update() {
    const float 目标 = world().pointer_target() == &object() ? k悬停图标大小 : k图标大小;
    缓动::缩放趋近(object().transform.local_scale, 目标);
}

std::vector<eng::Vec3> 初始卡组图标::预览位置(const std::vector<std::string>& 卡组) {
    // Counts the columns first, to centre them. For A, A, B there are two: the A cards stand at x
    // 0.9 with y -1.8 and -2.2, B at x -0.9, and z runs -3, -2, -1. Only neighbours share a
    // column, so A, B, A takes three.
    int 种数 = 0;
    for (size_t i = 0; i < 卡组.size(); ++i) {
        种数 += i == 0 || 卡组[i] != 卡组[i - 1];
    }
    std::vector<eng::Vec3> 位置;
    int 列 = 0, 叠 = 0;
    for (size_t i = 0; i < 卡组.size(); ++i) {
        位置.push_back({(float(种数) * 0.5f - float(列) - 0.5f) * 1.8f, -0.4f * float(叠) - 1.8f,
                        -float(卡组.size() - i)});
        if (i + 1 < 卡组.size() && 卡组[i + 1] == 卡组[i]) {
            ++叠;
        } else {
            ++列;
            叠 = 0;
        }
    }
    return 位置;
}

void 初始卡组图标::on_pointer_enter() {
    if (是空槽()) {
        return;
    }
    音响播放(音源, 音效);
    const auto 位置们 = 预览位置(卡组);
    for (size_t i = 0; i < 卡组.size(); ++i) {
        if (牌克隆体* 牌 = 新建卡牌(world(), 卡组[i], 牌克隆体::初始预览)) {
            牌->角度 = 位置们[i];
        }
    }
}

void 初始卡组图标::on_pointer_exit() {
    MessageCenter::Broadcast(消息::隐藏初始卡组预览);
}

void 初始卡组图标::on_pointer_down() {
    if (!操作 || 是空槽()) {
        return;
    }
    音响播放(音源, 音效);
    背景::构筑 = 卡组;
    背景::本局.初始卡组 = 位置;
    MessageCenter::Broadcast(消息::初始卡组已选);
    MessageCenter::Broadcast(消息::隐藏初始卡组预览);
    战斗接口::转场到(world(), 下一场景);
}

void 初始卡组图标::选中初始卡组(const 消息数据&) {
    操作 = false;
}
