// The bus semantics every cross-object event relies on: order, duplicates, lazy pruning, the write-back
// of the snapshot and the payload conversions.
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/world.h"

#include "core_support.h"
#include "tests/support/subscription.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// One frame at 60 Hz. The tests step the world only to let a pending destroy() take effect.
constexpr double kDt = 1.0 / 60;

// Ids of the tests' own, so nothing in the game's catalog is disturbed.
constexpr int kId = 990001;
// A second id with the same receivers, so that pruning one list can be seen to leave the other
// alone.
constexpr int kOtherId = 990002;

// A receiver whose handlers append "object name.method" to a vector shared by all receivers of a
// scene, so that one comparison checks who ran, through which method and in which order.
struct 记录者 final : eng::Component {
    // Borrowed from 场景 and set by 新; 甲 and 乙 dereference it unchecked, so a receiver made any
    // other way must set it before the first broadcast.
    std::vector<std::string>* 记录 = nullptr;
    void 甲(const 消息数据&) { 记录->push_back(object().name + ".甲"); }
    void 乙(const 消息数据&) { 记录->push_back(object().name + ".乙"); }
    void 抛出(const 消息数据&) { throw std::runtime_error("处理失败"); }
    // Changes the list of the very id being broadcast. If the new subscription survived, the next
    // broadcast would record ".乙".
    void 订阅别人(const 消息数据&) { MessageCenter::Subscribe(kId, 消息处理(*this, &记录者::乙)); }
    void 退订自己(const 消息数据&) { MessageCenter::Unsubscribe(kId, 消息处理(*this, &记录者::退订自己)); }
};

// Owns the world and the record its receivers point into, so it must stay in place while they are
// in use. It does not clear the bus, which is reached through static calls; the tests therefore
// take off their own subscriptions, or the counts of a later test would be wrong.
struct 场景 {
    eng::World 世界;
    std::vector<std::string> 记录;
    记录者& 新(const char* 名) {
        auto& r = 世界.create(名).add<记录者>();
        r.记录 = &记录;
        return r;
    }
    // Clears first, so the result holds this broadcast alone, and returns a copy that the next
    // broadcast can't change.
    std::vector<std::string> 广播(int id = kId) {
        记录.clear();
        MessageCenter::Broadcast(id);
        return 记录;
    }
};

using 列表 = std::vector<std::string>;
} // namespace

TEST(MessageCenter, DeliversInSubscriptionOrderAndUnsubscribesTheLastEqualHandler) {
    场景 s;
    auto& a = s.新("a");
    auto& b = s.新("b");
    MessageCenter::Subscribe(kId, 消息处理(a, &记录者::甲));
    MessageCenter::Subscribe(kId, 消息处理(b, &记录者::甲));
    MessageCenter::Subscribe(kId, 消息处理(a, &记录者::甲));
    EXPECT_EQ(s.广播(), (列表{"a.甲", "b.甲", "a.甲"}))
        << "a twice subscribed handler runs once per presence";

    // A freshly built handler is equal; another method or another receiver is not.
    MessageCenter::Unsubscribe(kId, 消息处理(a, &记录者::乙));
    // Same method, but a newly created receiver: equality needs both parts to match, so the count
    // below stays at 3.
    MessageCenter::Unsubscribe(kId, 消息处理(s.新("c"), &记录者::甲));
    EXPECT_EQ(MessageCenter::订阅数(kId), 3u);
    // From a, b, a the last equal entry goes and leaves a, b. Removing the first one instead would
    // leave b, a, so the order tells the two apart.
    MessageCenter::Unsubscribe(kId, 消息处理(a, &记录者::甲));
    EXPECT_EQ(s.广播(), (列表{"a.甲", "b.甲"})) << "the last occurrence goes, the first keeps its place";

    MessageCenter::Unsubscribe(kId, 消息处理(a, &记录者::甲));
    MessageCenter::Unsubscribe(kId, 消息处理(b, &记录者::甲));
    EXPECT_EQ(MessageCenter::订阅数(kId), 0u) << "an empty list is never stored";
    EXPECT_TRUE(s.广播().empty());
    MessageCenter::Unsubscribe(kId, 消息处理(b, &记录者::甲)); // no list: nothing happens
}

TEST(MessageCenter, DestroyedReceiversArePrunedByTheNextBroadcastOfEachId) {
    场景 s;
    auto& a = s.新("a");
    auto& dead = s.新("dead");
    auto& b = s.新("b");
    for (int id : {kId, kOtherId}) {
        MessageCenter::Subscribe(id, 消息处理(a, &记录者::甲));
        MessageCenter::Subscribe(id, 消息处理(dead, &记录者::甲));
        MessageCenter::Subscribe(id, 消息处理(b, &记录者::甲));
    }
    // Only marks the object; the world's step completes the destruction, which is why the
    // broadcast before the step still reaches it.
    dead.object().destroy();
    EXPECT_EQ(s.广播(), (列表{"a.甲", "dead.甲", "b.甲"})) << "destroyed this frame: still hears it";
    s.世界.step(kDt);
    EXPECT_EQ(s.广播(), (列表{"a.甲", "b.甲"}));
    EXPECT_EQ(MessageCenter::订阅数(kId), 2u);
    // kId has been broadcast since the step and kOtherId has not, so only the latter still counts
    // the dead receiver.
    EXPECT_EQ(MessageCenter::订阅数(kOtherId), 3u) << "pruned lazily, per id";
    EXPECT_EQ(s.广播(kOtherId), (列表{"a.甲", "b.甲"}));
    // Only a and b need removing: by now a broadcast of each id has dropped the dead entry.
    for (int id : {kId, kOtherId}) {
        MessageCenter::Unsubscribe(id, 消息处理(a, &记录者::甲));
        MessageCenter::Unsubscribe(id, 消息处理(b, &记录者::甲));
    }
}

TEST(MessageCenter, ListWrittenBackIsTheSnapshotMinusTheDead) {
    场景 s;
    auto& a = s.新("a");
    auto& b = s.新("b");
    MessageCenter::Subscribe(kId, 消息处理(a, &记录者::订阅别人));
    MessageCenter::Subscribe(kId, 消息处理(b, &记录者::退订自己));
    s.广播();
    // Had both changes been kept, the count would also be 2 (one added, one removed). The next
    // broadcast decides it: a surviving 乙 would leave "a.乙" in the record.
    EXPECT_EQ(MessageCenter::订阅数(kId), 2u) << "changes made by handlers during the broadcast are lost";
    EXPECT_TRUE(s.广播().empty()) << "the handler subscribed inside never ran";
    MessageCenter::Unsubscribe(kId, 消息处理(a, &记录者::订阅别人));
    MessageCenter::Unsubscribe(kId, 消息处理(b, &记录者::退订自己));
}

TEST(MessageCenter, ThrowingHandlerStopsTheBroadcastAndSkipsTheWriteBack) {
    场景 s;
    auto& a = s.新("a");
    auto& dead = s.新("dead");
    auto& thrower = s.新("thrower");
    auto& b = s.新("b");
    MessageCenter::Subscribe(kId, 消息处理(a, &记录者::甲));
    MessageCenter::Subscribe(kId, 消息处理(dead, &记录者::甲));
    MessageCenter::Subscribe(kId, 消息处理(thrower, &记录者::抛出));
    MessageCenter::Subscribe(kId, 消息处理(b, &记录者::甲));
    dead.object().destroy();
    s.世界.step(kDt);
    // Cleared by hand because the throw is checked on Broadcast itself, not through 广播.
    s.记录.clear();
    EXPECT_THROW(MessageCenter::Broadcast(kId), std::runtime_error);
    EXPECT_EQ(s.记录, (列表{"a.甲"})) << "receivers after the throwing one are not called";
    EXPECT_EQ(MessageCenter::订阅数(kId), 4u) << "not written back: the dead receiver is still listed";
    // Without the thrower the next broadcast runs to its end, writes its list back and so drops
    // the dead receiver too; a and b are all that is left to unsubscribe.
    MessageCenter::Unsubscribe(kId, 消息处理(thrower, &记录者::抛出));
    EXPECT_EQ(s.广播(), (列表{"a.甲", "b.甲"}));
    MessageCenter::Unsubscribe(kId, 消息处理(a, &记录者::甲));
    MessageCenter::Unsubscribe(kId, 消息处理(b, &记录者::甲));
}

TEST(MessageCenter, PlainFunctionHandlersAndPayloadKinds) {
    // Static, so that the lambda can use it without a capture; a capturing lambda would not
    // convert to the plain function pointer wanted here.
    static 消息数据 收到;
    auto 收下 = +[](const 消息数据& d) { 收到 = d; };
    MessageCenter::Subscribe(kId, 消息处理(收下));
    MessageCenter::Broadcast(kId, "你已无牌可抽！");
    EXPECT_EQ(std::get<std::string>(收到), "你已无牌可抽！") << "a text literal must not turn into a bool";
    MessageCenter::Broadcast(kId, 101.f);
    EXPECT_EQ(std::get<float>(收到), 101.f);
    // Replaces the float left by the broadcast before, so an empty payload also proves that the
    // handler was called.
    MessageCenter::Broadcast(kId);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(收到));
    MessageCenter::Unsubscribe(kId, 消息处理(收下));
    EXPECT_EQ(MessageCenter::订阅数(kId), 0u);
}

namespace {
// A function of its own because a failing ASSERT returns from the function it stands in, which
// must be void. That early return destroys 订, and the destructor has to take the handler off the
// bus.
void 订阅后断言失败() {
    const 测试::订阅 订(kId, 消息处理(+[](const 消息数据&) {}));
    // Proves the subscription was in place, so that the 0 checked afterwards comes from its
    // removal.
    ASSERT_EQ(MessageCenter::订阅数(kId), 1u);
    ASSERT_TRUE(false) << "断言失败";
}
} // namespace

TEST(MessageCenter, ATestsScopedSubscriptionLeavesTheBusWhenAnAssertionFails) {
    // Passes only if the call produces one fatal failure containing this text, so the expected
    // failure does not fail the test.
    EXPECT_FATAL_FAILURE(订阅后断言失败(), "断言失败");
    EXPECT_EQ(MessageCenter::订阅数(kId), 0u);
}

TEST(MessageCenter, GeneralConversionsOfPayloads) {
    struct Case {
        消息数据 数据;
        int 整数;
        std::string 文字;
        bool 布尔;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text around a number may
    // have blanks, yet only "True" among the texts here is true; " 12 " converts to 12 but to
    // false.
    const Case cases[] = {
        {2.5f, 2, "2.5", true},
        {3.5f, 4, "3.5", true},
        {-2.5f, -2, "-2.5", true},
        {0.49f, 0, "0.49", true},
        {7, 7, "7", true},
        {0, 0, "0", false},
        {true, 1, "True", true},
        {false, 0, "False", false},
        {std::string(" 12 "), 12, " 12 ", false},
        {消息数据{}, 0, "", false},
        {std::string("True"), 0, "True", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.文字);
        测试::日志记录 日志;
        EXPECT_EQ(转整数(c.数据), c.整数);
        EXPECT_EQ(转文字(c.数据), c.文字);
        EXPECT_EQ(转布尔(c.数据), c.布尔);
    }
    // A new recorder after the loop, so the warning looked for belongs to the conversion of "一".
    测试::日志记录 日志;
    EXPECT_EQ(转整数(std::string("一")), 0);
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "消息数据无法转为整数：一"));
}
