#pragma once

// The files of a compiled test, relative to the package folder, and the
// programs that make and run it. The editor stages a package with these
// names, the self-extracting module starts the player by them, and the
// player finds its settings and cursors through them.
namespace zl::package {

inline constexpr char kArchiver[] = "Arh";             // a copy of Cryptext
inline constexpr char kPlayer[] = "Simulator";
inline constexpr char kPlayerSettings[] = "Config/Config.INI";
inline constexpr char kCursorsFolder[] = "Cursors";
inline constexpr const char* kCursorFiles[] = {"Checked.cur", "Hand.cur", "Number.cur",
                                               "Pointer.bmp"};
inline constexpr char kProject[] = "Test.zlt";

// In the editor's program directory.
inline constexpr char kModule[] = "Compil/Compil.dll"; // the self-extracting module
inline constexpr char kArchiverProgram[] = "Cryptext";
inline constexpr char kPlayerProgram[] = "Simulator";

} // namespace zl::package
