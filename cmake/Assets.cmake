# Turns content/ into build/assets/: SVG into PNG, tunes and recipes into Ogg, and an index of everything.
# The index has one line a resource: kind, name and file (relative to the index), separated by tabs.

set(content ${PROJECT_SOURCE_DIR}/content)
set(assets ${PROJECT_BINARY_DIR}/assets)
set(index "")
set(rendered "")
file(MAKE_DIRECTORY ${assets})
file(CREATE_LINK ${content} ${assets}/content SYMBOLIC)

# Sets `result` to the matching files under `folder`, relative to it.
function(find_content result folder)
    list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files RELATIVE ${folder} CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

find_content(documents ${content} *.yaml)
foreach(file ${documents})
    cmake_path(REMOVE_EXTENSION file OUTPUT_VARIABLE name)
    # Saves name an object without its folder, so below Objects/<kind>/ folders are for people alone.
    string(REGEX REPLACE "^(Objects/[^/]+)/.*/([^/]+)$" "\\1/\\2" name ${name})
    string(APPEND index "document\t${name}\tcontent/${file}\n")
endforeach()

find_content(groups ${content}/text/groups *.txt)
foreach(file ${groups})
    cmake_path(REMOVE_EXTENSION file OUTPUT_VARIABLE name)
    string(APPEND index "text\t${name}\tcontent/text/groups/${file}\n")
endforeach()

# Of view-box units: a drawing of some 600 x 600 pixels or more, as the build renders them.
set(halved_from_area 90000)
find_content(drawings ${content}/art *.svg)
foreach(file ${drawings})
    cmake_path(REMOVE_EXTENSION file OUTPUT_VARIABLE name)
    set(output ${assets}/art/${name}.png)
    add_custom_command(
        OUTPUT ${output} DEPENDS ${content}/art/${file} COMMENT "Drawing ${name}"
        COMMAND rsvg-convert --zoom 2 --output ${output} ${content}/art/${file})
    list(APPEND rendered ${output})
    string(APPEND index "sprite\t${name}\tart/${name}.png\n")
    # A large drawing is drawn at half the size too, for the screens that show it so: decoding that file reads a
    # quarter of the pixels, and holds a quarter of them while it does.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content}/art/${file})
    file(STRINGS ${content}/art/${file} first LIMIT_COUNT 1)
    if(first MATCHES "viewBox=\"[-0-9.]+ [-0-9.]+ ([0-9]+) ([0-9]+)\"")
        math(EXPR area "${CMAKE_MATCH_1} * ${CMAKE_MATCH_2}")
        if(area GREATER_EQUAL ${halved_from_area})
            set(half ${assets}/art/${name}.half.png)
            add_custom_command(
                OUTPUT ${half} DEPENDS ${content}/art/${file} COMMENT "Drawing ${name} at half the size"
                COMMAND rsvg-convert --zoom 1 --output ${half} ${content}/art/${file})
            list(APPEND rendered ${half})
            string(APPEND index "half-sprite\t${name}\tart/${name}.half.png\n")
        endif()
    endif()
endforeach()

list(TRANSFORM drawings PREPEND ${content}/art/)
add_custom_command(
    OUTPUT ${assets}/sprites.tsv DEPENDS ${drawings} tools/measure-art COMMENT "Measuring the drawings"
    COMMAND ${PROJECT_SOURCE_DIR}/tools/measure-art ${content}/art ${assets}/sprites.tsv)
list(APPEND rendered ${assets}/sprites.tsv)
string(APPEND index "table\tsprites\tsprites.tsv\n")

find_content(sounds ${content}/audio *.abc *.sfx)
foreach(file ${sounds})
    cmake_path(REMOVE_EXTENSION file OUTPUT_VARIABLE name)
    set(output ${assets}/audio/${name}.ogg)
    add_custom_command(
        OUTPUT ${output} DEPENDS ${content}/audio/${file} tools/render-sound COMMENT "Recording ${name}"
        COMMAND ${PROJECT_SOURCE_DIR}/tools/render-sound ${content}/audio/${file} ${output})
    list(APPEND rendered ${output})
    string(APPEND index "sound\t${name}\taudio/${name}.ogg\n")
endforeach()

find_file(font Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
file(CREATE_LINK ${font} ${assets}/font.ttf SYMBOLIC)
string(APPEND index "font\tdefault\tfont.ttf\n")

file(WRITE ${assets}/index.tsv "${index}")
add_custom_target(assets ALL DEPENDS ${rendered})
