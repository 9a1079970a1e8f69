#pragma once

#include <string>
#include <string_view>

/// Makes the desktop open saves, stamps and "mlsave" links with this program, through the XDG
/// tools. False when any step failed; the others stay done. The files that the tools are
/// given lie in the working directory meanwhile, and are removed in either case.
bool InstallDesktopIntegration();

/// `argument` as one word of a desktop entry's "Exec" line.
std::string QuoteForDesktopEntry(std::string_view argument);
