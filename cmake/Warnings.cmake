# Shared compile flags: strict warnings, optional -Werror and sanitizers.
if(WUMPLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(wumple_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(WUMPLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
