# Runs the configure-time rule on the settings given with -D (cmake -D... -P this file).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/service_addresses.cmake)
lekora_require_https_service_addresses()
