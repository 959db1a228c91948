#pragma once

#include <QtGlobal>

// Who made the program, as the welcome page, the help and the About box show it; the name
// and the copyright line come from the build, which gives them to the installers too.
namespace radovezu::shell::maker {
inline constexpr const char *Name = RADOVEZU_MAKER;
inline constexpr const char *Copyright = RADOVEZU_COPYRIGHT;
inline constexpr const char *Street = "1 Isotope Lane";
inline constexpr const char *City = "Halfway HL";
inline constexpr const char *Telephone = "555-0100";
inline constexpr const char *HomePage = "https://radovezu.example/";
inline constexpr const char *CataloguePage = "https://radovezu.example/catalogue";
// In English; the About box shows it in the user's language.
inline constexpr const char *Notice = QT_TRANSLATE_NOOP(
    "AboutBox", "This program is protected by copyright and may not be redistributed.");
} // namespace radovezu::shell::maker
