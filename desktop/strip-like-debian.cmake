# Run by CPack on the staged files, before it builds the .deb: strips the program as Debian's
# own packaging does, the symbols and also the compiler's .comment and .note sections, which
# a plain strip leaves in.
execute_process(
    COMMAND ${CPACK_HORVANE_STRIP} --remove-section=.comment --remove-section=.note
        ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/horvane
        ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_HORVANE_WINDOW_LIBRARY}
    COMMAND_ERROR_IS_FATAL ANY)
