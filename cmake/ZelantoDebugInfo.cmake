# zl_separate_debug_info(<program>)
# After each link the program keeps its code and symbols, and its debug
# information moves into <program>.debug beside it, which gdb finds through
# the link the program names. The compile step copies the player and the
# archiver into every compiled test: without this, tens of megabytes of
# debug information go to every respondent's computer.
function(zl_separate_debug_info target)
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  set(program $<TARGET_FILE:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${program}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${program}.debug ${program}
    VERBATIM)
endfunction()
