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
// The player's shared libraries and Qt plugins that a desktop system may
// lack; the module points the player's loader and Qt at them.
inline constexpr char kRuntimeFolder[] = "Runtime";
inline constexpr char kRuntimeLibraries[] = "Runtime/lib";
inline constexpr char kRuntimePlugins[] = "Runtime/plugins";

// In the editor's program directory.
inline constexpr char kModule[] = "Compil/Compil.dll"; // the self-extracting module
inline constexpr char kArchiverProgram[] = "Cryptext";
inline constexpr char kPlayerProgram[] = "Simulator";
// Copied into the package as its Runtime folder.
inline constexpr char kRuntimeSource[] = "Compil/Runtime";

} // namespace zl::package
