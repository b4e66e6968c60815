// 开局选项.
#include "frontend/run_start_panel.h"

#include "core/background.h"
#include "engine/input.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/paper_button.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"
#include "run/run_seed.h"
#include "run/starter_decks.h"

namespace {

eng::TextLabel& 放置说明(eng::World& 世界, const std::string& 文字, eng::Vec3 位置, float 字号) {
    auto& o = 世界.create("开局说明");
    o.transform.local_position = 位置;
    auto& 字 = o.add<eng::TextLabel>();
    字.text = 文字;
    字.font_size = 字号;
    字.align = eng::TextAlign::Center;
    字.color = {1, 0.99f, 0.96f, 1}; // as light as paper: it stands on the desk
    字.sorting_layer = "UI";
    return 字;
}

} // namespace

// Shows a seed that is already chosen. A seed of 0 counts as none and leaves the field empty, so
// the prompt appears.
void 种子输入框::start() {
    if (背景::种子 != 0) {
        数字 = 局种子::文字(背景::种子);
    }
    刷新标签();
}

void 种子输入框::on_pointer_up() {
    输入中 = true;
    // Shields the click that opened the field: the next update would otherwise be able to take it
    // for a press elsewhere and close the field at once.
    刚点中_ = true;
    刷新标签();
}

void 种子输入框::update() {
    auto& 输入 = world().input();
    if (!输入中) {
        return;
    }
    // Letting go does not return early, so digits that arrive in this same frame are still taken
    // and the label is redrawn without its cursor.
    if (输入.button_down(0) && world().pointer_target() != &object() && !刚点中_) {
        输入中 = false;
    }
    刚点中_ = false;
    bool 变了 = false;
    for (const char c : 输入.text()) {
        // The cap limits only the length. A ten-digit number can still be out of range, which
        // 局种子::解析 decides.
        if (c >= '0' && c <= '9' && 数字.size() < 10) {
            数字 += c;
            变了 = true;
        }
    }
    if (输入.key_down(eng::Key::Backspace) && !数字.empty()) {
        数字.pop_back();
        变了 = true;
    }
    // Both keys only end the typing. Escape does not bring back the earlier seed, since each edit
    // has already been applied.
    if (输入.key_down(eng::Key::Return) || 输入.key_down(eng::Key::Escape)) {
        输入中 = false;
    }
    if (变了) {
        改动();
    }
    刷新标签();
}

// Text that does not parse sets the seed to 0, meaning none. The daily mark and its date are
// cleared too, so a typed seed does not start out labelled as the daily challenge.
void 种子输入框::改动() {
    const auto 种子 = 局种子::解析(数字);
    背景::种子 = 种子.value_or(0);
    背景::本局.每日 = false;
    背景::本局.日期.clear();
}

void 种子输入框::刷新标签() {
    if (!标签) {
        return;
    }
    const bool 有效 = 局种子::解析(数字).has_value();
    const std::string 光标 = 输入中 ? "|" : "";
    // Typing "12" shows "种子 12|". The invalid mark is held back while the field is empty, so a
    // fresh click shows just the cursor.
    标签->text = 数字.empty() && !输入中 ? std::string(空白提示)
                                         : "种子 " + 数字 + 光标 + (有效 || 数字.empty() ? "" : "（无效）");
}

void 放置存档选项(eng::World& 世界) {
    放置说明(世界,
             "进行中的一局：种子 " + 局种子::文字(背景::种子) + " · 第 " +
                 std::to_string(int(背景::玩家位置.y)) + " 层 · 纸片 " + std::to_string(背景::纸片),
             {0, 2.6f, 0}, 4);
    放置纸条按钮(世界, "继续", {0, 0.6f, 0}, [](纸条按钮& 钮) {
        // Cleared before loading, so a second press while the map is opening has nothing to run.
        钮.按下 = nullptr;
        钮.world().load_scene(初始卡组::地图场景, eng::LoadMode::Additive);
    });
    放置纸条按钮(世界, "放弃本局", {0, -1.4f, 0}, [](纸条按钮& 钮) {
        // The label's own text remembers the first press: only when it already shows the
        // confirmation does the run get given up.
        if (钮.标签 && 钮.标签->text != 放弃确认文字) {
            钮.标签->text = 放弃确认文字;
            return;
        }
        钮.按下 = nullptr;
        转场到(钮.world(), 初始卡组::放弃本局(钮.world()));
    });
}

void 放置开局选项(eng::World& 世界) {
    放置说明(世界, "用这个种子开始新的一局：", {-3.4f, -3.0f, 0}, 3);
    // The button has no action of its own; the 种子输入框 added to the same object handles the pointer
    // and writes into the button's label.
    auto& 框 = 放置纸条按钮(世界, "", {-3.4f, -3.9f, 0}, nullptr, 5.6f);
    框.object().add<种子输入框>().标签 = 框.标签;
    框.标签->wrap = false; // a ten-digit seed shrinks to fit on one line
    放置说明(世界, 局种子::今日日期() + " · 种子 " + 局种子::文字(局种子::今日种子()), {3.4f, -3.0f, 0}, 3);
    放置纸条按钮(
        世界, "每日挑战", {3.4f, -3.9f, 0},
        [](纸条按钮& 钮) {
            钮.按下 = nullptr;
            初始卡组::开始每日挑战(钮.world());
        },
        5);
}
