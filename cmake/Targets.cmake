# One target a folder: its sources are the files in the folder and below it.

set(STANDARD_HEADERS <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span>
    <unordered_map> <variant> <vector>)
set(CORE_HEADERS ${STANDARD_HEADERS} <QByteArray> <QHash> <QList> <QString> <QStringList>)
set(WIDGET_HEADERS ${CORE_HEADERS} <QAbstractScrollArea> <QAction> <QApplication> <QBoxLayout>
    <QDialog> <QKeyEvent> <QMenu> <QPainter> <QStyleOption> <QTimer> <QWidget>)

# A precompiled header that many targets share.
function(quillix_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

quillix_precompiled_header(pch_core HEADERS ${CORE_HEADERS} LINKS Qt6::Core)
quillix_precompiled_header(pch_widgets HEADERS ${WIDGET_HEADERS} LINKS Qt6::Widgets)

function(quillix_folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Stops the configuration when a source includes a folder that its target does not link. All
# headers share one include root, so the compiler alone would let that pass.
function(quillix_check_includes folder allowed sources)
    list(JOIN allowed "|" pattern)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \".*/")
        list(FILTER includes EXCLUDE REGEX "\"(${pattern})/")
        if(includes)
            message(SEND_ERROR "${source} reaches outside the layers of ${folder}: ${includes}")
        endif()
    endforeach()
endfunction()

# quillix_library(<folder> [WIDGETS] [USES <folders>] [LINKS <outside libraries>])
# The target is named after the folder: script/common is script_common.
function(quillix_library folder)
    cmake_parse_arguments(ARG "WIDGETS" "" "USES;LINKS" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    string(REPLACE "/" "_" used "${ARG_USES}")

    quillix_folder_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core ${used} PRIVATE ${ARG_LINKS})
    if(ARG_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_precompile_headers(${target} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM pch_core)
    endif()

    set(allowed ${folder})
    foreach(library IN LISTS used)
        get_target_property(folders ${library} QUILLIX_FOLDERS)
        list(APPEND allowed ${folders})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_target_properties(${target} PROPERTIES QUILLIX_FOLDERS "${allowed}")
    quillix_check_includes(${folder} "${allowed}" "${sources}")
endfunction()
