# Addresses of the build settings that a production build sends the session token or the
# sign-in credentials to. A production build talks to them over TLS only.
set(LEKORA_TOKEN_ADDRESS_VARIABLES
  LEKORA_BASE_URL                   # every request of the session (bearer token and key)
  LEKORA_FUNCTIONS_URL               # user information posted under the session
  LEKORA_SSO_LOGIN_URL_PRODUCTION)  # the sign-on page (password, and the code traded for the token)

# Stops the configuration when LEKORA_FLAVOUR is production and one of those addresses does not
# start with https://. Other flavours may use http (the stand-in service on loopback).
function(lekora_require_https_service_addresses)
  if(NOT LEKORA_FLAVOUR STREQUAL "production")
    return()
  endif()
  foreach(variable IN LISTS LEKORA_TOKEN_ADDRESS_VARIABLES)
    string(TOLOWER "${${variable}}" address)
    if(NOT address MATCHES "^https://")
      message(FATAL_ERROR
        "${variable} is \"${${variable}}\", but a production build sends the session token or the "
        "sign-in credentials there: give an https:// address (-D${variable}=https://...), or build "
        "another flavour (-DLEKORA_FLAVOUR=staging).")
    endif()
  endforeach()
endfunction()
