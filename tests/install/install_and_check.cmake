# Installs the build into a prefix of its own and runs the check from that prefix's bin
# folder, where the installed program sits.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DCHECK=<check executable> -P install_and_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
file(COPY ${CHECK} DESTINATION ${PREFIX}/bin)
get_filename_component(check_name ${CHECK} NAME)
execute_process(COMMAND ${PREFIX}/bin/${check_name} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the installed program does not find everything under ${PREFIX}")
endif()
file(REMOVE_RECURSE ${PREFIX})
