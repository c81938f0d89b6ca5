# The binary rules-data files, generated beside the executable at every build by qxdatagen
# from the readable sources in this folder and the program's built-in tables.
set(QX_GEN $<TARGET_FILE:qxdatagen>)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/weapons.tsv)
  add_custom_command(
    OUTPUT ${QX_BIN_DIR}/wpndata.bin
    COMMAND ${QX_GEN} weapons ${CMAKE_CURRENT_SOURCE_DIR}/weapons.tsv ${QX_BIN_DIR}/wpndata.bin
    DEPENDS qxdatagen ${CMAKE_CURRENT_SOURCE_DIR}/weapons.tsv
    COMMENT "Generating wpndata.bin from weapons.tsv"
    VERBATIM)
  list(APPEND QX_DATA_OUTPUTS ${QX_BIN_DIR}/wpndata.bin)
else()
  message(WARNING "data/weapons.tsv is missing: wpndata.bin is not generated")
endif()

add_custom_command(
  OUTPUT ${QX_BIN_DIR}/bvdata.bin
  COMMAND ${QX_GEN} bv ${QX_BIN_DIR}/bvdata.bin
  DEPENDS qxdatagen
  COMMENT "Generating bvdata.bin"
  VERBATIM)
add_custom_command(
  OUTPUT ${QX_BIN_DIR}/ArmrPlt.Bin ${QX_BIN_DIR}/IntrnPlt.Bin
  COMMAND ${QX_GEN} plots ${QX_BIN_DIR}/ArmrPlt.Bin ${QX_BIN_DIR}/IntrnPlt.Bin
  DEPENDS qxdatagen
  COMMENT "Generating ArmrPlt.Bin and IntrnPlt.Bin"
  VERBATIM)
list(APPEND QX_DATA_OUTPUTS ${QX_BIN_DIR}/bvdata.bin ${QX_BIN_DIR}/ArmrPlt.Bin ${QX_BIN_DIR}/IntrnPlt.Bin)

# The history pick lists: data/picklists/<name>.txt (UTF-8, one entry per line) gives <name>.dat.
file(GLOB QX_PICKLIST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/picklists/*.txt)
foreach(src ${QX_PICKLIST_SOURCES})
  get_filename_component(list_name ${src} NAME_WE)
  add_custom_command(
    OUTPUT ${QX_BIN_DIR}/${list_name}.dat
    COMMAND ${QX_GEN} picklist ${src} ${QX_BIN_DIR}/${list_name}.dat
    DEPENDS qxdatagen ${src}
    COMMENT "Generating ${list_name}.dat"
    VERBATIM)
  list(APPEND QX_DATA_OUTPUTS ${QX_BIN_DIR}/${list_name}.dat)
endforeach()
