// 联机: the online state that lives for the whole process. The connection and the match protocol extend
// it; the title screen and the deck builder already read and reset the entry flag.
#pragma once

class 联机 {
  public:
    // The deck builder was entered for an online match (title button "联机").
    static inline bool 联机入口 = false;

    // Closes any connection and forgets the online match state.
    static void 断开并重置();
};
