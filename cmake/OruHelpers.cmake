# oru_glob_sources(<var> <dir>...): every .cpp below the given folders, re-globbed on each build so that
# a new source file needs no edit of a CMakeLists.
function(oru_glob_sources out)
    set(all)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
        list(APPEND all ${found})
    endforeach()
    list(SORT all)
    set(${out} ${all} PARENT_SCOPE)
endfunction()
