#pragma once

#include <cstdint>
#include <string>

#include "model/LogStyleSettings.h"

class QTextDocument;

namespace vrk {

// Rich1: the hidden master copy of the coloured log. Returns false (and changes nothing) when its plain text
// already equals the log; otherwise sets the text (decoded from the code page, every line break a line
// separator within one paragraph), colours it with battleLogColorRanges() and leaves every other character
// white. Rich1 is never laid out as a whole: LogViews show it.
bool ColorBattleLog(const std::string& logText, QTextDocument& rich1);

// The text-style settings applied to Rich1 (font name, size, bold, italic, underline, strikethrough; the back
// colour is kept in the document but shown nowhere). Rich1 starts with the built-in style: Arial 8.25 bold.
void applyLogStyle(const LogStyleSettings& style, QTextDocument& rich1);
// The back colour Rich1 keeps (red in the lowest byte).
int32_t logBackColor(QTextDocument& rich1);

}  // namespace vrk
