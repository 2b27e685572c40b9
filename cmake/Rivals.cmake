# The house rivals: for each wave shape, a ride of the pilot by each member of the house team on a stage of that
# shape, with the score it earned. Every new online service enters them, so that every stage has opponents at once.
# They are ridden once, not after every change of the code: the recording format is fixed, and a ride is a ride.

set(rivals_folder ${PROJECT_BINARY_DIR}/share/driftline/rivals)
file(MAKE_DIRECTORY ${rivals_folder})
set(rival_names "Kelvane Pro Team" "Kelvane Groms")
set(rival_skills 0.95 0.4)
set(rival_looks
    "1|1|02|RGBA(0.090, 0.070, 0.060, 1.000)|skin_color_3|WETSUIT|-01|00|04|00|00|06"
    "1|0|01|RGBA(0.950, 0.800, 0.450, 1.000)|skin_color_2|BIKINI|-01|00|05|03|00|02")

function(driftline_read_json variable file)
    file(READ ${PROJECT_SOURCE_DIR}/assets/${file} text)
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Each shape's stages as leaderboard keys, and the first stage of it, as the pilot names it.
driftline_read_json(catalogue data/all_spots.json)
driftline_read_json(service data/online_service.json)
string(JSON spot_count LENGTH "${catalogue}" surfSpots)
math(EXPR last_spot "${spot_count} - 1")
set(shapes "")
foreach(spot_index RANGE ${last_spot})
    string(JSON spot_name MEMBER "${catalogue}" surfSpots ${spot_index})
    string(JSON spot_file GET "${catalogue}" surfSpots "${spot_name}")
    driftline_read_json(spot ${spot_file}.json)
    string(TOLOWER "${spot_name}" board_spot)
    string(REPLACE " " "_" board_spot "${board_spot}")
    string(REPLACE "'" "" board_spot "${board_spot}")
    string(JSON board_prefix GET "${service}" leaderboards ${board_spot})
    string(JSON level_count LENGTH "${spot}" levels)
    math(EXPR last_level "${level_count} - 1")
    foreach(level RANGE ${last_level})
        string(JSON shape GET "${spot}" levels ${level} waveType)
        string(JSON number GET "${spot}" levels ${level} number)
        get_filename_component(shape ${shape} NAME)
        if(NOT shape IN_LIST shapes)
            list(APPEND shapes ${shape})
            set(stage_of_${shape} "${spot_name}|${number}")
        endif()
        list(APPEND boards_of_${shape} ${board_prefix}_${number})
    endforeach()
endforeach()

set(rides "")
list(LENGTH rival_names rival_count)
math(EXPR last_rival "${rival_count} - 1")
foreach(shape IN LISTS shapes)
    string(REPLACE "|" ";" stage "${stage_of_${shape}}")
    list(GET stage 0 spot_name)
    list(GET stage 1 number)
    foreach(rival RANGE ${last_rival})
        list(GET rival_skills ${rival} skill)
        list(GET rival_names ${rival} name)
        set(ride ${rivals_folder}/${shape}_${rival})
        add_custom_command(OUTPUT ${ride}.replay ${ride}.json
            COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null MESA_GLES_VERSION_OVERRIDE=3.0
                    ${CMAKE_COMMAND} -DPILOT=$<TARGET_FILE:driftline-pilot> -DSPOT=${spot_name} -DSTAGE=${number}
                    -DSKILL=${skill} -DSEED=${rival}${number} -DRIDE=${ride} -P ${PROJECT_SOURCE_DIR}/cmake/RideRival.cmake
            DEPENDS ${PROJECT_SOURCE_DIR}/cmake/RideRival.cmake ${PROJECT_SOURCE_DIR}/assets/data/waves/${shape}.json
            COMMENT "Riding ${shape} as ${name}" VERBATIM)
        list(APPEND rides ${ride}.json)
    endforeach()
    list(JOIN boards_of_${shape} "," boards)
    list(APPEND rival_boards "${shape}=${boards}")
endforeach()

add_custom_command(OUTPUT ${rivals_folder}/rivals.json
    COMMAND ${CMAKE_COMMAND} "-DNAMES=${rival_names}" "-DLOOKS=${rival_looks}" "-DBOARDS=${rival_boards}"
            -DFOLDER=${rivals_folder} -P ${PROJECT_SOURCE_DIR}/cmake/RivalsFile.cmake
    DEPENDS ${rides} ${PROJECT_SOURCE_DIR}/cmake/RivalsFile.cmake ${PROJECT_SOURCE_DIR}/cmake/Rivals.cmake
    COMMENT "Writing the house rivals" VERBATIM)
add_custom_target(house_rivals ALL DEPENDS ${rivals_folder}/rivals.json)
# Built first, but not a reason to ride again.
add_dependencies(house_rivals driftline-pilot)
install(DIRECTORY ${rivals_folder}/ DESTINATION share/driftline/rivals)
