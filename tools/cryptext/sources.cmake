# The archive library's sources, shared by the program and the fuzz target.
# The reader's part is what the fuzz target compiles in.
set(ZL_ARCHIVE_READER_SOURCES
  rar/aescbc.cpp
  archiveerror.cpp
  rar/rarblock.cpp
  rar/rarfileheader.cpp
  rar/rarkey.cpp
  rar/rarname.cpp
  rar/rarreader.cpp
  safepath.cpp
)
set(ZL_ARCHIVE_SOURCES
  ${ZL_ARCHIVE_READER_SOURCES}
  archiver.cpp
  commandline.cpp
  rar/dostime.cpp
  packitem.cpp
  rar/rarwriter.cpp
  rar/unixmode.cpp
)
list(TRANSFORM ZL_ARCHIVE_READER_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM ZL_ARCHIVE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
