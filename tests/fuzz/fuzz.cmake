# One CTest test (label fuzz) per line of tests/fuzz/targets: about 20 seconds of fuzzing.
# Skipped, with a message, where clang++-14 is not installed.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/targets FUZZ_LINES REGEX "^[a-z]")
foreach(line ${FUZZ_LINES})
  string(REGEX MATCH "^[^ ]+" fuzz_name "${line}")
  add_test(NAME fuzz_${fuzz_name}
           COMMAND ${CMAKE_SOURCE_DIR}/tools/run-fuzz ${fuzz_name} 20 ${CMAKE_BINARY_DIR}/fuzz)
  set_tests_properties(fuzz_${fuzz_name} PROPERTIES LABELS fuzz SKIP_RETURN_CODE 77 TIMEOUT 600)
endforeach()
