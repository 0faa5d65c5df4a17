#pragma once

#include <string>
#include <vector>

// A document's text as its page shows it: the paragraphs of its story step joined by the
// gaps that document's layout wants. The form-like papers keep their own rhythm; the
// antique order, for one, leaves a wider gap before its signature (paragraph 8):
//   LetterText(3, false, {"Order", ..., "Signed"}) == "Order\n\n ... \n\n\nSigned"
//
// `number` is the document number (2 to 7); `second` picks the diary's second text
// (document 7), which has its own gaps.
std::string LetterText(int number, bool second, const std::vector<std::string>& paragraphs);
