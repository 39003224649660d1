# Run by `cmake --install` before it copies anything: writes beside install_manifest.txt what
# scripts/uninstall needs to undo this install and nothing more.
#   install_prefix.txt   the prefix the files go to (a --prefix given to cmake --install included)
#   install_folders.txt  the folders under it that this install is about to create; the uninstall
#                        removes these once empty and leaves every other folder, however empty
# Set by the caller: zalmoa_build (the build folder), zalmoa_folders (the folders the install writes
# into, relative to the prefix) and zalmoa_asset_folder (where the pictures and sounds go, when they
# are installed: each folder among them is one more).

get_filename_component(zalmoa_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
string(REGEX REPLACE "/$" "" zalmoa_under "${zalmoa_prefix}")  # "" for /
set(zalmoa_prefix_file "${zalmoa_build}/install_prefix.txt")
set(zalmoa_folders_file "${zalmoa_build}/install_folders.txt")

# A folder an earlier install into this prefix created is still this install's to remove.
set(zalmoa_created "")
if(EXISTS "${zalmoa_prefix_file}" AND EXISTS "${zalmoa_folders_file}")
  file(STRINGS "${zalmoa_prefix_file}" zalmoa_earlier_prefix LIMIT_COUNT 1)
  if(zalmoa_earlier_prefix STREQUAL zalmoa_prefix)
    file(STRINGS "${zalmoa_folders_file}" zalmoa_earlier)
    foreach(folder IN LISTS zalmoa_earlier)
      if(IS_DIRECTORY "$ENV{DESTDIR}${folder}" AND NOT IS_SYMLINK "$ENV{DESTDIR}${folder}")
        list(APPEND zalmoa_created "${folder}")
      endif()
    endforeach()
  endif()
endif()

# Each folder missing now, from the deepest up to but not including the prefix.
set(zalmoa_assets "${zalmoa_build}/assets")
if(zalmoa_asset_folder AND IS_DIRECTORY "${zalmoa_assets}")
  file(GLOB_RECURSE zalmoa_asset_entries LIST_DIRECTORIES true RELATIVE "${zalmoa_assets}" "${zalmoa_assets}/*")
  foreach(entry IN LISTS zalmoa_asset_entries)
    if(IS_DIRECTORY "${zalmoa_assets}/${entry}")
      list(APPEND zalmoa_folders "${zalmoa_asset_folder}/${entry}")
    endif()
  endforeach()
endif()
foreach(relative IN LISTS zalmoa_folders)
  if(IS_ABSOLUTE "${relative}")
    continue()  # a folder given outside the prefix is not the uninstall's to touch
  endif()
  set(folder "${zalmoa_under}/${relative}")
  while(NOT folder STREQUAL zalmoa_prefix AND NOT EXISTS "$ENV{DESTDIR}${folder}" AND NOT IS_SYMLINK "$ENV{DESTDIR}${folder}")
    list(APPEND zalmoa_created "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES zalmoa_created)
list(SORT zalmoa_created)
list(JOIN zalmoa_created "\n" zalmoa_created_text)
if(zalmoa_created_text)
  string(APPEND zalmoa_created_text "\n")
endif()
file(WRITE "${zalmoa_folders_file}" "${zalmoa_created_text}")
file(WRITE "${zalmoa_prefix_file}" "${zalmoa_prefix}\n")
