# The header, the library, a CMake package (zorvm::zorvm) and a pkg-config file, all relocatable.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zorvm)

install(FILES include/zorvm.h TYPE INCLUDE)
install(TARGETS zorvm EXPORT zorvm INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT zorvm NAMESPACE zorvm:: FILE zorvmConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zorvmConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zorvmConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pkgconfig_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zorvm.pc.in zorvm.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zorvm.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
