/*
 * Splits the text into lines and takes one quoted name from each, the line's position giving the
 * troop type.
 */
#include "model/TroopNamesFile.h"

namespace vrk {

void insicone(std::string_view text, TroopNameTable& names) {
    std::size_t pos = 0;
    for (int k = 1; k <= MaxTroopNames && pos < text.size(); ++k) {
        std::size_t lineEnd = text.find_first_of("\r\n", pos);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(pos, lineEnd - pos);
        pos = lineEnd;
        // CR LF is skipped as one break; taken as two, it would add an empty line and shift the
        // later names.
        if (pos < text.size())
            pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;

        const std::size_t p1 = line.find('"');
        const std::size_t p2 = p1 == std::string_view::npos ? p1 : line.find('"', p1 + 1);
        if (p2 == std::string_view::npos)
            names[k].clear();
        else
            names[k].assign(line.substr(p1 + 1, p2 - p1 - 1));
    }
}

}  // namespace vrk
