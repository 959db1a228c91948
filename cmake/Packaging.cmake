# The Debian package that cpack makes, and what it installs beyond the program itself:
# the manual page and the documents Debian asks of every package.

set(RADOVEZU_PACKAGE radovezu)
set(RADOVEZU_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# A package whose changelog stops at an older version would describe another release.
file(STRINGS ${RADOVEZU_PACKAGING_DIR}/changelog newestEntry LIMIT_COUNT 1)
if(NOT newestEntry MATCHES "^${RADOVEZU_PACKAGE} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog needs an entry for version ${PROJECT_VERSION} "
                        "at its top")
endif()

# Debian wants the manual page and the changelog compressed, without a time stamp so that
# the same sources make the same package.
find_program(RADOVEZU_GZIP gzip REQUIRED)
set(packagingTexts)
foreach(text radovezu.1 changelog)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${text}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${RADOVEZU_PACKAGING_DIR}/${text}
                ${CMAKE_CURRENT_BINARY_DIR}/packaging/${text}
        COMMAND ${RADOVEZU_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/packaging/${text}
        DEPENDS ${RADOVEZU_PACKAGING_DIR}/${text}
        COMMENT "Compressing ${text}"
        VERBATIM)
    list(APPEND packagingTexts ${compressed})
endforeach()
add_custom_target(packaging_texts ALL DEPENDS ${packagingTexts})

set(docDir ${CMAKE_INSTALL_DATADIR}/doc/${RADOVEZU_PACKAGE})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/radovezu.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${RADOVEZU_PACKAGING_DIR}/copyright DESTINATION ${docDir})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docDir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${RADOVEZU_PACKAGE})
set(CPACK_PACKAGE_VENDOR ${RADOVEZU_MAKER})
set(CPACK_PACKAGE_CONTACT "${RADOVEZU_MAKER} <maintainers@radovezu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Radioactive dating, taught with decay curves")
set(CPACK_PACKAGE_DESCRIPTION
    "Radovezu teaches how the age of a sample follows from the fraction of a
radioactive isotope left in it. A student picks one of six isotopes (Iodine
131, Phosphorus 32, Strontium 90, Carbon 14, Cobalt 60, Uranium 234), plots
its decay curve and reads a sample's age off the curve with two cursor lines.

In the demonstration the sample is fixed and its exact age stands beside the
reading; in the practice the program draws random samples and grades each
answer by its percent error.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://radovezu.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from the binary itself; the fonts it draws with it cannot name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own buttons and messages in the user's language, where it is not English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# Without dpkg-shlibdeps cpack would quietly write a package that lacks every library it
# needs; stop instead.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(RADOVEZU_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT RADOVEZU_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev): "
                            "the package's dependencies cannot be computed")
    endif()
endif()
]])
include(CPack)
