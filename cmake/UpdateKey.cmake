# The public key that update packages must be signed with. When no key is
# given, a local Ed25519 key pair is made once in the build tree (kept across
# reconfigures), so a build trusts only packages signed in that tree. The
# private key never leaves the build tree; scripts/make-update-package signs
# with it.
if(UPDATE_PUBLIC_KEY STREQUAL "")
  set(UPDATE_KEY_DIR "${CMAKE_BINARY_DIR}/update-key")
  set(UPDATE_PRIVATE_KEY_FILE "${UPDATE_KEY_DIR}/private.pem")
  find_program(OPENSSL_COMMAND openssl REQUIRED)
  if(NOT EXISTS "${UPDATE_PRIVATE_KEY_FILE}")
    file(MAKE_DIRECTORY "${UPDATE_KEY_DIR}")
    file(CHMOD "${UPDATE_KEY_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    execute_process(
      COMMAND "${OPENSSL_COMMAND}" genpkey -algorithm ed25519 -out "${UPDATE_PRIVATE_KEY_FILE}"
      RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      file(REMOVE "${UPDATE_PRIVATE_KEY_FILE}")
      message(FATAL_ERROR "Could not make the update signing key: ${err}")
    endif()
    file(CHMOD "${UPDATE_PRIVATE_KEY_FILE}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
  endif()
  execute_process(
    COMMAND "${OPENSSL_COMMAND}" pkey -in "${UPDATE_PRIVATE_KEY_FILE}" -pubout
    OUTPUT_VARIABLE pem RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not read the update signing key: ${err}")
  endif()
  # The public key in PEM is base64 of a 44-byte structure: a fixed 12-byte
  # Ed25519 header ("MCowBQYDK2VwAyEA", 16 characters, no padding) followed by
  # the 32 raw key bytes, so the rest is the raw key in base64.
  string(REGEX REPLACE "-----[A-Z ]+-----" "" body "${pem}")
  string(REGEX REPLACE "[\r\n\t ]" "" body "${body}")
  string(LENGTH "${body}" len)
  string(SUBSTRING "${body}" 0 16 header)
  if(NOT len EQUAL 60 OR NOT header STREQUAL "MCowBQYDK2VwAyEA")
    message(FATAL_ERROR "Unexpected form of the update public key: ${body}")
  endif()
  string(SUBSTRING "${body}" 16 44 UPDATE_PUBLIC_KEY_EFFECTIVE)
  message(STATUS "Update packages must be signed with ${UPDATE_PRIVATE_KEY_FILE}")
endif()
