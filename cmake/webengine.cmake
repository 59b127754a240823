# The web page views on Qt WebEngine: a small library of their own, so that only the app (and
# the tests that drive a real page) link WebEngine.
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
file(GLOB LEKORA_WEBENGINE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/ui/web_engine_*.cpp ${CMAKE_SOURCE_DIR}/src/platform/ui/web_engine_*.h)
add_library(lekora_webengine STATIC ${LEKORA_WEBENGINE_SOURCES})
target_compile_options(lekora_webengine PRIVATE ${LEKORA_WARNINGS})
target_link_libraries(lekora_webengine PUBLIC lekora_core Qt6::WebEngineWidgets)
