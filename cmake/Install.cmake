# `cmake --install` lays the game out as a desktop expects it: the program in bin, its assets in share/sunpress, where
# the program looks for them from wherever it is started, and its desktop entry and icon. Saves stay in the player's
# data folder. The test assets and the development tools are not part of it.
install(TARGETS sunpress RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/sunpress/assets PATTERN Tests EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/sunpress.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/sunpress.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/dist/sunpress.png DESTINATION share/icons/hicolor/256x256/apps)

# The installed game, moved and started from another folder, must run on the assets it installed.
if(SUNPRESS_TESTS AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME install COMMAND ${CMAKE_SOURCE_DIR}/tools/check-install --build ${CMAKE_BINARY_DIR})
endif()
