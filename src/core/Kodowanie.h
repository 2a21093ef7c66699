#pragma once
// Conversion between the program's UTF-8 texts and the Windows-1250 bytes
// of slot files and exported text files.
#include <string>
#include <string_view>

namespace kantrix {

// A character that Windows-1250 lacks becomes '?'; invalid UTF-8 too.
std::string NaCp1250(std::string_view utf8);
std::string ZCp1250(std::string_view cp1250);
// True when every character of the text has a Windows-1250 byte.
bool WCp1250(std::string_view utf8);
// Length in Windows-1250 bytes, one a character.
std::size_t DlugoscCp1250(std::string_view utf8);

} // namespace kantrix
