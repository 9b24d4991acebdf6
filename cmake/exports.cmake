# Writes the linkers' export files from the export list: zorvm.def for the DLL and zorvm.map for the shared object.
set(list_file ${PROJECT_SOURCE_DIR}/src/core/export_list.inc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file} ${sources})
file(STRINGS ${list_file} names REGEX "^ZORVM_EXPORT")
list(TRANSFORM names REPLACE "ZORVM_EXPORT\\((.*)\\)" "\\1")

# An export without a kernel is absent, and its ordinal reserved.
set(built "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^ZORVM_KERNEL")
  string(REGEX MATCHALL "ZORVM_KERNEL\\([A-Za-z0-9_]+" lines "${lines}")
  list(APPEND built ${lines})
endforeach()

set(ordinal 1)
foreach(name IN LISTS names)
  if("ZORVM_KERNEL(${name}" IN_LIST built)
    string(APPEND def_lines "  zors${name} @${ordinal}\n")
    string(APPEND map_lines "    zors${name};\n")
    string(APPEND built_lines "ZORVM_EXPORT(${name})\n")
  else()
    string(APPEND built_lines "ZORVM_RESERVED(${name})\n")
  endif()
  math(EXPR ordinal "${ordinal} + 1")
endforeach()

file(CONFIGURE OUTPUT built_exports.inc CONTENT "${built_lines}")
file(CONFIGURE OUTPUT zorvm.def @ONLY
  CONTENT "LIBRARY \"zorvmq4-7.0.dll\"\nEXPORTS\n${def_lines}  zorvmGetLibVersion @${ordinal}\n")
file(CONFIGURE OUTPUT zorvm.map CONTENT "{\n  global:\n${map_lines}    zorvmGetLibVersion;\n  local: *;\n};\n")
