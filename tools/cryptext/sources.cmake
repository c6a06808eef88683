# The archive library's sources, shared by the program and the fuzz target.
# The reader's part is what the fuzz target compiles in.
set(ZL_ARCHIVE_READER_SOURCES
  aescbc.cpp
  archiveerror.cpp
  rarblock.cpp
  rarfileheader.cpp
  rarkey.cpp
  rarname.cpp
  rarreader.cpp
  safepath.cpp
)
set(ZL_ARCHIVE_SOURCES
  ${ZL_ARCHIVE_READER_SOURCES}
  archiver.cpp
  commandline.cpp
  dostime.cpp
  packitem.cpp
  rarwriter.cpp
  unixmode.cpp
)
list(TRANSFORM ZL_ARCHIVE_READER_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM ZL_ARCHIVE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
