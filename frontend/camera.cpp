// 摄像机.
#include "frontend/camera.h"

#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "frontend/scene_basics.h"
#include "frontend/sound.h"
#include "frontend/white_night.h"
#include "hand/battle_body.h"

#include <cmath>

namespace {
// Turns battle messages into camera effects: start subscribes the handlers, and each handler
// launches a sequence that runs over many frames. Both the shake and the White Night zoom write
// the main camera's size and position, and both finish by setting the rest size and the origin.
// The zoom and the birds' pictures also hold an entry in 牌本体::动画队列, so each way out of those
// sequences has to take it off again. Music changes pass through 切换BGM, which keeps a single fade
// running.
constexpr const char* 鸟图层名 = "鸟CGImage";
} // namespace

void 摄像机::start() {
    MessageCenter::Subscribe(消息::白夜特效, 消息处理(*this, &摄像机::白夜));
    MessageCenter::Subscribe(消息::终末鸟特效, 消息处理(*this, &摄像机::终末鸟));
    MessageCenter::Subscribe(消息::鸟类插图, 消息处理(*this, &摄像机::鸟CG消息));
    MessageCenter::Subscribe(消息::震屏, 消息处理(*this, &摄像机::屏幕抖动));
    // A track set before start stands; only an empty one gets the default.
    if (终末鸟BGM.empty()) {
        终末鸟BGM = 音名::终末鸟音乐;
    }
}

void 摄像机::update() {
    const auto& cam = world().camera();
    const eng::Vec3 p{cam.position.x, cam.position.y, 0};
    const eng::Vec3 d = p - 摄像机位置;
    // The limit is on the squared distance, so moves shorter than 0.00001 units leave the stored
    // position as it is.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
        摄像机位置 = p;
    }
    半边界高度 = cam.size;
    半边界宽度 = cam.size * eng::Camera::kAspect;
}

void 摄像机::屏幕抖动(const 消息数据& 幅度) {
    start_sequence(抖动(转整数(幅度)));
}

// With 减少晃动 the shake still draws its numbers and takes its frames, so the battle goes on exactly as
// it would have; only the camera stays still.
eng::Sequence 摄像机::抖动(int 幅度) {
    auto& cam = world().camera();
    const bool 晃 = !背景::减少晃动;
    // Whole-number division: a strength of 12 starts at size 5 - 2 = 3, while 4 gives 0 and shakes
    // without a zoom.
    float 尺寸 = cam.size - float(幅度 / 5);
    float 衰减 = float(幅度);
    // Runs until the strength falls below 0.001. Losing a fifteenth each frame, a strength of 10
    // takes about 134 frames; zero or less skips straight to the rest position.
    while (std::floor(衰减 * 1000) > 0) {
        尺寸 += (静止尺寸 - 尺寸) / 15;
        auto& rng = world().random();
        const eng::Vec2 偏 = {rng.range(-衰减 / 15, 衰减 / 15), rng.range(-衰减 / 15, 衰减 / 15)};
        if (晃) {
            cam.size = 尺寸;
            cam.position = 偏;
        }
        衰减 -= 衰减 / 15;
        co_await eng::NextFrame{};
    }
    cam.size = 静止尺寸;
    cam.position = {};
}

void 摄像机::白夜(const 消息数据&) {
    auto& 队列 = 牌本体::动画队列;
    // Put at the front before the sequence starts, so entries waiting to become first are held
    // until 白夜镜头 removes it.
    队列.insert(队列.begin(), 队列令牌::冻结);
    放置白夜特效(world());
    start_sequence(白夜镜头());
}

// The zoom visits each converted unit in turn; with 减少晃动 the camera stays at rest for the same frames.
eng::Sequence 摄像机::白夜镜头() {
    auto& cam = world().camera();
    const bool 动 = !背景::减少晃动;
    // Held as references, because a unit may be destroyed during the frames spent on the ones
    // before it.
    std::vector<eng::ObjectRef> 使徒;
    for (auto* u : 白夜使徒(world())) {
        使徒.push_back(u->object().ref());
    }
    for (auto& ref : 使徒) {
        if (!eng::alive(ref)) {
            continue;
        }
        // Read once per unit, so the camera does not follow a unit that moves during its visit.
        const eng::Vec3 目标 = ref.lock()->transform.position();
        for (进度条 进度; 进度.未完(); 进度.前进()) {
            if (动) {
                cam.size = 趋近(cam.size, 3.5f, 1.f / 50);
                cam.position = {趋近(cam.position.x, 目标.x, 1.f / 50),
                                趋近(cam.position.y, 目标.y - 0.5f, 1.f / 50)};
            }
            co_await eng::NextFrame{};
        }
    }
    // Lifted before the way back, so the queue goes on while the camera is still returning.
    队列令牌::移除(牌本体::动画队列, 队列令牌::冻结);
    for (进度条 进度; 进度.未完(); 进度.前进()) {
        cam.size = 趋近(cam.size, 静止尺寸, 1.f / 50);
        cam.position = {趋近(cam.position.x, 0, 1.f / 50), 趋近(cam.position.y, 0, 1.f / 50)};
        co_await eng::NextFrame{};
    }
    // The easing only comes near its goal; this lands on it exactly.
    cam.size = 静止尺寸;
    cam.position = {};
}

void 摄像机::终末鸟(const 消息数据&) {
    start_sequence(终末鸟氛围());
}

eng::Sequence 摄像机::暗角趋向(float 目标) {
    float& 强度 = world().vignette_intensity;
    while (std::fabs(强度 - 目标) > 0.005f) {
        强度 = 趋近(强度, 目标, 1.f / 50);
        co_await eng::NextFrame{};
    }
    强度 = 目标;
}

eng::Sequence 摄像机::终末鸟氛围() {
    co_await 暗角趋向(0.5f);
    // Read after the darkening, so music that changed during it is what returns at the end.
    原BGM = world().audio().music_clip();
    切换BGM(终末鸟BGM, 0.2f);
    auto 还有终末鸟 = [this] {
        // Matches any unit whose name contains the word, and looks once a second, so the end may
        // be noticed up to a second late.
        for (auto* u : world().find_all<单位>()) {
            if (u->名字.find("终末鸟") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    while (还有终末鸟()) {
        co_await eng::Seconds{1};
    }
    co_await 暗角趋向(0.15f);
    切换BGM(原BGM, 0.2f);
}

void 摄像机::鸟CG消息(const 消息数据& 鸟名) {
    start_sequence(播放鸟CG(转文字(鸟名)));
}

// Takes the name by value, since the sequence outlives the message that carried it. The picture
// waits for its mark to reach the front of the queue, and both early exits remove the mark, or
// everything behind it would stay blocked.
eng::Sequence 摄像机::播放鸟CG(std::string 鸟名) {
    const std::string 标记 = "鸟CG" + 鸟名;
    auto& 队列 = 牌本体::动画队列;
    队列.push_back(标记);
    co_await 队列令牌::等到队首(队列, 标记);
    eng::GameObject* 画布 = world().find("画布");
    if (!画布) {
        eng::log_warning("场景中找不到名为“画布”的对象");
        队列令牌::移除(队列, 标记);
        co_return;
    }
    auto 图 = world().resources().picture("鸟CG/" + 鸟名);
    if (!图) {
        eng::log_warning("找不到鸟CG图片：" + 鸟名);
        队列令牌::移除(队列, 标记);
        co_return;
    }
    eng::GameObject* 层 = 画布->find_child(鸟图层名);
    if (!层) {
        层 = &world().create(鸟图层名, 画布);
        auto& 图层 = 层->add<eng::SpriteRenderer>();
        图层.size = {半边界宽度 * 2, 半边界高度 * 2};
        图层.sorting_layer = "UI";
    }
    // The layer belongs to the scene's canvas and goes with it; the camera does not.
    const eng::ObjectRef 层引用 = 层->ref();
    // Looked up afresh at each use: the layer can vanish during a wait, and then this gives null
    // and the loop ends.
    auto 精灵 = [&层引用]() -> eng::SpriteRenderer* {
        auto o = 层引用.lock();
        return o && !o->destroy_pending() ? o->get<eng::SpriteRenderer>() : nullptr;
    };
    精灵()->picture = 图;
    精灵()->color = {1, 1, 1, 0};
    层->set_active(true);
    const double 开始 = world().time().time;
    // Follows world time, not a frame count. The alpha is the smaller of t and 5 - t, held to
    // 0..1: 0.4 s gives 0.4, 2.5 s gives 1 and 4.7 s gives 0.3.
    for (float t = 0; t < 5 && 精灵(); t = float(world().time().time - 开始)) {
        // One second in, three held, one second out.
        精灵()->color.a = std::clamp(std::min(t, 5 - t), 0.f, 1.f);
        co_await eng::NextFrame{};
    }
    if (精灵()) {
        精灵()->color.a = 0;
        层引用.lock()->set_active(false);
    }
    队列令牌::移除(队列, 标记);
}

void 摄像机::切换BGM(const std::string& 新BGM, float 音量) {
    // Two fades at once would pull the volume both ways; the new one starts from whatever volume
    // the old one left.
    stop_sequence(bgm切换协程);
    bgm切换协程 = start_sequence(音乐渐变(新BGM, 音量));
}

eng::Sequence 摄像机::音乐渐变(std::string 新BGM, float 音量) {
    auto& 音乐 = world().audio();
    while (音乐.music_volume() > 0.01f) {
        音乐.set_music_volume(音乐.music_volume() - 0.01f);
        co_await eng::NextFrame{};
    }
    音乐.set_music_volume(0);
    音乐.stop_music();
    // An empty name leaves the music stopped. A new track starts at volume 0 and is then raised by
    // 0.01 a frame.
    if (!新BGM.empty()) {
        音乐.play_music(新BGM);
    }
    while (音乐.music_volume() < 音量) {
        音乐.set_music_volume(音乐.music_volume() + 0.01f);
        co_await eng::NextFrame{};
    }
    音乐.set_music_volume(音量);
}

void 摄像机::启动(eng::World& 世界) {
    世界.keep_one<摄像机>("摄像机");
}

void 摄像机::播放背景音乐(eng::World& 世界, const std::string& 曲目, float 音量) {
    eng::GameObject* o = 世界.find("摄像机");
    if (auto* c = o ? o->get<摄像机>() : nullptr) {
        // The same track plays on untouched, and its volume is not changed either.
        if (世界.audio().music_clip() != 曲目) {
            c->切换BGM(曲目, 音量);
        }
        return;
    }
    世界.audio().set_music_volume(音量);
    世界.audio().play_music(曲目);
}
