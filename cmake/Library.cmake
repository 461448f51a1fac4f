# remicon_precompile(TARGET system headers...). A precompiled header never comes out the same twice, so ccache is
# given a description of it to hash instead.
function(remicon_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    foreach(ending gch pch)
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.${ending}.sum
             CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${GTest_VERSION} ${ARGN}")
    endforeach()
endfunction()

# Two precompiled headers, so that a library of rules cannot use a widget by accident.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
set(core_headers
    <algorithm> <functional> <map> <memory> <optional> <variant> <vector>
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QPointer> <QStringList> <QTimer> <QVariant>)
set(widget_headers
    ${core_headers} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
    <QPushButton> <QTableView>)

add_library(pch_core OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(pch_core PRIVATE Qt6::Core)
remicon_precompile(pch_core ${core_headers})

add_library(pch_widgets OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(pch_widgets PRIVATE Qt6::Widgets)
remicon_precompile(pch_widgets ${widget_headers})

# remicon_library(NAME FOLDER [WIDGETS] USES libraries...): the sources of one folder as one library.
function(remicon_library name folder)
    cmake_parse_arguments(arg "WIDGETS" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# remicon_embed(TARGET PREFIX FOLDER): the files of a folder as the resources ":/PREFIX/...".
function(remicon_embed target prefix folder)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
    qt_add_resources(${target} ${prefix} PREFIX /${prefix} BASE ${folder} FILES ${files})
endfunction()
