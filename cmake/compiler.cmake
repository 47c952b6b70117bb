# Warnings, sanitizers and the tools that make builds quick.

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers that leave members at their defaults are how the game's tables are written.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
                    -Wno-missing-field-initializers)
if(PLUMBREEZE_WERROR)
  add_compile_options(-Werror)
endif()

# Applies the preset's sanitizers to a target. The bake goes without them.
function(plumbreeze_sanitize target)
  if(PLUMBREEZE_SANITIZE)
    # "undefined" leaves out a real number cast to a whole one that cannot hold it.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PRIVATE ${sanitizers})
  endif()
endfunction()

# A static library of every source below a folder.
function(plumbreeze_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  plumbreeze_sanitize(${target})
endfunction()
