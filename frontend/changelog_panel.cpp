// 更新日志与待办事项.
#include "frontend/changelog_panel.h"

#include "core/picture_names.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/scene_basics.h"

#include <cmath>

namespace {

// Builds the settings' note from a template, a picture with two text columns, and animates it by
// its scale alone. update eases the scale towards a goal made of 展开比例, the pointer and 关闭x and
// 关闭y; a press only changes those two factors, and the note destroys itself once it is flat.
constexpr int k排序 = 60;

// The picture is 0.7 × 0.5 units; the columns sit inside its margins, in its own units.
void 加一栏(eng::GameObject& 父, const char* 名, float x, std::string_view 文本) {
    auto& o = 父.world().create(名, &父);
    // A hair nearer than the picture, in the parent's units, which the note's scale enlarges with
    // everything else.
    o.transform.local_position = {x, 0, -0.001f};
    auto& 标签 = o.add<eng::TextLabel>();
    标签.text = std::string(文本);
    标签.rect = {0.28f, 0.42f};
    标签.align = eng::TextAlign::TopLeft;
    标签.auto_size = true;
    标签.font_size = 标签.max_size = 0.17f;
    标签.min_size = 0.08f;
    标签.color = k纸上墨色;
    标签.sorting_layer = "UI";
    标签.order_in_layer = k排序 + 1;
}

void 更新日志模板(eng::GameObject& o) {
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::更新日志);
    图.size = {0.7f, 0.5f};
    图.sorting_layer = "UI";
    图.order_in_layer = k排序;
    o.add<eng::BoxCollider>().size = {0.7f, 0.5f};
    o.transform.local_position = {0, 0, -0.5f};
    加一栏(o, "更新日志", -0.145f, 更新日志文本());
    加一栏(o, "待办事项", 0.175f, 待办事项文本());
    o.add<更新日志与待办事项>();
}

// Rounding of .5 to the even neighbour, as the fold's end is decided.
bool 已压平(float y比例) {
    // A scale of 0.001 gives 0.5, which rounds to 0 and counts as flat; 0.002 gives 1 and does
    // not.
    return std::nearbyint(y比例 * 500) == 0;
}

} // namespace

std::string_view 更新日志文本() {
    return "<b>更新日志</b><br>"
           "<b>" PD_VERSION "</b>（当前版本）<br>"
           "· 试炼：爬塔地图，房间、事件、商店和BOSS<br>"
           "· 初始卡组的界面<br>"
           "· 联机对战与禁卡<br>"
           "· DIY卡牌编辑器<br>"
           "· 鼠标悬停的词条说明<br>"
           "<b>0.3</b>（12月24日）<br>"
           "· 自选卡：点卡牌组卡、卡组代码、保存卡组、费用曲线，1-1可以从标题直接开打<br>"
           "· 图鉴和它的搜索框；放大卡牌时会讲一段趣闻<br>"
           "· 新增卡牌：一叠散落的新牌，挑一张带走<br>"
           "· 长按放大卡牌；删除存档要按两次<br>"
           "· 虫洞守门员改为发现；铃铛又会从左边滑进来了<br>"
           "· 设置文件、卡牌文件和DIY卡牌坏了也不丢数据<br>"
           "<b>0.2</b>（12月23日）<br>"
           "· 法术、指向光标、手牌选择、战吼、亡语<br>"
           "· DIY卡牌的效果能真的生效了<br>"
           "· 卡牌文件里的每张牌都能打出来<br>"
           "<b>0.1</b>（12月22日）<br>"
           "· 标题、设置、新手教程、转场<br>"
           "· 第一场能打完的对战：电脑对手、魔弹、费用";
}

std::string_view 待办事项文本() {
    return "<b>待办事项</b><br>"
           "· 给每张牌画得更好看一点<br>"
           "· 少写一点bug（永远在路上）";
}

void 注册更新日志模板(eng::World& 世界) {
    世界.register_template("更新日志与代办事项", 更新日志模板);
}

void 更新日志与待办事项::start() {
    // Only one note stays open: a newcomer that finds another one not already being destroyed
    // removes itself.
    for (更新日志与待办事项* 别的 : world().find_all<更新日志与待办事项>()) {
        if (别的 != this && !别的->object().destroy_pending()) {
            object().destroy();
            return;
        }
    }
}

void 更新日志与待办事项::update() {
    auto& s = object().transform.local_scale;
    const float h = world().pointer_target() == &object() ? 1.f : 0.f;
    // Covers a tenth of the gap each frame. The goal is 14, or 15 under the pointer; after a press
    // it is 28 or 30 across and 0 in height, whatever the pointer does.
    s.x += (float(关闭x) * (展开比例 + h) - s.x) / 10;
    s.y += (float(关闭y) * (展开比例 + h) - s.y) / 10;
    // Tested after the step, so a note starting at height 0 is already at 1.4 here and survives
    // its first frame.
    if (已压平(s.y)) {
        object().destroy();
    }
}

void 更新日志与待办事项::on_pointer_down() {
    播放音效(world(), 音效);
    关闭x = 2;
    关闭y = 0;
}
