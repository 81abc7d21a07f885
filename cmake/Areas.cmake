# One static library per layer. Sources are picked up per folder so that a new
# window is one new file; CONFIGURE_DEPENDS re-globs on every build.
function(veskar_glob out dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# core: codecs, JSON, protocol, HTTP, settings, client state
veskar_glob(CORE_SRCS src/core)
add_library(veskar_core STATIC ${CORE_SRCS})
target_include_directories(veskar_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(veskar_core PUBLIC OpenSSL::Crypto nlohmann_json::nlohmann_json Boost::regex ${CMAKE_DL_LIBS})
# libcurl's headers only: the library is opened on the first request (core/curl_on_demand.cpp).
target_include_directories(veskar_core PRIVATE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)

# kit: the window runtime model and its headless ports
veskar_glob(KIT_SRCS src/kit)
add_library(veskar_kit STATIC ${KIT_SRCS})
target_include_directories(veskar_kit PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(veskar_kit PUBLIC PNG::PNG JPEG::JPEG ZLIB::ZLIB)

# windows: shared window pieces and every window of the console
set(WINDOW_SRCS)
foreach(area ui console software cards users agents)
  veskar_glob(_area_srcs src/${area})
  list(APPEND WINDOW_SRCS ${_area_srcs})
endforeach()
add_library(veskar_windows STATIC ${WINDOW_SRCS})
target_link_libraries(veskar_windows PUBLIC veskar_core veskar_kit)

# stand-in licensing service
veskar_glob(STANDIN_SRCS standin)
list(FILTER STANDIN_SRCS EXCLUDE REGEX ".*/main\\.cpp$")
add_library(veskar_standin_lib STATIC ${STANDIN_SRCS})
target_include_directories(veskar_standin_lib PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(veskar_standin_lib PUBLIC veskar_core PkgConfig::HTTPLIB Threads::Threads)
add_executable(veskar-standin ${CMAKE_SOURCE_DIR}/standin/main.cpp)
target_link_libraries(veskar-standin PRIVATE veskar_standin_lib)

if(VESKAR_WITH_QT)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Gui Core)
  find_package(Qt6Keychain QUIET)
  veskar_glob(QT_SRCS src/kit/qt)
  add_library(veskar_kit_qt STATIC ${QT_SRCS})
  set_target_properties(veskar_kit_qt PROPERTIES AUTOMOC ON)
  target_link_libraries(veskar_kit_qt PUBLIC veskar_kit Qt6::Widgets)
  if(Qt6Keychain_FOUND)
    target_link_libraries(veskar_kit_qt PUBLIC qt6keychain)
    target_compile_definitions(veskar_kit_qt PUBLIC VESKAR_HAVE_KEYCHAIN=1)
  endif()
  # Pictures are looked up in the source tree's assets/ unless "assets" lies beside the program.
  target_compile_definitions(veskar_kit_qt PRIVATE VESKAR_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")

  # Tools: the program's own pictures (run once, PNGs kept in assets/) and the form screenshots.
  add_executable(veskar-draw-assets ${CMAKE_SOURCE_DIR}/tools/draw_assets.cpp)
  target_link_libraries(veskar-draw-assets PRIVATE Qt6::Gui)
  add_executable(veskar-screenshots ${CMAKE_SOURCE_DIR}/tools/screenshots.cpp)
  target_link_libraries(veskar-screenshots PRIVATE veskar_windows veskar_kit_qt veskar_standin_lib)

  veskar_glob(APP_SRCS src/app)
  add_executable(veskar-console ${APP_SRCS})
  target_link_libraries(veskar-console PRIVATE veskar_windows veskar_kit_qt veskar_standin_lib)
endif()
