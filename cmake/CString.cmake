# velmarot_c_string(OUT TEXT): TEXT escaped to stand between double quotes in C source, so a
# packager's setting can hold quotes and backslashes without breaking the build.
function(velmarot_c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
