// The usage screen of HELP with its built-in English texts, byte for byte.
#pragma once

inline constexpr char kUsageScreen[] =
    "HELP: Display a help topic\n"
    "Usage:\n"
    "  HELP [ topic ]\n"
    "Environment:\n"
    "  PAGER: Pager program to display a text file\n"
    "  HELPPATH: Directory that contains your help files\n"
    "  LANG: Preferred language for your help files\n";
