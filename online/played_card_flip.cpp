// 出牌翻转.
#include "online/played_card_flip.h"

#include "battle/motion.h"
#include "battle/template_names.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/card.h"
#include "online/enemy_hand_card.h"
#include "online/online_state.h"

#include <cmath>

namespace {

constexpr eng::Vec3 k展示处{7, 2, -300};
// The slide out aims here but counts as finished at x 10.2, short of the goal.
constexpr eng::Vec3 k退场处{11, 2, -300};

// Peer text on a label: its angle brackets are shown, never read as markup.
std::string 显示为文字(const std::string& 文字) {
    std::string 出;
    for (const char c : 文字) {
        // Going byte by byte is fine for UTF-8: no byte of a multi-byte character equals an ASCII
        // bracket.
        出 += c == '<' ? "＜" : c == '>' ? "＞" : std::string(1, c);
    }
    return 出;
}

敌方手牌* 出牌的背面(const eng::World& 世界, int 索引) {
    for (敌方手牌* c : 世界.find_all<敌方手牌>()) {
        // A card already flying out is passed over, even when its number matches.
        if (c->我是第几张牌 == 索引 && !c->飞出中) {
            return c;
        }
    }
    return nullptr;
}

float 距离(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

void 出牌翻转::start() {
    start_sequence(翻转());
}

// Runs on each frame past 90 degrees and once more after the loop, so it must bear repetition:
// clearing 卡背 keeps the back from being destroyed twice.
void 出牌翻转::翻过() {
    if (卡背) {
        卡背->destroy();
        卡背 = nullptr;
    }
    if (牌面) {
        牌面->set_active(true);
    }
}

eng::Sequence 出牌翻转::翻转() {
    auto& t = object().transform;
    while (距离(t.local_position, k展示处) > 0.05f) {
        t.local_position = 缓动::趋近(t.local_position, k展示处, 0.1f);
        t.local_euler.y = 缓动::趋近(t.local_euler.y, 180, 0.1f);
        if (t.local_euler.y > 90) {
            翻过();
        }
        co_await eng::NextFrame{};
    }
    // The loop watches the distance alone, so the angle may lag behind; both are set exactly and
    // 翻过 is called again before the rest.
    t.local_position = k展示处;
    t.local_euler.y = 180;
    翻过();
    co_await eng::Seconds{2};
    while (t.local_position.x < 10.2f) {
        t.local_position = 缓动::趋近(t.local_position, k退场处, 0.1f);
        co_await eng::NextFrame{};
    }
    object().destroy();
}

void 创建出牌动画(eng::World& 世界, const std::string& 牌名, int 索引) {
    if (!世界.has_template(模板名::卡牌)) {
        return;
    }
    auto& 局 = 联机::状态.对局;
    const 敌方手牌* 背面 = 出牌的背面(世界, 索引);
    const eng::SpriteRenderer* 背图 = 背面 && 背面->渲染 && 背面->渲染->picture ? 背面->渲染 : nullptr;
    eng::GameObject& 根 = 世界.create("出牌翻转");
    if (背图) {
        根.transform.local_position = 背面->object().transform.position();
    } else {
        // With 4 cards, indexes 1 to 4 give x -5.25, -1.75, 1.75 and 5.25, centred on 0. A count
        // below 2 is taken as 1, so k is never zero.
        const float k = float(局.对方手牌数 < 2 ? 1 : 局.对方手牌数);
        根.transform.local_position = {(k - 2 * float(索引) + 1) * -7 / k, 7, -float(索引)};
    }
    // Each display moves on by three orders: the first of a match gets 3001, the next 3004.
    局.出牌渲染序号 += 3;
    const int d = 局.出牌渲染序号;
    auto& 翻 = 根.add<出牌翻转>();
    if (背图) {
        eng::GameObject& 背 = 世界.create("卡背", &根);
        背.transform.local_scale = 背面->object().transform.lossy_scale();
        auto& 图 = 背.add<eng::SpriteRenderer>();
        图.picture = 背图->picture;
        图.size = 背图->size;
        图.sorting_layer = 背图->sorting_layer;
        图.order_in_layer = d;
        翻.卡背 = &背;
    }
    牌克隆体* 牌 = 新建卡牌(世界, 显示为文字(牌名), 牌克隆体::联机展示);
    if (!牌) {
        // The root stays even without a card; 翻过 copes with a null 牌面.
        return;
    }
    牌->object().set_parent(&根);
    牌->ID = 局.出牌动画序号++;
    牌->联机渲染基数 = d;
    // Its back to the viewer: the root's half turn shows its face.
    牌->object().transform.local_euler = {0, 180, 0};
    牌->object().set_active(false);
    翻.牌面 = &牌->object();
}
