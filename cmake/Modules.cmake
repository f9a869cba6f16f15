# Everything but main(). Components register themselves from their own source files, which a static
# library would drop, so modules are object libraries and a program takes all of their objects.
add_library(AllModules INTERFACE)

# wendrig_module(<name> <folder> [libraries...]): every source file under the folder.
function(wendrig_module name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} PUBLIC GLM_FORCE_CTOR_INIT)
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm PRIVATE ${ARGN})
    target_link_libraries(AllModules INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
