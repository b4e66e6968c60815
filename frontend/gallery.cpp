// The gallery scene (see gallery.h).
#include "frontend/gallery.h"

#include "core/background.h"
#include "core/picture_names.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art_catalog.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kViewW = 17.78f, kViewH = 10;
constexpr eng::Color kInk{0.23f, 0.23f, 0.23f, 1};
constexpr const char* kSections[] = {"卡牌", "异画", "单位", "词条", "战斗", "界面", "场景"};

struct 展品 {
    std::string 名;
    float 倍率 = 1;
};

// Where one picture goes on its page: the top left of its cell, the cell's width and its tallest height.
struct 摆放 {
    展品 品;
    eng::Vec2 左上;
    float 格宽, 最高;
};

struct 画廊页 {
    std::string 节;
    std::vector<摆放> 摆放们;
};

constexpr float kLeft = -kViewW / 2 + 0.2f, kTop = kViewH / 2 - 0.8f, kBottom = -kViewH / 2 + 0.15f;

// Equal cells: hand-size cards six to a row and two rows, board-size units eight to a row and three rows.
void 排格(std::vector<画廊页>& 页表, const std::string& 节, const std::vector<展品>& 全部, bool 大) {
    const int 列 = 大 ? 6 : 8, 行 = 大 ? 2 : 3;
    const float 格宽 = kViewW / float(列), 行高 = 大 ? 4.45f : 2.95f;
    for (size_t i = 0; i < 全部.size(); ++i) {
        const size_t 格 = i % size_t(列 * 行);
        if (格 == 0) {
            页表.push_back({节, {}});
        }
        const float x = -kViewW / 2 + 格宽 * float(格 % size_t(列)),
                    y = kViewH / 2 - 0.75f - 行高 * float(格 / size_t(列));
        页表.back().摆放们.push_back({全部[i], {x + 0.08f, y}, 格宽 - 0.16f, 行高 - 0.4f});
    }
}

// Left to right in rows, each picture at its game scale unless it would not fit a 4.2 × 2.4 cell; a new
// page starts when a row would pass the bottom of the view. The sizes are the ones the art draws at, known
// without drawing: only the pictures of the page shown are drawn (a picture file that replaces one is
// fitted into the same cell).
void 排流(std::vector<画廊页>& 页表, const std::string& 节, const std::vector<展品>& 全部) {
    页表.push_back({节, {}});
    float x = kLeft, y = kTop, 行高 = 0;
    for (const 展品& 品 : 全部) {
        const auto 幅 = 美术::画幅(品.名, {});
        const float 原宽 = 幅 ? 幅->x : 2, 原高 = 幅 ? 幅->y : 0.5f;
        const float s = std::min({品.倍率, 4.2f / 原宽, 2.4f / 原高});
        const float 格宽 = std::max(原宽 * s, 1.5f), 高 = 原高 * s + 0.45f;
        if (x + 格宽 > kViewW / 2 - 0.2f) {
            x = kLeft;
            y -= 行高;
            行高 = 0;
        }
        if (y - 高 < kBottom && !页表.back().摆放们.empty()) {
            页表.push_back({节, {}});
            x = kLeft;
            y = kTop;
            行高 = 0;
        }
        页表.back().摆放们.push_back({品, {x, y}, 格宽, 2.4f});
        x += 格宽 + 0.3f;
        行高 = std::max(行高, 高);
    }
}

// The gallery runs without the start-up scene, so it reads the card data itself when nothing has.
void 确保卡牌数据(eng::World& 世界) {
    if (!背景::名字列表.empty()) {
        return;
    }
    const auto 文字 = 世界.resources().text("卡牌数据文件");
    if (!文字.bytes) {
        eng::log_warning("画廊：" + (文字.missing() ? "找不到卡牌数据文件" : "无法读取 " + 文字.problem) +
                         "，卡牌页为空");
        return;
    }
    if (const auto 错误 = 背景::载入卡牌数据(*文字.bytes)) {
        eng::log_warning("画廊：卡牌数据文件有误：" + *错误);
        return;
    }
    背景::构建卡池();
}

std::vector<画廊页> 编页(eng::World& 世界) {
    确保卡牌数据(世界);
    std::vector<展品> 卡牌, 单位, 异画, 词条;
    for (size_t i = 0; i < 背景::名字列表.size(); ++i) {
        const std::string& 名 = 背景::名字列表[i];
        卡牌.push_back({名 + "手牌", 0.6f});
        if (背景::血量列表[i] != 0) {
            单位.push_back({名 + "单位", 0.4f});
        }
    }
    for (const std::string& 名 : 背景::异画数组) {
        异画.push_back({名 + "异画手牌", 0.6f});
        异画.push_back({名 + "异画单位", 0.4f});
    }
    异画.push_back({"卖主的叛徒手牌", 0.6f});
    for (const std::string_view 词 : 美术::k词条表) {
        词条.push_back({"词条/" + std::string(词), 1.4f});
    }
    std::vector<展品> 战斗, 界面, 场景;
    const size_t 战斗数 = 美术::战斗图条目().size(), 界面数 = 美术::界面图条目().size();
    const auto& 表 = 美术::美术图表();
    for (size_t i = 0; i < 表.size(); ++i) {
        auto& 去处 = i < 战斗数 ? 战斗 : i < 战斗数 + 界面数 ? 界面 : 场景;
        去处.push_back({std::string(表[i].名), 表[i].倍率});
    }
    for (const std::string& 人 : 美术::对话说话者(世界.resources().text("对话文件").bytes.value_or(""))) {
        场景.push_back({"立绘/" + 人, 0.4f});
    }
    for (const std::string_view 鸟 : 图名::黑森林的鸟) {
        场景.push_back({"鸟CG/" + std::string(鸟), 0.3f});
    }
    std::vector<画廊页> 页表;
    排格(页表, "卡牌", 卡牌, true);
    排格(页表, "异画", 异画, true);
    排格(页表, "单位", 单位, false);
    排流(页表, "词条", 词条);
    排流(页表, "战斗", 战斗);
    排流(页表, "界面", 界面);
    排流(页表, "场景", 场景);
    return 页表;
}

class 画廊 final : public eng::Component {
  public:
    std::vector<画廊页> 页表;
    size_t 当前 = 0;

    void start() override { 展示(); }

    void update() override {
        const auto& in = world().input();
        const size_t n = std::max<size_t>(1, 页表.size());
        if (in.key_down(eng::Key::Space) || in.key_down(eng::Key::Right)) {
            当前 = (当前 + 1) % n;
            展示();
        } else if (in.key_down(eng::Key::Left)) {
            当前 = (当前 + n - 1) % n;
            展示();
        }
    }

  private:
    eng::GameObject* 根_ = nullptr;

    eng::TextLabel& 标签(eng::GameObject& 父, const std::string& 文, eng::Vec3 位, float 字号,
                         eng::TextAlign 齐) {
        eng::GameObject& o = world().create("画廊标签", &父);
        o.transform.local_position = 位;
        auto& t = o.add<eng::TextLabel>();
        t.text = 文;
        t.font_size = 字号;
        t.color = kInk;
        t.align = 齐;
        t.sorting_layer = "UI";
        return t;
    }

    // One picture at its display scale with its name under it; a missing one shows its name in red.
    void 摆(const 展品& 品, eng::Vec2 左上, float 格宽, float 最高) {
        eng::GameObject& o = world().create(品.名, 根_);
        auto& sr = o.add<eng::SpriteRenderer>();
        eng::Vec2 大小{格宽, 0.6f};
        if (sr.set_picture(品.名)) {
            const eng::Vec2 原 = sr.world_size();
            const float s = std::min({品.倍率, 格宽 / 原.x, 最高 / 原.y});
            大小 = {原.x * s, 原.y * s};
            o.transform.local_scale = {s, s, 1};
        }
        o.transform.local_position = {左上.x + 格宽 / 2, 左上.y - 大小.y / 2, 0};
        auto& t =
            标签(*根_, 品.名, {左上.x + 格宽 / 2, 左上.y - 大小.y - 0.05f, 0}, 1.8f, eng::TextAlign::Top);
        t.rect = {格宽 + 0.3f, 0};
        if (!sr.picture) {
            t.color = {0.8f, 0.1f, 0.1f, 1};
        }
    }

    void 展示() {
        if (根_) {
            根_->destroy();
        }
        根_ = &world().create("画廊页", &object());
        if (页表.empty()) {
            标签(*根_, "画廊：没有图片", {0, 0, 0}, 4, eng::TextAlign::Center);
            return;
        }
        const 画廊页& 页 = 页表[当前];
        const std::string 页眉 = "画廊 · " + 页.节 + "　第 " + std::to_string(当前 + 1) + " / " +
                                 std::to_string(页表.size()) + " 页　（空格或 → 翻页）";
        标签(*根_, 页眉, {-kViewW / 2 + 0.2f, kViewH / 2 - 0.12f, 0}, 2.4f, eng::TextAlign::TopLeft);
        for (const 摆放& 放 : 页.摆放们) {
            摆(放.品, 放.左上, 放.格宽, 放.最高);
        }
    }
};

void 建画廊(eng::World& 世界, const std::string& 节) {
    auto 页表 = 编页(世界);
    const auto 起 = std::find_if(页表.begin(), 页表.end(), [&](const 画廊页& p) { return p.节 == 节; });
    eng::GameObject& o = 世界.create("画廊");
    auto& g = o.add<画廊>();
    g.当前 = 起 == 页表.end() ? 0 : size_t(起 - 页表.begin());
    g.页表 = std::move(页表);
}

} // namespace

void 注册画廊(eng::World& 世界) {
    世界.register_scene("画廊", [](eng::World& w) { 建画廊(w, kSections[0]); });
    for (const char* 节 : kSections) {
        世界.register_scene(std::string("画廊/") + 节, [节](eng::World& w) { 建画廊(w, 节); });
    }
}
