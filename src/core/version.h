// The library's version, for the version record and the DLL's version resource.
#pragma once

#define ZORVM_VERSION_NUMBERS 7, 0, 205, 989
#define ZORVM_FILE_VERSION "7,0,205,989"
#define ZORVM_VERSION_TEXT "7.0 build 205.58"
#define ZORVM_LIBRARY_NAME "zorvmq4-7.0.dll"
