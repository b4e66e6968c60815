// A handler on the process-wide message bus for as long as this object lives: a failed assertion that
// leaves a test early still takes the handler off the bus, so no later test hears it.
#pragma once

#include "core/message_center.h"

#include <utility>

namespace 测试 {

class 订阅 {
  public:
    订阅(int 消息号, 消息处理 处理) : 消息号_(消息号), 处理_(std::move(处理)) {
        MessageCenter::Subscribe(消息号_, 处理_);
    }
    ~订阅() { MessageCenter::Unsubscribe(消息号_, 处理_); }
    订阅(const 订阅&) = delete;
    订阅& operator=(const 订阅&) = delete;

  private:
    int 消息号_;
    消息处理 处理_;
};

} // namespace 测试
