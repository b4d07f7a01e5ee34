# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Runs first in every install: notes which of the folders that the install may write into exist
# already, so that the record written at the end (install-end.cmake) names only the folders this
# install made. Folders outside these shapes count as existing, and are never removed.
cmake_policy(VERSION 3.18)
set(radixmorph_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(RADIXMORPH_FOLDERS_BEFORE)
foreach(pattern "" bin share share/* share/*/* share/icons/*/* share/icons/*/*/*
                share/locale/*/* share/man/* share/doc/*)
    if(pattern STREQUAL "")
        set(found "${radixmorph_root}")
    else()
        file(GLOB found LIST_DIRECTORIES true "${radixmorph_root}/${pattern}")
    endif()
    foreach(path ${found})
        if(IS_DIRECTORY "${path}")
            list(APPEND RADIXMORPH_FOLDERS_BEFORE "${path}")
        endif()
    endforeach()
endforeach()
