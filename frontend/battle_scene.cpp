// 战斗场景: the desk, the objects every screen has ("音响", "画布", "置顶文字", the toast display) and the
// battle body; the templates of cards, units, cells, heroes and keyword icons; the curtain, the tutorial and
// the tooltip that the battle reaches through 战斗接口.
#include "frontend/battle_scene.h"

#include "battle/bell.h"
#include "battle/board_cell.h"
#include "battle/cost_display.h"
#include "battle/hero.h"
#include "battle/keyword_icon.h"
#include "battle/outside_links.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "battle/visibility.h"
#include "core/background.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_log_panel.h"
#include "frontend/bell_look.h"
#include "frontend/camera.h"
#include "frontend/playable_mark.h"
#include "frontend/result_banner.h"
#include "frontend/rise_fall_mark.h"
#include "frontend/scene_basics.h"
#include "frontend/sound.h"
#include "frontend/tooltip.h"
#include "frontend/transition.h"
#include "frontend/turn_banner.h"
#include "frontend/tutorial.h"
#include "frontend/unit_paper.h"
#include "frontend/view_button.h"
#include "hand/battle_body.h"
#include "hand/card.h"

namespace {

eng::TextLabel& 加标签(eng::GameObject& 父, const char* 名, eng::Vec2 位置, float 字号, eng::FontFace 字体) {
    eng::GameObject& o = 父.world().create(名, &父);
    o.transform.local_position = {位置.x, 位置.y, -0.01f};
    auto& 标签 = o.add<eng::TextLabel>();
    标签.font_size = 字号;
    标签.align = eng::TextAlign::Center;
    标签.color = k纸上墨色;
    标签.face = 字体;
    return 标签;
}

// Every number of the battle: its 7s crossed, as the Title face's 1 and 7 are alike at small sizes.
eng::TextLabel& 加数字(eng::GameObject& 父, const char* 名, eng::Vec2 位置, float 字号) {
    auto& 标签 = 加标签(父, 名, 位置, 字号, eng::FontFace::Title);
    标签.crossed_sevens = true;
    return 标签;
}

// A DIY card's own picture, in front of the face and under its text; hidden until the card has one.
eng::SpriteRenderer& 加自绘图(eng::GameObject& 父, const eng::SpriteRenderer& 面, eng::Vec2 心,
                              eng::Vec2 尺寸) {
    eng::GameObject& o = 父.world().create("自绘图", &父);
    o.transform.local_position = {心.x, 心.y, -0.005f};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.sorting_layer = 面.sorting_layer;
    图.order_in_layer = 面.order_in_layer;
    图.size = 尺寸;
    设可见(图, false);
    return 图;
}

eng::Canvas& 加画布(eng::GameObject& 父, const char* 名, const char* 层) {
    auto& 画布 = 父.world().create(名, &父).add<eng::Canvas>();
    画布.screen_space = false;
    画布.sorting_layer = 层;
    return 画布;
}

// The ▲ / ▼ at the upper right of a number, in its own drawing order just above it.
void 加升降标(eng::TextLabel& 数, float 半径, bool 红为升 = false) {
    auto& 标 = 数.world().create("升降", &数.object()).add<eng::SpriteRenderer>();
    标.object().transform.local_position = {半径 * 0.85f, 半径 * 0.75f, -0.01f};
    标.size = {半径 * 0.7f, 半径 * 0.7f};
    标.enabled = false;
    auto& 记 = 数.object().add<升降标记>();
    记.数 = &数;
    记.标 = &标;
    记.红为升 = 红为升;
}

// A unit's number on its light disc. The disc hangs under the label, so that it shows and hides with it.
eng::TextLabel& 加数值(eng::GameObject& 层, const char* 名, eng::Vec2 位置, const char* 底图) {
    auto& 标签 = 加数字(层, 名, 位置, 单位布局::数字字号);
    auto& 底 = 层.world().create("底", &标签.object()).add<eng::SpriteRenderer>();
    底.set_picture(底图);
    底.size = {2 * 单位布局::数字圆半径, 2 * 单位布局::数字圆半径};
    底.object().transform.local_position = {0, 0.04f, 0.005f};
    加升降标(标签, 单位布局::数字圆半径);
    return 标签;
}

// Shown at scale 0.4 on the board; the entrance flips it in from edge-on.
void 单位模板(eng::GameObject& o) {
    o.transform.local_scale = {0.5f, 0.5f, 0.5f};
    o.transform.local_euler = {0, 90, 0};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.sorting_layer = "单位";
    图.size = {4.2f, 5.6f};
    o.add<eng::BoxCollider>().size = 图.size;
    auto& 单 = o.add<单位>();
    单.音效 = {音名::移动, 音名::受击, 音名::近战, 音名::数字[0], 音名::数字[1]};
    // The rules take the first child for the number layer, so it comes first.
    auto& 数值 = 加画布(o, "数值", "单位");
    单.攻击力文字 = &加数值(数值.object(), "攻", 单位布局::攻击力, 图名::攻击力底);
    单.血量文字 = &加数值(数值.object(), "血", 单位布局::血量, 图名::血量底);
    单.自绘图 = &加自绘图(o, 图, {0, 0}, 单位布局::图框尺寸);
    eng::GameObject& 纸 = o.world().create("纸", &o);
    纸.transform.local_position.z = 0.01f;
    auto& 纸图 = 纸.add<eng::SpriteRenderer>();
    纸图.set_picture(图名::敌方单位纸);
    纸图.size = 图.size;
    纸图.enabled = false;
    o.add<单位纸面>().纸 = &纸图;
    auto& 粒子 = o.world().create("Particle System", &o).add<eng::ParticleBurst>();
    粒子.sorting_layer = "单位";
    粒子.color = {0.96f, 0.92f, 0.85f, 1};
}

// Drawn cards slide into the fan from the pile's corner, lower right.
void 卡牌模板(eng::GameObject& o) {
    o.transform.local_position = {7.8f, -3.8f, 0};
    o.transform.local_scale = {牌克隆体::手中缩放, 牌克隆体::手中缩放, 牌克隆体::手中缩放};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.sorting_layer = "kards";
    图.size = {4.5f, 6.25f};
    o.add<eng::BoxCollider>().size = 图.size;
    auto& 牌 = o.add<牌克隆体>();
    牌.音效 = {音名::抽牌,    音名::拿起, 音名::出牌[0], 音名::出牌[1],
               音名::出牌[2], 音名::购买, 音名::数字[0], 音名::数字[1]};
    auto& 画布 = 加画布(o, "Canvas", "kards");
    eng::GameObject& 层 = 画布.object();
    牌.费用文字 = &加数字(层, "费", 卡面布局::费用, 6);
    牌.攻击力文字 = &加数字(层, "攻", 卡面布局::攻击力, 6);
    牌.血量文字 = &加数字(层, "血", 卡面布局::血量, 6);
    加升降标(*牌.费用文字, 卡面布局::数字圆半径, true);
    加升降标(*牌.攻击力文字, 卡面布局::数字圆半径);
    加升降标(*牌.血量文字, 卡面布局::数字圆半径);
    auto& 名 = 加标签(层, "名字", 卡面布局::名字, 4.2f, eng::FontFace::Body);
    名.rect = {3.9f, 0.6f};
    名.auto_size = true;
    名.min_size = 2;
    名.max_size = 4.2f;
    牌.名字文字 = &名;
    auto& 签 = 加标签(层, "名签", 卡面布局::名签, 3.4f, eng::FontFace::Body);
    签.rect = 卡面布局::名签尺寸;
    签.auto_size = true;
    签.min_size = 1.6f;
    签.max_size = 3.4f;
    签.object().set_active(false);
    牌.名签文字 = &签;
    // 大号文字 grows the skill text as far as its box allows; longer texts shrink to fit it as before.
    const float 技能字号 = 背景::正文字号(3.2f);
    auto& 技能 = 加标签(层, "技能", 卡面布局::技能, 技能字号, eng::FontFace::Body);
    技能.rect = 卡面布局::技能区尺寸;
    技能.auto_size = true;
    技能.min_size = 1.6f;
    技能.max_size = 技能字号;
    牌.技能文字 = &技能;
    eng::GameObject& 勾 = o.world().create("打勾", &o);
    勾.transform.local_position = {1.45f, 2.3f, -0.02f};
    勾.transform.local_scale = {1.3f, 1.3f, 1};
    auto& 勾图 = 勾.add<eng::SpriteRenderer>();
    勾图.sorting_layer = "kards";
    勾图.set_picture(图名::打勾);
    设可见(勾图, false);
    牌.打勾 = &勾图;
    eng::GameObject& 禁 = o.world().create("禁卡印", &o);
    禁.transform.local_position = {0, 0.9f, -0.02f};
    auto& 禁图 = 禁.add<eng::SpriteRenderer>();
    禁图.sorting_layer = "kards";
    禁图.set_picture(图名::禁卡印);
    设可见(禁图, false);
    牌.禁卡印 = &禁图;
    // After the canvas: the rules take the first child for it.
    牌.自绘图 = &加自绘图(o, 图, 卡面布局::图框心, 卡面布局::图框尺寸);
    // A tab in the card's top corner, in the strip the sunk hand still shows.
    eng::GameObject& 可出 = o.world().create("可出", &o);
    可出.transform.local_position = {1.75f, 2.7f, -0.02f};
    auto& 可出图 = 可出.add<eng::SpriteRenderer>();
    可出图.set_picture(图名::可出标);
    可出图.enabled = false;
    o.add<可出标记>().标 = &可出图;
}

// The scene places the template on cell 0; each cell moves itself from there.
void 地图模板(eng::GameObject& o) {
    o.tag = "格子";
    o.transform.local_position = {-3.6f, 3.75f, 0};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.order_in_layer = 1;
    图.size = {1.8f, 2.5f};
    o.add<eng::BoxCollider>().size = 图.size;
    o.add<地图格子>().贴图数组 = {图名::敌方格子, 背景::色觉辅助 ? 图名::前线格子强 : 图名::前线格子,
                                  背景::色觉辅助 ? 图名::支援线格子强 : 图名::支援线格子};
}

void 本体模板(eng::GameObject& o) {
    o.transform.local_scale = {10, 10, 10};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.sorting_layer = "单位";
    auto& 英雄 = o.add<本体>();
    英雄.音效 = {音名::本体受伤[0], 音名::本体受伤[1], 音名::本体受伤[2]};
    // A badge on the hero's chin, clear of the hand that covers the ground below the player's hero.
    auto& 血 = 加数字(o, "血量", {0, -0.1f}, 0.6f);
    血.color = {0.75f, 0.1f, 0.1f, 1};
    血.sorting_layer = "单位";
    血.order_in_layer = 2;
    英雄.血量文字 = &血;
    // The light disc the badge stands on: red digits would not read on the desk half of it.
    auto& 底 = o.world().create("底", &o).add<eng::SpriteRenderer>();
    底.set_picture(图名::血量底);
    底.size = {0.13f, 0.13f};
    底.sorting_layer = "单位";
    底.order_in_layer = 1;
    底.object().transform.local_position = {0, -0.092f, -0.005f};
}

void 词条图标模板(eng::GameObject& o) {
    o.transform.local_scale = {0, 0, 0};
    o.add<eng::SpriteRenderer>();
    o.add<词条图标>();
}

void 铃铛模板(eng::GameObject& o) {
    o.transform.local_scale = {1.5f, 1.5f, 1.5f};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::铃铛);
    图.sorting_layer = "单位";
    图.size = {1.2f, 1.2f};
    o.add<eng::BoxCollider>().size = 图.size;
    o.add<铃铛>().音效 = {音名::铃铛, 音名::魔弹};
    o.add<铃铛外观>();
}

// The sun turns under its number.
void 费用模板(eng::GameObject& o) {
    auto& 显示 = o.add<费用显示>();
    显示.音效 = 音名::费用;
    eng::GameObject& 日 = o.world().create("贴图", &o);
    auto& 图 = 日.add<eng::SpriteRenderer>();
    图.set_picture(图名::费用);
    图.sorting_layer = "单位";
    图.size = {1.4f, 1.4f};
    显示.贴图 = &图;
    auto& 字 = 加数字(o, "文字", {0, -0.05f}, 6);
    字.sorting_layer = "单位";
    字.order_in_layer = 1;
    显示.文字 = &字;
}

// The bell comes after the battle body: its setup reads the draw pile the body has built.
void 建造战斗场景(eng::World& 世界) {
    放置场景基础(世界);
    auto& 桌 = 世界.create("桌面").add<eng::SpriteRenderer>();
    桌.set_picture(图名::桌面);
    桌.order_in_layer = -100;
    世界.create("牌本体").add<牌本体>();
    世界.instantiate(模板名::铃铛);
    世界.instantiate(模板名::费用);
    放置查看按钮(世界);
    放置回合横幅(世界);
    放置战报面板(世界);
    摄像机::播放背景音乐(世界, 音名::战斗音乐);
}

} // namespace

void 注册战斗场景(eng::World& 世界) {
    战斗接口::幕布转场 = 转场到;
    战斗接口::宣告战果 = 放置战果横幅;
    战斗接口::新手教程脚本 = 放置新手教程;
    接上悬浮提示();
    世界.register_template(模板名::单位, 单位模板);
    世界.register_template(模板名::卡牌, 卡牌模板);
    世界.register_template(模板名::地图, 地图模板);
    世界.register_template(模板名::本体血量, 本体模板);
    世界.register_template(模板名::词条图标, 词条图标模板);
    世界.register_template(模板名::铃铛, 铃铛模板);
    世界.register_template(模板名::费用, 费用模板);
    世界.register_scene(战斗场景名, 建造战斗场景);
}
