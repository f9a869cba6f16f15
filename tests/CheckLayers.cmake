# Holds every #include under SOURCES to the layers of docs/architecture.md.
cmake_minimum_required(VERSION 3.25)

# What each of the lower modules may include. The game's modules may include any.
set(reach_Platform "Platform")
set(reach_Engine "Platform|Engine")
set(reach_Foundation "Platform|Engine|Foundation")
# The game's modules call one another from source files. Their headers share only these plain types.
set(shared_headers "^Game/Definitions/(Environment|Rarity)\\.h$|^Screens/Carousel/CardList\\.h$")

# Pairs: a library's headers, and the files that may include them.
set(libraries
    "^SDL" "^(Platform|Engine/Audio|Engine/Render)/"
    "^GLES3/" "^Engine/Render/Gl/"
    "^box2d/" "^Engine/Physics/Box2D/"
    "^(unicode/|fontconfig/|ft2build|hb[.-])" "^Engine/Text/"
    "^(theora|ogg)/" "^Engine/Video/"
    "^yaml-cpp/" "^Engine/Assets/"
    "^curl/" "^Platform/"
    "^(openssl/|zlib)" "^Game/SaveData/"
    "^nlohmann/" "^(Platform|Game/SaveData|Services)/"
    "^CLI/" "^main\\.cpp$")
# Headers that may show a library. Only the folder that they belong to includes them, and not in its own headers.
set(private_header "/(Box2D|Gl|Internal)/[^/]+$|/JsonFile\\.h$")

function(check_own_include file included)
    string(REGEX MATCH "^[^/]+" module "${file}")
    if(DEFINED reach_${module})
        if(NOT included MATCHES "^(${reach_${module}})/")
            message(SEND_ERROR "${file} includes ${included}, which is in a later layer")
        endif()
    elseif(file MATCHES "\\.h$" AND NOT included MATCHES "^(${module}|${reach_Foundation})/|${shared_headers}")
        message(SEND_ERROR "${file} includes ${included}: move that to a source file")
    endif()
    if(included MATCHES "${private_header}")
        string(REGEX REPLACE "${private_header}" "" owner "${included}")
        if(NOT file MATCHES "^${owner}/" OR NOT file MATCHES "\\.cpp$|${private_header}")
            message(SEND_ERROR "${file} includes ${included}, which is private to the sources of ${owner}")
        endif()
    endif()
endfunction()

function(check_library_include file included)
    while(libraries)
        list(POP_FRONT libraries headers users)
        if(included MATCHES "${headers}" AND NOT (file MATCHES "${users}" AND file MATCHES "\\.cpp$|${private_header}"))
            message(SEND_ERROR "${file} includes <${included}>, which belongs behind the module that wraps it")
        endif()
    endwhile()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
if(NOT files)
    message(FATAL_ERROR "There are no sources in '${SOURCES}'")
endif()
foreach(file IN LISTS files)
    file(STRINGS ${SOURCES}/${file} lines REGEX "^#include ")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#include \"([^\"]+)\"")
            check_own_include(${file} ${CMAKE_MATCH_1})
        elseif(line MATCHES "^#include <([^>]+)>")
            check_library_include(${file} ${CMAKE_MATCH_1})
        endif()
    endforeach()
endforeach()
