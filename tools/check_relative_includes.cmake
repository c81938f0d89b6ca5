# Fails when a source or header below ROOT includes a path with "../" in it. Such an
# include is found next to the including file, not through the include path, and so slips
# past the layer links that keep each folder to the headers of the folders it declares.
# Run by the build (cmake -DROOT=<src> -DSTAMP=<file> -P check_relative_includes.cmake);
# STAMP is touched when every file passes.
file(GLOB_RECURSE files ${ROOT}/*.cpp ${ROOT}/*.h)
set(found "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${lines})
    file(RELATIVE_PATH shown ${ROOT} ${f})
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${shown}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include climbs out of its folder with \"../\"; include the header by "
                      "its path below src (folder/header.h) so the layer links apply:${found}")
endif()
file(TOUCH ${STAMP})
