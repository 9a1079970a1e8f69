set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow $<$<BOOL:${VEXEL_WERROR}>:-Werror>)

# Designated initialisers leave out the members that keep their defaults.
add_compile_options(-Wno-missing-field-initializers)

# Particle fields are arbitrary ints from files and scripts, so their arithmetic has to wrap.
add_compile_options(-fwrapv)

if(VEXEL_SSE2)
    add_compile_options(-msse2 -mfpmath=sse)
else()
    add_compile_options(-mfpmath=387)
endif()

if(VEXEL_SANITIZERS)
    add_compile_options(-fsanitize=${VEXEL_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VEXEL_SANITIZERS})
endif()

if(VEXEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
