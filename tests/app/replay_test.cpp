// Battles replayed through the real program from a recorded session: the start-up, the developer battle
// options and the script player, with the board watcher looking at every frame.
#include "app/game_registry.h"
#include "engine/app.h"
#include "hand/battle_body.h"
#include "tests/support/board_watch.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Eleven turns against the computer; the bell rang once right after an attack, so the turn started while the
// attacker was still greying out. That once froze the computer's turn behind the attacker's next token, left
// a label showing old health, and kept a dead unit on its cell under a live one.
TEST(Replay, TheComputersTurnEndsAndTheBoardStaysTrue) {
    TempDir d;
    eng::AppOptions o;
    o.headless = true;
    o.seed = 3;
    o.data_dir = d.path;
    o.scene = "战斗";
    o.script = std::string(PD_SOURCE_DIR) + "/tests/app/fixtures/enemy-turn-never-ends.txt";
    o.game["--deck"] =
        "普通僵尸*4,月球基地僵尸*2,三倍体*2,饥肠辘辘*2,疯狂大炮*2,E版撑杆僵尸*2,坚果*2,豌豆射手*2,思考尸*2";
    eng::App app(o);
    register_game(app);
    start_game(app);
    // The recorded player took over a minute over one discover.
    测试::棋盘监察 监察("replay", 测试::棋盘监察::不限);
    int 最后回合 = 0;
    // Until the script quits or the battle is decided (a lost battle opens the title screen).
    for (int 帧 = 0; 帧 < 40000 && !app.quitting() && (最后回合 == 0 || 牌本体::回合阶段 != 0); ++帧) {
        app.frame();
        监察.看(app.world());
        最后回合 = std::max(最后回合, 牌本体::回合数);
    }
    EXPECT_TRUE(监察.问题().empty()) << 监察.报告();
    EXPECT_NE(牌本体::回合阶段, 2) << "the computer's turn " << 牌本体::回合数 << " never ended";
    EXPECT_GE(最后回合, 10) << "the replay no longer reaches the late turns";
}

} // namespace
