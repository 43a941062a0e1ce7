#pragma once
// Two STEP texts of the same drawing, written at different moments, made
// comparable: the line breaks, the time of writing and the writer's running
// numbers (in product names and assembly usage ids) taken out; every
// entity, number and reference stays.
#include <string>
#include <string_view>

namespace pellucor::test {

inline std::string comparable_step_text(std::string_view t)
{
    std::string out;
    out.reserve(t.size());
    std::string_view keyword; // the last word before a '('
    int strings = 0;          // strings since that word
    std::size_t word = 0;
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == '\'') {
            std::size_t end = i + 1;
            while (end < t.size() && !(t[end] == '\'' && (end + 1 >= t.size() || t[end + 1] != '\'')))
                end += t[end] == '\'' ? 2 : 1;
            std::string s(t.substr(i, end + 1 - i));
            const std::string product = "translator 7.6 ";
            if (const std::size_t p = s.find(product); p != std::string::npos) {
                std::size_t d = p + product.size();
                while (d < s.size() && s[d] >= '0' && s[d] <= '9')
                    s.erase(d, 1);
                s.insert(d, "N");
            }
            if ((keyword == "NEXT_ASSEMBLY_USAGE_OCCURRENCE" && strings == 0) ||
                (keyword == "FILE_NAME" && strings == 1))
                s = "''";
            ++strings;
            out += s;
            i = end + 1;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            ++i;
            continue;
        }
        const bool name = (c >= 'A' && c <= 'Z') || c == '_';
        if (name && (i == 0 || !((t[i - 1] >= 'A' && t[i - 1] <= 'Z') || t[i - 1] == '_' ||
                                 (t[i - 1] >= '0' && t[i - 1] <= '9'))))
            word = i;
        if (c == '(' && word < i && ((t[i - 1] >= 'A' && t[i - 1] <= 'Z') || t[i - 1] == '_')) {
            keyword = t.substr(word, i - word);
            strings = 0;
            out += c;
            ++i;
            // The moment of writing.
            if (keyword == "CALENDAR_DATE" || keyword == "LOCAL_TIME") {
                while (i < t.size() && t[i] != ')' && t[i] != '#')
                    ++i;
                out += '*';
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace pellucor::test
