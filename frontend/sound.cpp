#include "frontend/sound.h"

void 注册音效(eng::Resources&, 卡牌查询) {}
