// The run map's own pictures: the treasure map on notebook paper under the nodes, the pencil cross over a
// visited node, and the plain notebook page of the summary and record screens. The nodes and the bosses are
// drawn with the other screens and story pictures.
#pragma once

namespace 图名 {
inline constexpr const char* 地图纸 = "地图/纸";
inline constexpr const char* 地图划掉 = "地图/划掉";
inline constexpr const char* 笔记纸 = "笔记纸"; // a plain notebook page, full screen
} // namespace 图名
