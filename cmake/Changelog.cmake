# The version and the release date are those of the changelog's latest entry: the program,
# its manual pages and its packages name the same release, and a build of the same source
# writes the same date whenever and wherever it runs.
set(changelog ${CMAKE_SOURCE_DIR}/desktop/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
foreach(field Version Timestamp)
    execute_process(COMMAND dpkg-parsechangelog -l ${changelog} -S ${field}
        OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(HORVANE_VERSION ${changelog_Version})

# string(TIMESTAMP) writes the time SOURCE_DATE_EPOCH names.
set(outside_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${changelog_Timestamp})
string(TIMESTAMP HORVANE_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${outside_epoch}")
