include(CMakePackageConfigHelpers)

install(TARGETS OruHost OruView EXPORT OruViewTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The Qt backend has its own export file: the package config loads it when Qt is found, so an
# application that needs only OruView::OruView does not need Qt's development files.
if(TARGET OruHostQt)
    install(TARGETS OruHostQt EXPORT OruViewQtTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(EXPORT OruViewQtTargets NAMESPACE OruView::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OruView)
    install(DIRECTORY OruHost/OruHostQt.m/PublicInterfaces/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OruHostQt FILES_MATCHING PATTERN "*.h")
endif()
install(DIRECTORY OruHost/PublicInterfaces/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OruHost
    FILES_MATCHING PATTERN "*.h")
install(DIRECTORY OruView/PublicInterfaces/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OruView
    FILES_MATCHING PATTERN "*.h")
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/OruView/resources)

install(EXPORT OruViewTargets NAMESPACE OruView:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OruView)
configure_package_config_file(cmake/OruViewConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/OruViewConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OruView)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/OruViewConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/OruViewConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/OruViewConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OruView)
