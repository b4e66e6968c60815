// 场景基础: "音响", "画布", "置顶文字" and the toast display.
#include "frontend/scene_basics.h"

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/world.h"
#include "frontend/toast.h"

namespace {
void 画布层(eng::World& 世界, const char* 名字, int 层次) {
    if (世界.find(名字)) {
        return;
    }
    世界.create(名字).add<eng::Canvas>().order = 层次;
}
} // namespace

void 放置场景基础(eng::World& 世界) {
    if (!世界.find("音响")) {
        世界.create("音响").add<eng::AudioSource>();
    }
    画布层(世界, "画布", 0);
    画布层(世界, "置顶文字", 10);
    放置显示文字(世界);
}

eng::AudioSource* 音响(eng::World& 世界) {
    eng::GameObject* o = 世界.find("音响");
    return o ? o->get<eng::AudioSource>() : nullptr;
}

void 播放音效(eng::World& 世界, const std::string& 音效, float 音量) {
    if (auto* 源 = 音响(世界)) {
        源->play_one_shot(音效, 音量);
    }
}
