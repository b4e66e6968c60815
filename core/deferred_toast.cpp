// 延后提示: a toast carried over a scene change.
#include "core/deferred_toast.h"

#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/world.h"

namespace {
// Carries a toast over a scene change: its object is kept across scenes, and start() broadcasts
// the text, then destroys the object so nothing lingers.
struct 延后提示者 final : eng::Component {
    std::string 文本;
    void start() override {
        MessageCenter::Broadcast(消息::提示文字, 文本);
        object().destroy();
    }
};
} // namespace

void 延后提示(eng::World& 世界, std::string 文本) {
    auto& 对象 = 世界.create("延后提示");
    对象.keep_across_scenes();
    对象.add<延后提示者>().文本 = std::move(文本);
}
