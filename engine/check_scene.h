// A developer scene that exercises every drawing feature of the engine at once: sprites rotated, flipped
// and layered, Chinese rich text with every tag, a line, a particle burst, a screen-space label and an
// immediate-mode window. Reach it with --scene 引擎检查.
#pragma once

namespace eng {
class World;
inline constexpr const char* kCheckSceneName = "引擎检查";
void register_check_scene(World& w);
} // namespace eng
