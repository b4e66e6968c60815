// The sound generator: paper and pencil effects, voice blips and the tunes (see sound.h).
#include "frontend/sound.h"

#include "engine/resources.h"
#include "frontend/art_kit.h"
#include "frontend/sound_music.h"
#include "frontend/sound_synth.h"

#include <map>
#include <memory>

namespace {

using namespace 音;

// C major pentatonic above middle C: the key every effect that has a pitch is in.
constexpr float kC4 = 261.63f;
// Semitones above the root within one octave. 五声 divides by five to find the octave, so the
// table's length and that divisor have to change together.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// Degree 0 is middle C and five degrees make an octave. Subtracting 4 makes the division round
// down for negative degrees: −1 gives octave −1 and entry 4, so 9 − 12 = −3 semitones, while 7
// gives octave 1 and entry 2, so 4 + 12 = 16 semitones, about 659 Hz.
float 五声(int 级) {
    const int 八度 = 级 >= 0 ? 级 / 5 : (级 - 4) / 5;
    return kC4 * 半音(float(kPentatonic[级 - 八度 * 5] + 12 * 八度));
}

// The peak is set last, over the finished mix, so the levels inside a recipe only weigh its layers
// against each other.
样本 收(样本 s, float 峰值) {
    归一(s, 峰值);
    return s;
}

// Short bursts of crackle spread over a while: paper being crushed in a hand.
void 揉(样本& s, size_t 起, float 长秒, int 颗数, uint64_t 种子) {
    美术::随机 r(种子);
    for (int i = 0; i < 颗数; ++i) {
        // Grains start within the first 85% of the time. A late one can still ring a little past
        // 长秒, and the clip then grows to hold it.
        const float t = r.区间(0, 长秒 * 0.85f);
        const float f = r.区间(1200, 5200);
        沙沙(s, 起 + 秒到样(t), r.区间(0.01f, 0.045f), f, f * r.区间(0.7f, 1.2f), 1.6f, r.区间(0.5f, 1),
             0.002f, r.下一个());
    }
    // A quiet, low rustle under the grains fills the gaps between them.
    沙沙(s, 起, 长秒, 900, 600, 0.7f, 0.25f, 0.05f, 种子 + 1);
}

样本 抽牌(uint64_t 种子) {
    样本 s;
    沙沙(s, 0, 0.16f, 2500, 4200, 0.8f, 1, 0.02f, 种子);
    沙沙(s, 秒到样(0.05f), 0.12f, 5000, 3000, 1.2f, 0.7f, 0.01f, 种子 + 1);
    return 收(s, 0.28f);
}

样本 拿起(uint64_t 种子) {
    样本 s;
    沙沙(s, 0, 0.1f, 1800, 5000, 1, 1, 0.01f, 种子);
    扑(s, 0, 900, 600, 0.04f, 0.3f);
    return 收(s, 0.25f);
}

// k raises the start of the thump by 25 Hz a step (160, 185, 210) while the end stays at 60, so
// the variants differ mainly in their first moments.
样本 出牌(int k, uint64_t 种子) {
    样本 s;
    扑(s, 0, 160.f + 25.f * float(k), 60, 0.12f, 1);
    沙沙(s, 0, 0.09f, 3000, 1500, 0.7f, 0.8f, 0.003f, 种子);
    return 收(s, 0.3f);
}

// Two rising chimes, about 659 Hz and then 880 Hz 0.09 s later. The first still rings when the
// second enters.
样本 购买(uint64_t 种子) {
    样本 s;
    音盒(s, 0, 五声(7), 1, 0.8f);
    音盒(s, 秒到样(0.09f), 五声(9), 1, 1.2f);
    沙沙(s, 0, 0.12f, 3000, 4000, 0.9f, 0.3f, 0.01f, 种子);
    return 收(s, 0.28f);
}

样本 数字(int k) {
    样本 s;
    扑(s, 0, 1100.f + 250.f * float(k), 420, 0.08f, 1);
    return 收(s, 0.22f);
}

样本 移动(uint64_t 种子) {
    样本 s;
    沙沙(s, 0, 0.22f, 3200, 2600, 2.5f, 1, 0.03f, 种子);
    return 收(s, 0.2f);
}

样本 受击(uint64_t 种子) {
    样本 s;
    扑(s, 0, 200, 70, 0.15f, 1);
    揉(s, 0, 0.14f, 5, 种子);
    return 收(s, 0.3f);
}

样本 近战(uint64_t 种子) {
    样本 s;
    沙沙(s, 0, 0.2f, 4500, 900, 1.4f, 1, 0.06f, 种子);
    return 收(s, 0.28f);
}

// The partials are not whole multiples of 1320 Hz, which gives the metallic colour, and the higher
// ones die sooner. The highest lies near 8976 Hz, under the half-rate limit above which 敲击 drops a
// partial.
样本 铃铛() {
    样本 s;
    敲击(s, 0, 1320, 1,
         {{1, 1, 1.2f}, {2.4f, 0.5f, 0.6f}, {3.9f, 0.3f, 0.35f}, {5.4f, 0.2f, 0.2f}, {6.8f, 0.1f, 0.12f}},
         1.6f);
    return 收(s, 0.3f);
}

样本 魔弹(uint64_t 种子) {
    样本 s;
    扑(s, 0, 420, 55, 0.35f, 1);
    沙沙(s, 0, 0.3f, 1200, 300, 0.6f, 0.7f, 0.005f, 种子);
    扑(s, 0, 2500, 1800, 0.015f, 0.5f);
    return 收(s, 0.32f);
}

// A 12 ms tick with the lowest peak of the effects here.
样本 打字(uint64_t 种子) {
    样本 s;
    扑(s, 0, 3200, 2400, 0.012f, 1);
    沙沙(s, 0, 0.015f, 5000, 5000, 2, 0.5f, 0.001f, 种子);
    return 收(s, 0.12f);
}

样本 点击(uint64_t 种子) {
    样本 s;
    扑(s, 0, 1900, 1500, 0.03f, 1);
    沙沙(s, 0, 0.02f, 4000, 4000, 1.5f, 0.6f, 0.001f, 种子);
    return 收(s, 0.22f);
}

// A larger k sounds heavier: the thump starts lower (150, 130, 110 Hz) and one more grain of
// crackle is added each step.
样本 本体受伤(int k, uint64_t 种子) {
    样本 s;
    扑(s, 0, 150.f - 20.f * float(k), 50, 0.25f, 1);
    揉(s, 0, 0.25f, 7 + k, 种子);
    return 收(s, 0.3f);
}

样本 费用() {
    样本 s;
    音盒(s, 0, 五声(10), 1, 0.7f);
    音盒(s, 秒到样(0.08f), 五声(13), 0.8f, 0.9f);
    return 收(s, 0.22f);
}

样本 翻页(uint64_t 种子) {
    样本 s;
    沙沙(s, 0, 0.45f, 800, 5000, 0.6f, 1, 0.3f, 种子);
    扑(s, 秒到样(0.3f), 700, 300, 0.05f, 0.4f);
    return 收(s, 0.25f);
}

样本 揉纸(uint64_t 种子) {
    样本 s;
    揉(s, 0, 0.45f, 14, 种子);
    return 收(s, 0.26f);
}

// The default voice of the dialogue: a plain blip for a speaker who has none of their own.
样本 说话(uint64_t) {
    样本 s;
    const float f = 五声(7);
    三角(s, 0, f, 1, 0.06f);
    扑(s, 0, f * 2, f * 1.5f, 0.03f, 0.4f);
    return 收(s, 0.15f);
}

// The speakers' own voices, each told apart by its colour as much as its pitch: the player a pencil
// scratch on a middle note, the villager a low rounded hum, 爱丽丝 a bright music-box tick, the bird a
// rustle of feathers under a falling chirp.
样本 你的声音(uint64_t 种子) {
    样本 s;
    // The 0.2 s rise outlasts the 0.05 s scratch, so the noise only swells, to about a quarter of
    // its level, and the note stays in front.
    沙沙(s, 0, 0.05f, 2500, 3500, 1.2f, 0.5f, 0.2f, 种子);
    三角(s, 0, 五声(6), 1, 0.05f);
    return 收(s, 0.15f);
}

样本 村民的声音(uint64_t) {
    样本 s;
    三角(s, 0, 五声(1), 1, 0.09f);
    三角(s, 0, 五声(1) * 2, 0.3f, 0.07f);
    return 收(s, 0.16f);
}

样本 爱丽丝的声音(uint64_t) {
    样本 s;
    音盒(s, 0, 五声(12), 1, 0.08f);
    return 收(s, 0.14f);
}

样本 守林鸟的声音(uint64_t 种子) {
    样本 s;
    沙沙(s, 0, 0.07f, 900, 1800, 0.8f, 0.6f, 0.3f, 种子);
    扑(s, 0, 五声(15), 五声(12), 0.05f, 0.8f);
    return 收(s, 0.15f);
}

样本 白夜() {
    样本 s;
    // The delay follows the degree, not the count: 0, 0.06 and 0.09 s. The notes ring for two
    // seconds and so pile up into one chord.
    for (const int 级 : {10, 12, 13}) {
        音盒(s, 秒到样(0.03f * float(级 - 10)), 五声(级), 1, 2);
    }
    return 收(s, 0.28f);
}

// The upper two notes lie seven and eight semitones above 110 Hz, about 165 and 175 Hz. Being a
// semitone apart they beat against each other, which makes the chord uneasy.
样本 BOSS入场() {
    样本 s;
    扑(s, 0, 90, 40, 0.8f, 1);
    三角(s, 0, 110, 0.5f, 1.5f);
    三角(s, 0, 110 * 半音(7), 0.35f, 1.5f);
    三角(s, 0, 110 * 半音(8), 0.2f, 1.2f);
    return 收(s, 0.32f);
}

using 合成 = 样本 (*)(uint64_t);

// Built on the first call and kept. Recipes that take a variant number or no seed are wrapped in
// lambdas to fit the one function type. The map's key order is also the order 音效清单 reports.
const std::map<std::string_view, 合成>& 效果表() {
    static const std::map<std::string_view, 合成> 表{
        {音名::抽牌, 抽牌},
        {音名::拿起, 拿起},
        {音名::出牌[0], [](uint64_t s) { return 出牌(0, s); }},
        {音名::出牌[1], [](uint64_t s) { return 出牌(1, s); }},
        {音名::出牌[2], [](uint64_t s) { return 出牌(2, s); }},
        {音名::购买, 购买},
        {音名::数字[0], [](uint64_t) { return 数字(0); }},
        {音名::数字[1], [](uint64_t) { return 数字(1); }},
        {音名::移动, 移动},
        {音名::受击, 受击},
        {音名::近战, 近战},
        {音名::铃铛, [](uint64_t) { return 铃铛(); }},
        {音名::魔弹, 魔弹},
        {音名::打字, 打字},
        {音名::点击, 点击},
        {音名::本体受伤[0], [](uint64_t s) { return 本体受伤(0, s); }},
        {音名::本体受伤[1], [](uint64_t s) { return 本体受伤(1, s); }},
        {音名::本体受伤[2], [](uint64_t s) { return 本体受伤(2, s); }},
        {音名::费用, [](uint64_t) { return 费用(); }},
        {音名::翻页, 翻页},
        {音名::揉纸, 揉纸},
        {音名::说话, 说话},
        {音名::白夜, [](uint64_t) { return 白夜(); }},
        {音名::BOSS入场, [](uint64_t) { return BOSS入场(); }},
        {音名::标题音乐, [](uint64_t) { return 谱曲(曲目::标题); }},
        {音名::战斗音乐, [](uint64_t) { return 谱曲(曲目::战斗); }},
        {音名::终末鸟音乐, [](uint64_t) { return 谱曲(曲目::终末鸟); }},
    };
    return 表;
}

// Returns the part between prefix and suffix, or nothing if either is absent or the middle would
// be empty. The length test comes first, so the two can't overlap and the later substr calls stay
// in range. The result is a view into 名 and lives no longer than it.
std::optional<std::string_view> 去缀(std::string_view 名, std::string_view 前, std::string_view 后) {
    if (名.size() <= 前.size() + 后.size() || 名.substr(0, 前.size()) != 前 ||
        名.substr(名.size() - 后.size()) != 后) {
        return std::nullopt;
    }
    return 名.substr(前.size(), 名.size() - 前.size() - 后.size());
}

// The seed comes from the name alone, so a name yields the same clip each time. Fixed names are
// tried first, then speakers, then cards; an empty result means that this generator has no such
// sound.
std::optional<eng::SoundData> 生成音效(const 卡牌查询& 查询, const std::string& 名) {
    const uint64_t 种子 = 美术::名字哈希(名);
    if (const auto it = 效果表().find(名); it != 效果表().end()) {
        return eng::SoundData{it->second(种子)};
    }
    static const std::map<std::string_view, 合成> 声音表{
        {"你", 你的声音}, {"村民", 村民的声音}, {"爱丽丝", 爱丽丝的声音}, {"守林鸟", 守林鸟的声音}};
    // A name with this prefix is settled here: an unknown speaker gives no sound and never reaches
    // the card test below.
    if (const auto 人 = 去缀(名, "说话音效/", "")) {
        const auto it = 声音表.find(*人);
        return it == 声音表.end() ? std::nullopt : std::optional(eng::SoundData{it->second(种子)});
    }
    // The query may be empty, so it is tested before it is called. Only a name the query confirms
    // gets the crumple.
    if (const auto 卡名 = 去缀(名, "", "亡语"); 卡名 && 查询 && 查询(std::string(*卡名))) {
        return eng::SoundData{揉纸(种子)};
    }
    return std::nullopt;
}

} // namespace

// Taken from the effect table, so a new entry there is listed without further work. Speaker voices
// and card death sounds are made on demand and don't appear.
const std::vector<std::string_view>& 音效清单() {
    static const std::vector<std::string_view> 清单 = [] {
        std::vector<std::string_view> v;
        for (const auto& [名, 合] : 效果表()) {
            v.push_back(名);
        }
        return v;
    }();
    return 清单;
}

void 注册音效(eng::Resources& 资源, 卡牌查询 查询) {
    资源.add_sound_generator([查询 = std::move(查询)](const std::string& 名) { return 生成音效(查询, 名); });
}
