// MessageCenter: the game's one publish/subscribe bus of numbered messages (ids in core/message_ids.h).
#pragma once

#include "engine/object.h"

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <variant>

// The one untyped payload of a message.
using 消息数据 = std::variant<std::monostate, int, bool, float, std::string>;

// The general conversions receivers apply to a payload of any kind. A float becomes the nearest integer
// with halves to even; a text that is not a number logs a warning and gives 0; nothing gives 0.
int 转整数(const 消息数据& 数据);
// The text a toast shows for any payload (nothing gives the empty text, booleans "True" / "False").
std::string 转文字(const 消息数据& 数据);
bool 转布尔(const 消息数据& 数据);
float 转小数(const 消息数据& 数据);

// A callback bound to its receiver: a component and one of its methods, or a plain function of a static
// holder. Two handlers are equal when receiver and method are, so a freshly built one unsubscribes.
class 消息处理 {
  public:
    // Built once the component is on its object (in awake or later), since it keeps the object's handle.
    template <std::derived_from<eng::Component> C>
    消息处理(C& 接收者, void (C::*方法)(const 消息数据&))
        : 接收者_(&接收者), 对象_(接收者.object().ref()), 有对象_(true), 方法_(方法),
          同方法_(&同方法<void (C::*)(const 消息数据&)>),
          调用_([c = &接收者, 方法](const 消息数据& d) { (c->*方法)(d); }) {}
    explicit 消息处理(void (*函数)(const 消息数据&))
        : 接收者_(nullptr), 方法_(函数), 同方法_(&同方法<void (*)(const 消息数据&)>), 调用_(函数) {}

    bool operator==(const 消息处理& 另一个) const {
        return 接收者_ == 另一个.接收者_ && 同方法_ == 另一个.同方法_ && 同方法_(方法_, 另一个.方法_);
    }
    // Handlers of plain functions never die; those of components die with their object.
    bool 接收者已销毁() const { return 有对象_ && !eng::alive(对象_); }
    // Keeps the receiver's object alive for the length of the call.
    void 调用(const 消息数据& 数据) const;

  private:
    template <class M> static bool 同方法(const std::any& a, const std::any& b) {
        const M* pa = std::any_cast<M>(&a);
        const M* pb = std::any_cast<M>(&b);
        return pa && pb && *pa == *pb;
    }

    const void* 接收者_;
    eng::ObjectRef 对象_;
    bool 有对象_ = false;
    std::any 方法_;
    bool (*同方法_)(const std::any&, const std::any&);
    std::function<void(const 消息数据&)> 调用_;
};

// Delivery is synchronous and in subscription order. Each broadcast works on a snapshot of the id's list
// and writes back the snapshot minus the receivers found destroyed, so receivers never need to
// unsubscribe; a handler that throws ends the broadcast and leaves the list as it was.
class MessageCenter {
  public:
    static void Subscribe(int msgId, 消息处理 handler);
    // Removes the last equal handler.
    static void Unsubscribe(int msgId, const 消息处理& handler);
    static void Broadcast(int msgId, const 消息数据& data = {});
    // How many entries the id's list holds (0 when the id has no list).
    static std::size_t 订阅数(int msgId);
};
