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

set(expected bin/olvarin share/olvarin/assets/content share/olvarin/assets/templates
    share/olvarin/generated/sprites share/olvarin/generated/icon.png
    share/applications/com.olvarin.farm.desktop
    share/metainfo/com.olvarin.farm.metainfo.xml)
foreach(size 48 64 128 256 512)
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
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --explain
                          "${prefix}/share/metainfo/com.olvarin.farm.metainfo.xml"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the metainfo file does not validate:\n${out}")
  endif()
endif()

execute_process(
  COMMAND "${prefix}/bin/olvarin" --headless --data-dir "${WORK}/data" --clock 1798000000
          --seed 7 --script "${SCRIPT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed (exit ${status})")
endif()
file(READ "${WORK}/data/olvarin.log" log)
if(NOT log MATCHES "data from ${prefix}/share/olvarin/assets and ${prefix}/share/olvarin/generated")
  message(FATAL_ERROR "the installed game did not read its data from ${prefix}:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK}")
