# An installation keeps the build tree's shape, bin/ beside share/driftline/, so the programs find their assets.
install(TARGETS driftline driftline-server RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/driftline/assets)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/driftline.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/ui/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME driftline.png)
