# The texts of the game come from the translation files in po/: tools/po/po_table.py writes their
# entries into a table that the catalogue compiles in, so the game reads no file and needs no
# gettext at run time. Every build that compiles src/catalogue includes this file and adds the
# table it names to those sources.

# The languages the game is built with, in order: Japanese, the design's own, first; English second.
# A new language is its po/CODE.po and its code on this line.
set(ZALMOA_LANGUAGES ja en)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_filename_component(ZALMOA_PO_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# zalmoa_catalogue_texts(OUT_VAR): the command that writes the table into this folder of the build;
# OUT_VAR names the file, to add to the catalogue's sources.
function(zalmoa_catalogue_texts out)
  set(table ${CMAKE_CURRENT_BINARY_DIR}/catalogue_texts.cpp)
  set(languages "")
  set(files "")
  foreach(code IN LISTS ZALMOA_LANGUAGES)
    list(APPEND languages ${code}=${ZALMOA_PO_ROOT}/po/${code}.po)
    list(APPEND files ${ZALMOA_PO_ROOT}/po/${code}.po)
  endforeach()
  add_custom_command(OUTPUT ${table}
    COMMAND ${Python3_EXECUTABLE} ${ZALMOA_PO_ROOT}/tools/po/po_table.py ${ZALMOA_PO_ROOT}/po/zalmoa.pot ${table}
            ${languages}
    DEPENDS ${ZALMOA_PO_ROOT}/tools/po/po_table.py ${ZALMOA_PO_ROOT}/po/zalmoa.pot ${files}
    COMMENT "Compiling the translations of po/ into the catalogue"
    VERBATIM)
  # The table is checked as it is built, at compile time; clang's default budget of constant
  # evaluation steps is smaller than the checks of every text in every language take.
  set_source_files_properties(${table} PROPERTIES
    COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:Clang>:-fconstexpr-steps=33554432>")
  set(${out} ${table} PARENT_SCOPE)
endfunction()
