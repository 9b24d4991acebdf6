# Writes the linkers' export files from the export list: zorvm.def for the DLL and zorvm.map for the shared object.
set(list_file ${PROJECT_SOURCE_DIR}/src/core/export_list.inc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
file(STRINGS ${list_file} names REGEX "^ZORVM_EXPORT")
list(TRANSFORM names REPLACE "ZORVM_EXPORT\\((.*)\\)" "zors\\1")

set(ordinal 0)
foreach(name IN LISTS names ITEMS zorvmGetLibVersion)
  math(EXPR ordinal "${ordinal} + 1")
  string(APPEND def_lines "  ${name} @${ordinal}\n")
  string(APPEND map_lines "    ${name};\n")
endforeach()

file(CONFIGURE OUTPUT zorvm.def @ONLY CONTENT "LIBRARY \"zorvmq4-7.0.dll\"\nEXPORTS\n${def_lines}")
file(CONFIGURE OUTPUT zorvm.map CONTENT "{\n  global:\n${map_lines}  local: *;\n};\n")
