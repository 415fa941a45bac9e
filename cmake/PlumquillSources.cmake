# The game's source folders, named once: the game library and the fuzz targets build from this list.
# A folder that does not exist yet adds nothing; subfolders (world/collision, ...) are picked up.
set(PLUMQUILL_GAME_DIRS core graphics input sound gui world play levels frontend platform)

# Sets out_var to every game source under root, without the program entry.
function(plumquill_game_sources root out_var)
  set(sources)
  foreach(dir ${PLUMQUILL_GAME_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${root}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  list(REMOVE_ITEM sources ${root}/core/main.cpp)
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
