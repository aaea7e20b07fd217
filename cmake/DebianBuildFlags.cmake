# A native build compiles and links with the flags Debian gives its packages, with every
# hardening feature, whether it is built for the package or with make: dpkg-buildflags'
# CPPFLAGS and CXXFLAGS start each compile line and its LDFLAGS each link line, and the
# build type's own flags (-O, -g) come after them. Flags already given are kept as they are:
# those dpkg-buildpackage exports (the same ones, debian/rules asks for them alike), those of
# the sanitizer and fuzzer presets, and a cross build's, whose toolchain file brings its own.
if(CMAKE_TOOLCHAIN_FILE OR DEFINED CMAKE_CXX_FLAGS OR DEFINED ENV{CXXFLAGS})
    return()
endif()

# Besides Debian 12's set: fortify's level 3, which also checks sizes known only at run time,
# and on x86 the stack clash and control-flow protection that later Debian releases add.
set(maint_options "DEB_BUILD_MAINT_OPTIONS=hardening=+all"
    "DEB_CPPFLAGS_MAINT_APPEND=-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")
cmake_host_system_information(RESULT processor QUERY OS_PLATFORM)
if(processor MATCHES "^(x86_64|i.86)$")
    list(APPEND maint_options
        "DEB_CXXFLAGS_MAINT_APPEND=-fstack-clash-protection -fcf-protection")
endif()

function(dpkg_buildflags flag out)
    # -ffile-prefix-map names the source tree as "." in the objects and debug information.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${maint_options} dpkg-buildflags --get ${flag}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

dpkg_buildflags(CPPFLAGS cppflags)
dpkg_buildflags(CXXFLAGS cxxflags)
dpkg_buildflags(LDFLAGS ldflags)
set(CMAKE_CXX_FLAGS_INIT "${cxxflags} ${cppflags}")
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "${ldflags}")
endforeach()
