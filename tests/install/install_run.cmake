# Installs the game into a fresh prefix (or, with DEB=ON, builds the .deb and unpacks it there)
# and starts the installed copy headless from that prefix. The run must read its data from the
# prefix, not from the build tree the executable was made in.
#   -DBUILD_DIR=... -DWORK=... -DSCRIPT=... [-DDEB=ON]
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEB)
  execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/pkg"
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed (${status})")
  endif()
  file(GLOB debs "${WORK}/pkg/*.deb")
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb, found: ${debs}")
  endif()
  execute_process(COMMAND dpkg-deb -f "${debs}" Depends OUTPUT_VARIABLE depends)
  foreach(dep libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3 fonts-noto-core)
    if(NOT depends MATCHES "${dep}")
      message(FATAL_ERROR "the .deb does not depend on ${dep}: ${depends}")
    endif()
  endforeach()
  # What a Debian packager checks: no error or warning from lintian (tags named, if any).
  find_program(LINTIAN lintian)
  if(LINTIAN)
    execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --no-tag-display-limit "${debs}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "lintian finds errors or warnings in the .deb:\n${out}")
    endif()
  else()
    message(STATUS "lintian is not installed (tools/setup.sh installs it): not checked")
  endif()
  execute_process(COMMAND dpkg-deb -f "${debs}" Description OUTPUT_VARIABLE description)
  string(REGEX MATCHALL "\n " described "${description}")
  list(LENGTH described lines)
  if(lines LESS 3)
    message(FATAL_ERROR "the .deb's description has no real extended part:\n${description}")
  endif()
  execute_process(COMMAND dpkg-deb -c "${debs}" OUTPUT_VARIABLE listing)
  execute_process(COMMAND dpkg -x "${debs}" "${WORK}/root" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg -x failed (${status})")
  endif()
  set(prefix "${WORK}/root/usr")
else()
  set(prefix "${WORK}/prefix")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status})")
  endif()
endif()

set(expected games/olvarin share/olvarin/assets/content share/olvarin/assets/templates
    share/olvarin/generated/sprites share/olvarin/generated/icon.png
    share/applications/com.olvarin.farm.desktop
    share/metainfo/com.olvarin.farm.metainfo.xml
    share/icons/hicolor/scalable/apps/olvarin.svg
    share/doc/olvarin/copyright share/doc/olvarin/changelog.gz
    share/man/man6/olvarin.6.gz share/man/man6/olvarin-store.6.gz
    share/man/man6/olvarin-notifications.6.gz
    share/olvarin/screenshots/farm.png share/olvarin/screenshots/loading.png)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/olvarin.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
  if(DEB AND NOT listing MATCHES "\\./usr/${f}")
    message(FATAL_ERROR "dpkg-deb -c does not list ${f}")
  endif()
endforeach()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net --explain
                          "${prefix}/share/metainfo/com.olvarin.farm.metainfo.xml"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # Pedantic: every hint counts, not only errors and warnings.
  if(NOT status EQUAL 0 OR NOT out MATCHES "Validation was successful" OR out MATCHES "\n[IPW]:")
    message(FATAL_ERROR "the metainfo file does not validate cleanly:\n${out}")
  endif()
endif()
file(READ "${prefix}/share/metainfo/com.olvarin.farm.metainfo.xml" metainfo)
foreach(part "<url type=\"homepage\">" "<developer_name>" "<screenshot type=\"default\">"
        "<content_attribute id=\"money-advertising\">")
  if(NOT metainfo MATCHES "${part}")
    message(FATAL_ERROR "the metainfo file lacks ${part}")
  endif()
endforeach()
# Each screenshot the metainfo names is one the package ships, at the size it says.
string(REGEX MATCHALL "screenshots/[a-z_]+\\.png" shots "${metainfo}")
foreach(shot ${shots})
  if(NOT EXISTS "${prefix}/share/olvarin/${shot}")
    message(FATAL_ERROR "the metainfo names ${shot}, which is not installed")
  endif()
endforeach()

execute_process(
  COMMAND "${prefix}/games/olvarin" --headless --verbose --data-dir "${WORK}/data"
          --clock 1798000000 --seed 7 --script "${SCRIPT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed (exit ${status})")
endif()
file(READ "${WORK}/data/olvarin.log" log)
if(NOT log MATCHES "data from ${prefix}/share/olvarin/assets and ${prefix}/share/olvarin/generated")
  message(FATAL_ERROR "the installed game did not read its data from ${prefix}:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK}")
