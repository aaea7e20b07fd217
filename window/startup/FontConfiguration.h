// The fontconfig set-up the window's fonts are found through. The system's set-up applies dozens
// of rule files to every font Qt asks for, most of them tables of families that stand in for
// others, for a window that names the faces it wants; Qt's font look-ups at start-up spend most
// of their time in them. The window's own set-up lists every face the system's lists, so any of
// them still draws what the design's faces cannot, such as text typed in another script, but
// takes only the system's rules that decide how faces are drawn (hinting, antialiasing, the
// LCD filter, bitmap faces, synthetic bold and slant) and the user's and the administrator's own
// files, without the tables of families standing in for others.
#pragma once

namespace FontConfiguration {

// Makes that set-up fontconfig's current one and loads its font list, or the system's where it
// cannot be made. Before Qt first asks fontconfig for anything.
void Load();

} // namespace FontConfiguration
