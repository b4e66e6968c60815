// 解析结果: what a parse of player-made effect text gives back, the value or the first error with its text.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

// The message is shown to the player (the editor's verdict) or written to the log exactly as it stands.
struct 解析错误 {
    std::string 消息;
};

template <class T> class 解析结果 {
  public:
    解析结果(T 值) : 内容(std::move(值)) {}
    解析结果(解析错误 错误) : 内容(std::move(错误)) {}

    bool 成功() const { return 内容.index() == 0; }
    const T& 值() const {
        assert(成功());
        return *std::get_if<0>(&内容);
    }
    T& 值() {
        assert(成功());
        return *std::get_if<0>(&内容);
    }
    const 解析错误& 错误() const {
        assert(!成功());
        return *std::get_if<1>(&内容);
    }

  private:
    std::variant<T, 解析错误> 内容;
};
