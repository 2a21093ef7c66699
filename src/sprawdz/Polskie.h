#pragma once
// Polish texts as a teacher reads them: alphabetical order, names compared
// whatever their letter case and spacing, and dates in one form.
#include <string>
#include <string_view>
#include <vector>

namespace kantrix::sprawdz {

// Compares two UTF-8 texts in the order of the Polish alphabet
// (a ą b c ć d e ę f g h i j k l ł m n ń o ó p q r s ś t u v w x y z ź ż),
// letter case ignored; texts equal in that order are ordered by their bytes,
// so the order is total. Digits and punctuation come before letters,
// other characters after ż. Negative, 0 or positive.
int PorownajPolskie(std::string_view a, std::string_view b);
inline bool PrzedPolskie(std::string_view a, std::string_view b) { return PorownajPolskie(a, b) < 0; }

// Lower case of a UTF-8 text, Polish capitals included.
std::string MaleLitery(std::string_view t);
// The text with ą ć ę ł ń ó ś ź ż (either case) as a c e l n o s z z.
std::string BezPolskichZnakow(std::string_view t);

// The words of a text in lower case: runs of letters (Polish letters
// included), everything else separates words.
std::vector<std::string> Slowa(std::string_view t);

// A date as "YYYY-MM-DD" from the forms the log header may carry:
// 2024-03-12, 2024.03.12, 2024/03/12, 12.03.2024, 12-03-2024, 12/03/2024,
// 12.03.24 (day before month unless the second number cannot be a month,
// as in 03/25/2024). Empty when the text is not a date.
std::string DataIso(std::string_view t);

} // namespace kantrix::sprawdz
