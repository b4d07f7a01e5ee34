# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Runs last in every install: writes what this install put in, where it really is (inside DESTDIR
# for a staged install), for scripts/uninstall.sh: each file, then each folder the install made,
# deepest first. RADIXMORPH_RECORD is where. CPack's installs into the build tree, which it
# removes itself, leave the record of the last real install alone.
cmake_policy(VERSION 3.18)
set(radixmorph_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(radixmorph_build "${RADIXMORPH_RECORD}" DIRECTORY)
if(radixmorph_root MATCHES "^${radixmorph_build}/")
    return()
endif()
set(files)
set(folders)
foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
    # The manifest names the files without DESTDIR.
    set(path "$ENV{DESTDIR}${file}")
    list(APPEND files "file ${path}")
    get_filename_component(folder "${path}" DIRECTORY)
    while(NOT folder IN_LIST RADIXMORPH_FOLDERS_BEFORE AND folder MATCHES "^${radixmorph_root}/")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
# Deepest first, so that each is empty by the time it is removed.
list(SORT folders ORDER DESCENDING)
set(record "")
foreach(line ${files})
    string(APPEND record "${line}\n")
endforeach()
foreach(folder ${folders})
    string(APPEND record "folder ${folder}\n")
endforeach()
file(WRITE "${RADIXMORPH_RECORD}" "${record}")
